// The picture dialog 72: the program's bitmap of the kestrel, shown by the About box. A click
// anywhere in it closes it.
#pragma once

#include "platform/win16.h"

// The procedure of dialog 72: it takes the size of bitmap 9666 (and a caption) and paints the
// bitmap; a release of the left mouse button, OK or Escape end it.
BOOL AUTORDLG(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
