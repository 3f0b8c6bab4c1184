// How the later parts of the platform (menus, MDI, dialogs, controls) plug into the window
// manager. Platform-internal. Every hook is optional; without it the window manager does the
// plain thing noted beside it.
#pragma once

#include <functional>
#include <string>

#include "platform/win16/user.h"

struct UserHooks {
    // The menu bar of a top-level window lives in its non-client area, under the caption.
    // Height of the bar (with its bottom line) for a window width; without the hook a window with
    // a menu gets one row, SM_CYMENU + 1.
    std::function<int(HWND window, HMENU menu, int width)> menuBarHeight;
    // Paints the bar into `bar` (window coordinates of the window DC, the bottom line excluded);
    // without the hook the bar is filled with COLOR_MENU.
    std::function<void(HWND window, HMENU menu, HDC windowDc, const RECT& bar)> paintMenuBar;
    // WM_SYSCOMMAND SC_KEYMENU (lParam: the character typed with Alt, 0 for Alt or F10 alone) and
    // SC_MOUSEMENU (a press on the menu bar, or on the system-menu box when the low bits of
    // `command` are HTSYSMENU; lParam: the screen point). `window` is the top-level window (or the
    // MDI child whose system box was pressed). Without the hook nothing happens.
    std::function<void(HWND window, WPARAM command, LPARAM lParam)> trackMenu;
    // CreateWindow loads a class's menu (by name or MAKEINTRESOURCE number) through this.
    std::function<HMENU(HINSTANCE instance, LPCSTR name)> loadMenu;
    // DestroyWindow frees the menu bar of the window it destroys.
    std::function<void(HMENU menu)> destroyMenu;
    // A short name of a window for failure messages ("dialog 56"); empty = class and title.
    std::function<std::string(HWND window)> describeWindow;
};

UserHooks& userHooks();

// Extra text for a window's "dump windows" line, registered per class name (case-insensitive):
// a button's check state, a list box's items and selection, an edit's text and selection.
// The text is appended to the line after a blank; it may hold further lines, each indented.
using DumpHook = std::function<std::string(HWND window)>;
void registerDumpHook(const std::string& className, DumpHook hook);
