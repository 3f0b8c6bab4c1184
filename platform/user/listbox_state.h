// The state of one LISTBOX control and what its files (messages, painting, input, directory
// listing) share. Platform-internal.
#pragma once

#include <vector>

#include "platform/user/editlist_host.h"
#include "platform/user/listbox_items.h"

namespace user::listbox {

// How a list box selects: one item, items toggled one by one (LBS_MULTIPLESEL), or ranges with
// Shift and single items with Ctrl (LBS_EXTENDEDSEL).
enum class SelectionKind { Single, Multiple, Extended };
// A press of the left button: the first, or the second of a double click.
enum class Press { Single, Double };
// Where LB_ADDSTRING and its kin put an item: at an index (-1 = the end), or in sorted order.
enum class Placement { AtIndex, Sorted };

struct ListBox : controls::ControlState {
    using ControlState::ControlState;

    DWORD style = 0;
    ListItems items;
    SelectionKind kind = SelectionKind::Single;
    int current = -1;  // the selected item of a single-selection list, -1 = none
    int caret = 0;     // the item with the focus rectangle
    int anchor = 0;    // where a range of an extended selection starts
    int top = 0;       // the first row shown
    int itemHeight = 16;
    int fontHeight = 16;
    HFONT font;
    std::vector<int> tabStops;  // pixels; empty = every 8 average characters
    bool focused = false;
    bool redraw = true;           // LBS_NOREDRAW and WM_SETREDRAW turn it off
    bool wantsScrollBar = false;  // created with WS_VSCROLL: the bar shows when rows are hidden
    bool resizing = false;
    bool tracking = false;  // the left button went down in the list and has not come up
    bool doubleClicked = false;
    unsigned selectionVersion = 0;  // counts selection changes
    unsigned pressVersion = 0;      // ... as it was when the button went down

    bool ownerDraw() const { return (style & LBS_OWNERDRAWFIXED) != 0; }
    bool single() const { return kind == SelectionKind::Single; }
    bool notifies() const { return (style & LBS_NOTIFY) != 0; }
    int count() const { return items.count(); }
    int id() const { return GetWindowWord(hwnd, GWW_ID); }

    // --- geometry (listbox_paint.cpp)
    int clientHeight() const;
    int visibleRows() const;  // whole rows, at least 1
    int maxTop() const;
    RECT itemRect(int index) const;
    // The list can draw at once: redrawing is on and the window shows.
    bool canDraw() const;

    // --- selection (listbox.cpp); each records the items whose selection flipped
    void setSelected(int index, bool on, std::vector<int>& flipped);
    void selectOnly(int index, std::vector<int>& flipped);  // -1 = nothing
    void selectRange(int from, int to, std::vector<int>& flipped);
    void selectAll(bool on, std::vector<int>& flipped);
    // Shows a change made to the selection and the caret (drawn at once, only the rows
    // concerned) and counts it.
    void commit(int oldCaret, const std::vector<int>& flipped);

    // --- painting and scrolling (listbox_paint.cpp)
    void paint();
    void showChange(int oldCaret, const std::vector<int>& flipped);
    void showFocus();
    void invalidateFrom(int index);
    void invalidateAll();
    void setTop(int index);
    void ensureVisible(int index);
    void updateScrollBar();

    // --- input (listbox_input.cpp)
    void onKeyDown(int vk);
    void onChar(BYTE ch);
    void onButtonDown(POINT p, WPARAM keys, Press press);
    void onMouseMove(POINT p);
    void onButtonUp();
    void onVScroll(WPARAM code, int position);

    // --- LB_DIR (listbox_dir.cpp)
    LRESULT listDirectory(UINT attributes, LPCSTR searchPath);

    // --- adding (listbox.cpp)
    LRESULT addItem(LPARAM value, int index, Placement placement);
};

}  // namespace user::listbox
