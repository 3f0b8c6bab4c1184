// Where the items of a menu bar and of a popup menu lie. Platform-internal.
//
// Menu bar: rows of SM_CYMENU pixels; each text item is its label plus one average character
// width on either side; items that do not fit start a new row (so a narrow window's bar wraps),
// as do items with MF_MENUBREAK or MF_MENUBARBREAK; the right-aligned group (MF_HELP or "\b")
// ends the last row at the right edge.
//
// Popup: one column; text items SM_CYMENU high, separators half as high; a check-mark column on
// the left, the labels, the key hints right-aligned in a column of their own, and room for the
// arrow of a nested popup on the right. The popup window adds a one-pixel black border around it.
#pragma once

#include <string>
#include <vector>

#include "platform/user/menu_model.h"

namespace user::menus {

struct MenuMetrics {
    int charWidth = 7;    // the system font's average character width
    int charHeight = 16;  // its height
    int row = 18;         // a menu bar row and a popup text item (SM_CYMENU)
    int separator = 9;    // a popup separator
    int checkColumn = 16;
    int arrowColumn = 16;
    int glyphWidth = 18;  // the system-menu and restore boxes of a maximised MDI child
};
const MenuMetrics& menuMetrics();
// The width of a label as drawn (its "&" prefixes do not show).
int labelWidth(const std::string& label);

struct BarLayout {
    std::vector<RECT> items;  // relative to the bar's top-left corner
    int rows = 1;
};
BarLayout layoutBar(const Menu* menu, int width);
// The bar's height for the non-client layout: its rows and the line under them.
int barHeight(HMENU menu, int width);

struct PopupLayout {
    int width = 0;  // the client area of the popup window
    int height = 0;
    std::vector<RECT> items;
    int hintRight = 0;  // key hints end here
};
PopupLayout layoutPopup(const Menu* menu);

// The screen rectangle of a top-level window's menu bar (without its bottom line) and of its
// items; false when the window shows no menu bar.
bool barGeometry(HWND window, RECT& bar, std::vector<RECT>& items);
// The screen rectangle of a window's system-menu box (its icon when minimised); false without one.
bool systemBoxRect(HWND window, RECT& box);

}  // namespace user::menus
