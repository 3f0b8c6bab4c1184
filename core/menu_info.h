// The menu-information line: a strip at the bottom of the frame's client area that explains the
// menu item under the mouse while the option Menu Information is on.
#pragma once

#include "platform/win16.h"

// Redraws the last text.
constexpr int MENU_INFO_REDRAW = -1;

// Draws the line in `window` with the string `textId` (0: empty; MENU_INFO_REDRAW: the last
// text again) and remembers the text in app.lastInfoText. Nothing while Menu Information is off.
void ShowMenuInfo(HWND window, int textId);
