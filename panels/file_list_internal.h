// What the parts of the file list control share: access to the panel's state, the row geometry,
// the selection and focus helpers, and the message handlers that the window procedure calls.
#pragma once

#include "core/listing_records.h"
#include "panels/file_list.h"
#include "panels/panel_window.h"
#include "platform/win16.h"

// Indices of app.dragCursors (cursor resources 3, 6, 7, 8, 11, 12 and 10, in that order).
enum DragCursorIndex {
    DRAG_CURSOR_LIST = 0,    // 3: pointer over a list
    DRAG_CURSOR_COPY = 1,    // 6: drop onto another list
    DRAG_CURSOR_MOVE = 2,    // 7: drop onto another list with Shift
    DRAG_CURSOR_NODROP = 3,  // 8: no drop possible
    DRAG_CURSOR_ABOVE = 4,   // 11: selecting above the list
    DRAG_CURSOR_BELOW = 5,   // 12: selecting below the list
    DRAG_CURSOR_SELECT = 6,  // 10: selecting inside the list
};
void setDragCursor(DragCursorIndex index);

// A list's panel state and entries, locked for the duration of a handler. A message that may
// read the directory again (FLM_REREAD) moves or frees the entries: let the context go before
// sending one and take a new one afterwards.
class ListContext {
public:
    explicit ListContext(HWND list);
    ~ListContext();
    ListContext(const ListContext&) = delete;
    ListContext& operator=(const ListContext&) = delete;

    HWND panel() const { return panel_; }
    PanelState* state() const { return state_.get(); }
    // No state, no entries or no array: every handler then does (almost) nothing.
    bool empty() const { return entries_ == nullptr; }
    FileEntry& entry(int index) const { return entries_[index]; }
    FileEntry& cursorEntry() const { return entries_[state_->cursorIndex]; }

private:
    HWND panel_;
    LockedPanelState state_;
    HLOCAL entriesHandle_;
    FileEntry* entries_ = nullptr;
};

// ---------------------------------------------------------------------------------------------
// Geometry (file_list_paint.cpp)

// L, C and S of the display font and the symbol column; never 0 for L and C.
int listLineHeight();
int listCharWidth();
// V: the rows that are wholly visible.
int visibleRows(const PanelState& state);
// The cursor entry is on one of the V visible rows.
bool cursorVisible(const PanelState& state);
// The row of a window y coordinate, truncated toward zero.
inline int rowAt(int y) { return y / listLineHeight(); }
// The entries from `first` up to, not including, `end` that a paint of `area` draws.
struct RowRange {
    int first = 0;
    int end = 0;
};
RowRange rowsToPaint(const PanelState& state, const RECT& area);
// The rectangle of window row `row` that selection and focus mark, at horizontal position h.
RECT rowRect(const PanelState& state, int row, int h);
// The whole width of window row `row`.
RECT rowBand(HWND list, int row);

// Inverts the row of entry `index` at once (it shows a selection change).
void invertEntryRow(HWND list, const PanelState& state, int index);
// Hides or shows the focus rectangle on the cursor row (drawing only on a change of state).
void setFocusShown(HWND list, PanelState& state, bool shown);

void onPaint(HWND list);
void onSize(HWND list, int width, int height);

// ---------------------------------------------------------------------------------------------
// Selection (file_list.cpp)

// The entry may be selected: it is of the selection's kind and is not the ".." entry.
bool selectable(const PanelState& state, const FileEntry& entry);
// Gives the entry `value` when it is selectable and its `selected` differs, keeping
// selectedCount; true when it changed.
bool giveSelection(PanelState& state, FileEntry& entry, WORD value);
// The list runs the mouse drag.
bool isDragging(HWND list);

// ---------------------------------------------------------------------------------------------
// Scrolling (file_list_scroll.cpp)

// A vertical scroll request (SB_LINEUP ... SB_THUMBPOSITION with its position), from the scroll
// bar or from the keys; moves the pixels and the thumb.
void scrollVertically(HWND list, PanelState& state, WPARAM code, int position);
void onVScroll(HWND list, WPARAM code, int position);
void onHScroll(HWND list, WPARAM code, int position);

// ---------------------------------------------------------------------------------------------
// Keys and characters (file_list_keys.cpp)

void onKeyDown(HWND list, int vk, LPARAM keyData);
void onKeyUp(HWND list, int vk);
void onChar(HWND list, char ch);
void onFindEntry(HWND list, int start, const char* text);

// ---------------------------------------------------------------------------------------------
// Mouse (file_list_mouse.cpp)

void onLButtonDown(HWND list, POINT point);
void onMouseMove(HWND list, POINT point, WPARAM keys);
void onLButtonUp(HWND list, POINT point, WPARAM keys);
void onRButtonUp(HWND list, POINT point);
// The window is another file list of this program, onto which a selection can be dropped.
bool isDropTarget(HWND list, HWND window);

// ---------------------------------------------------------------------------------------------
// Opening (file_list_open.cpp)

void onLButtonDblClk(HWND list, POINT point);
// Enter: opens the cursor entry when its row is visible.
void openByKey(HWND list);
