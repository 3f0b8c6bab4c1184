// The icon-menu control (window class "IconMenu"): a bar of picture buttons in up to four rows.
// Pressing a button sends its command id to the bar's parent as WM_COMMAND, as a menu does. The
// drive bar and the function bar are icon menus.
#pragma once

#include "core/bar_messages.h"
#include "platform/win16.h"

// One button: a picture of the bitmap library and the command it sends.
struct IconButton {
    WORD bitmapId;
    WORD commandId;
};
static_assert(sizeof(IconButton) == 4);

// Paints one button into `rect` with its picture (from GetBarBitmap, may be 0); returns 0.
using ICONPAINTPROC = int (*)(HDC dc, HBITMAP bitmap, const RECT* rect, WORD commandId);

// The state of one bar, in local memory; its handle is the bar's window word 0.
struct IconMenuState {
    int16_t hGap;    // horizontal space between buttons
    int16_t vGap;    // vertical space above and between rows
    int16_t left;    // x of the first column
    WORD count;      // number of buttons
    WORD columns;    // buttons per row
    WORD rows;       // number of rows
    HLOCAL buttons;  // the bar's own copy of the IconButton array
    WORD buttonWidth;
    WORD buttonHeight;
    int16_t current;          // the marked button, -1 for none
    ICONPAINTPROC paintProc;  // null for plain bitmap buttons
};

constexpr const char* ICON_MENU_CLASS = "IconMenu";

// Registers the class "IconMenu" for `instance`; returns its atom, 0 on failure.
WORD RegisterIconMenuClass(HINSTANCE instance);

// Creates an invisible bar, a child of `parent` with the id `id`, placed at rect's top-left corner
// and as high as rect, at least as wide as its buttons side by side. The buttons are copied.
// Returns the bar, or 0 when there is no memory for its state or buttons (or no window).
HWND CreateIconMenu(HWND parent, int id, const RECT& rect, SIZE buttonSize, int count, const IconButton* buttons,
                    ICONPAINTPROC paintProc);

// The window procedure of the class "IconMenu".
LRESULT ICONMENUWNDPROC(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

// The layout's rows and columns for `count` buttons of width `buttonWidth` in a width `width`:
// the fewest rows up to three whose buttons, 3 pixels apart, fit; otherwise 4 rows with the
// columns of three.
struct IconGrid {
    WORD rows;
    WORD columns;
};
IconGrid iconMenuGrid(WORD count, WORD buttonWidth, WORD width);

// The rectangle of button `index` in the bar's client area.
RECT iconButtonRect(const IconMenuState& state, int index);

// The button under a client point, or -1 for a gap or outside every button.
int iconMenuHitTest(const IconMenuState& state, POINT point);
