// Painting menus in the Windows 3.1 look. Platform-internal.
#pragma once

#include "platform/user/menu_layout.h"

namespace user::menus {

// Paints a menu bar into `bar` (window coordinates of `dc`): COLOR_MENU, the labels with their
// access letters underlined, highlighted items (MF_HILITE) in COLOR_HIGHLIGHT, grayed ones in
// COLOR_GRAYTEXT, and the boxes of a merged MDI child. The window manager's paint hook.
void paintBar(HWND window, HMENU menu, HDC dc, const RECT& bar);
// Paints the window's menu bar again now (after a change of highlight or items).
void repaintBar(HWND window);
// Paints the items of a popup that meet `area` (client coordinates of the popup window).
void paintPopup(HDC dc, const Menu* menu, const PopupLayout& layout, const RECT& area);
// Shows or hides the highlight of a window's system-menu box (inverted while selected).
void hiliteSystemBox(HWND window, bool on);

}  // namespace user::menus
