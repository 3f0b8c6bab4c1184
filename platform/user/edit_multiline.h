// The EDIT control with ES_MULTILINE. Platform-internal: the EDIT class's procedure hands the
// messages of a multi-line field to it.
#pragma once

#include <string>

#include "platform/win16/user.h"

namespace user {

// The window procedure of a multi-line EDIT control.
LRESULT multilineEditProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
// Its line in the window dump: the selection, the modified flag, the line count and the first
// line shown.
std::string dumpMultilineEdit(HWND hwnd);

}  // namespace user
