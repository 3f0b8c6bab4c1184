// The file list control (class "ZANLIST", ZEBLISTWNDPROC): the rows of a panel's listing, its
// keyboard and mouse surface, and the drag of a selection onto another panel.
#pragma once

#include "platform/win16.h"

// Registers class "ZANLIST"; false when it cannot be registered.
bool RegisterFileListClass(HINSTANCE instance);
LRESULT ZEBLISTWNDPROC(HWND list, UINT message, WPARAM wParam, LPARAM lParam);

// Shows (true) or hides (false) the focus rectangle on the cursor row; draws only when the
// panel's FOCUS_SHOWN flag is not yet in that state. The panel calls it on activation.
void showListFocus(HWND list, bool shown);
