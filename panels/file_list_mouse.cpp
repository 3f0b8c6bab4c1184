// The file list's mouse: selecting by dragging (scrolling when the pointer leaves the list above
// or below), dropping the selection onto another panel's list, and the right click.
#include <strings.h>
#include <algorithm>

#include "core/app_state.h"
#include "core/listing_selection.h"
#include "panels/drop_target.h"
#include "panels/file_list_internal.h"
#include "platform/win16.h"

namespace {

// The drag zone reaches this many lines above and below the list.
constexpr int DRAG_ZONE_LINES = 4;

// The entry under window row `row`, or -1 when the row holds none.
int entryAtRow(const PanelState& state, int row) {
    if (row < 0 || row >= std::min<int>(visibleRows(state), state.entryCount)) return -1;
    const int index = state.topIndex + row;
    return index < state.entryCount ? index : -1;
}

// The list under a point of `list`'s client area that a drop could go to, or none.
HWND dropTargetAt(HWND list, POINT point) {
    ClientToScreen(list, &point);
    const HWND window = WindowFromPoint(point);
    return isDropTarget(list, window) ? window : HWND();
}

void endDrag(HWND list) {
    if (!isDragging(list)) return;
    listDrag.dragSelecting = false;
    listDrag.list = HWND();
    ReleaseCapture();
}

// The pointer is out of the drag zone: the shape tells whether a release there would drop.
void showDropShape(HWND list, POINT point, WPARAM keys) {
    if (!dropTargetAt(list, point)) setDragCursor(DRAG_CURSOR_NODROP);
    else setDragCursor((keys & MK_SHIFT) ? DRAG_CURSOR_MOVE : DRAG_CURSOR_COPY);
}

void dragAbove(HWND list, ListContext& context) {
    PanelState& state = *context.state();
    setDragCursor(DRAG_CURSOR_ABOVE);
    if (state.topIndex == 0) return;
    giveSelection(state, context.entry(state.topIndex - 1), listDrag.dragValue);
    if (state.cursorIndex > 0) --state.cursorIndex;
    scrollVertically(list, state, SB_LINEUP, 0);
    UpdateWindow(list);
}

void dragBelow(HWND list, ListContext& context) {
    PanelState& state = *context.state();
    const int rows = visibleRows(state);
    setDragCursor(DRAG_CURSOR_BELOW);
    giveSelection(state, context.entry(state.topIndex + rows), listDrag.dragValue);
    if (state.cursorIndex + 1 < state.entryCount) ++state.cursorIndex;
    scrollVertically(list, state, SB_LINEDOWN, 0);
    // The entry that took the value was only partly visible and is not drawn yet: after the
    // scroll it is the last whole row (invalid areas move with the scroll, so this comes after).
    const RECT last = rowBand(list, rows - 1);
    InvalidateRect(list, &last, FALSE);
    UpdateWindow(list);
}

}  // namespace

bool isDropTarget(HWND list, HWND window) {
    if (!window || window == list) return false;
    if (GetWindowWord(window, GWW_HINSTANCE) != GetWindowWord(list, GWW_HINSTANCE)) return false;
    char name[16];
    char own[16];
    GetClassName(window, name, sizeof name);
    GetClassName(list, own, sizeof own);
    return strcasecmp(name, own) == 0;
}

void onLButtonDown(HWND list, POINT point) {
    ListContext context(list);
    if (context.empty() || listDrag.shiftSelecting) return;
    PanelState& state = *context.state();
    setFocusShown(list, state, false);
    const int index = entryAtRow(state, rowAt(point.y));
    if (index < 0) return;
    state.cursorIndex = static_cast<WORD>(index);
    SetCapture(list);
    setDragCursor(DRAG_CURSOR_SELECT);
    listDrag.dragSelecting = true;
    listDrag.list = list;

    FileEntry& entry = context.cursorEntry();
    if (entry.kind != state.selectionKind) {
        state.selectionKind = entry.kind;
        if (state.selectedCount > 0) {
            clearSelection(state, &context.entry(0));
            InvalidateRect(list, nullptr, TRUE);
            UpdateWindow(list);
        }
    }
    if (giveSelection(state, entry, entry.selected ? 0 : 1)) invertEntryRow(list, state, index);
    listDrag.dragValue = entry.selected;
}

void onMouseMove(HWND list, POINT point, WPARAM keys) {
    ListContext context(list);
    if (context.empty() || !isDragging(list)) {
        setDragCursor(DRAG_CURSOR_LIST);
        return;
    }
    PanelState& state = *context.state();
    const int zone = DRAG_ZONE_LINES * listLineHeight();
    if (point.x < 0 || point.x >= state.listWidth || point.y < -zone || point.y >= state.listHeight + zone) {
        showDropShape(list, point, keys);
        return;
    }
    // Truncated toward zero: the strip less than one line above the list counts as row 0.
    const int row = rowAt(point.y);
    const int rows = visibleRows(state);
    if (row < 0) {
        dragAbove(list, context);
    } else if (row < std::min<int>(rows, state.entryCount)) {
        const int index = entryAtRow(state, row);
        if (index < 0) return;
        setDragCursor(DRAG_CURSOR_SELECT);
        state.cursorIndex = static_cast<WORD>(index);
        if (giveSelection(state, context.entry(index), listDrag.dragValue)) invertEntryRow(list, state, index);
    } else if (state.topIndex + rows < state.entryCount) {
        dragBelow(list, context);
    }
}

void onLButtonUp(HWND list, POINT point, WPARAM keys) {
    endDrag(list);
    HWND target;
    WORD operation = 0;
    {
        ListContext context(list);
        if (context.empty() || listDrag.shiftSelecting) return;
        const PanelState& state = *context.state();
        if (state.selectedCount > 0) {
            POINT screen = point;
            ClientToScreen(list, &screen);
            RECT own;
            GetWindowRect(list, &own);
            if (!PtInRect(&own, screen)) target = dropTargetAt(list, point);
            if (target) operation = dropOperation(state.selectionKind, (keys & MK_SHIFT) != 0, app.confirmations);
        }
    }
    if (target) {
        {
            ListContext source(list);
            LockedPanelState targetState(GetParent(target));
            if (source.state() && targetState) {
                dropSelection(list, *source.state(), *targetState.get(), operation, app.confirmations);
            }
        }
        // The operation runs dialogs and message loops of its own.
        if (!IsWindow(list)) return;
        InvalidateRect(list, nullptr, TRUE);
    }
    ListContext context(list);
    if (!context.state()) return;
    setFocusShown(list, *context.state(), true);
    DrawShortInfo(context.panel());
}

void onRButtonUp(HWND list, POINT point) {
    HWND panel;
    {
        ListContext context(list);
        if (context.empty() || listDrag.dragSelecting || listDrag.shiftSelecting) return;
        panel = context.panel();
    }
    SendMessage(app.mdiClient, WM_MDIACTIVATE, static_cast<WPARAM>(panel.value), 0);
    if (!IsWindow(list)) return;
    ListContext context(list);
    if (context.empty()) return;
    PanelState& state = *context.state();
    const int index = entryAtRow(state, rowAt(point.y));
    if (index < 0) return;
    setFocusShown(list, state, false);
    state.cursorIndex = static_cast<WORD>(index);
    setFocusShown(list, state, true);
    DrawShortInfo(context.panel());  // it names the cursor entry when nothing is selected
}
