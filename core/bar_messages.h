// The messages of the icon-menu bars (the drive bar and the function bar), which the frame's
// layout and the panels send them.
#pragma once

#include "platform/win16.h"

// Size query: lParam's low word is the width on offer; the result is MAKELONG(preferred width,
// preferred height). The layout is not changed.
constexpr UINT ICM_SIZEQUERY = WM_USER;
// Marks the button whose command id is wParam with a focus rectangle; an id that no button has
// removes the mark.
constexpr UINT ICM_MARK = WM_USER + 1;
