// The menu loop: menu bars, system menus and popup menus used with the mouse and the keyboard.
// Platform-internal.
#pragma once

#include <string>

#include "platform/win16/menu.h"
#include "platform/win16/user.h"

namespace user::menus {

// The window manager's trackMenu hook: SC_MOUSEMENU (a press on the menu bar or on a
// system-menu box) and SC_KEYMENU (Alt or F10 alone, Alt with a character) for `window`.
void trackMenuHook(HWND window, WPARAM command, LPARAM lParam);
// TrackPopupMenu: the popup at a screen point; false when a menu is open already.
bool trackPopup(HMENU menu, UINT flags, int x, int y, HWND owner);

// The window class of open popup menus, "#32768".
LRESULT popupMenuProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
// The "dump windows" text of an open popup: its menu, the selected item and the items.
std::string dumpPopupMenu(HWND hwnd);

}  // namespace user::menus
