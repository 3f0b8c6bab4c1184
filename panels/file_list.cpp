// The file list control: its class, its window procedure (a dispatcher), the access to its
// panel's state and the selection helpers the other parts share.
#include "panels/file_list.h"

#include "core/app_state.h"
#include "core/panel_messages.h"
#include "panels/file_list_internal.h"
#include "resources/string_ids.h"

ListDragState listDrag;

ListContext::ListContext(HWND list) : panel_(GetParent(list)), state_(panel_) {
    PanelState* state = state_.get();
    entriesHandle_ = state ? state->entries : HLOCAL();
    if (state && state->entryCount > 0 && entriesHandle_) {
        entries_ = static_cast<FileEntry*>(LocalLock(entriesHandle_));
    }
}

ListContext::~ListContext() {
    if (entries_) LocalUnlock(entriesHandle_);
}

bool selectable(const PanelState& state, const FileEntry& entry) {
    return entry.kind == state.selectionKind && entry.name[0] != '.';
}

bool giveSelection(PanelState& state, FileEntry& entry, WORD value) {
    if (!selectable(state, entry) || entry.selected == value) return false;
    entry.selected = value;
    if (value) ++state.selectedCount;
    else --state.selectedCount;
    return true;
}

bool isDragging(HWND list) { return listDrag.dragSelecting && listDrag.list == list; }

void setDragCursor(DragCursorIndex index) { SetCursor(app.dragCursors[index]); }

void showListFocus(HWND list, bool shown) {
    // The focus rectangle is suspended while the list runs a drag; the button's release shows it.
    if (shown && isDragging(list)) return;
    ListContext context(list);
    if (context.state()) setFocusShown(list, *context.state(), shown);
}

namespace {

void onDestroy(HWND list) {
    // The capture goes with the window; so does the drag it ran.
    if (isDragging(list)) {
        listDrag.dragSelecting = false;
        listDrag.list = HWND();
    }
}

}  // namespace

bool RegisterFileListClass(HINSTANCE instance) {
    char name[16];
    if (LoadString(instance, STR_LIST_CLASS, name, sizeof name) == 0) return false;
    WNDCLASS wc;
    wc.style = CS_HREDRAW | CS_VREDRAW | CS_DBLCLKS;
    wc.lpfnWndProc = ZEBLISTWNDPROC;
    wc.hInstance = instance;
    // No class cursor: the list sets its cursor itself on every mouse move.
    wc.hbrBackground = HBRUSH(COLOR_WINDOW + 1);
    wc.lpszClassName = name;
    return RegisterClass(&wc) != 0;
}

LRESULT ZEBLISTWNDPROC(HWND list, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_PAINT: onPaint(list); return 0;
    case WM_SIZE: onSize(list, LOWORD(lParam), HIWORD(lParam)); return 0;
    case WM_VSCROLL: onVScroll(list, wParam, LOWORD(lParam)); return 0;
    case WM_HSCROLL: onHScroll(list, wParam, LOWORD(lParam)); return 0;
    case WM_KEYDOWN: onKeyDown(list, static_cast<int>(wParam), lParam); return 0;
    case WM_KEYUP: onKeyUp(list, static_cast<int>(wParam)); return 0;
    case WM_CHAR: onChar(list, static_cast<char>(wParam)); return 0;
    case WM_LBUTTONDOWN: onLButtonDown(list, MAKEPOINT(lParam)); return 0;
    case WM_MOUSEMOVE: onMouseMove(list, MAKEPOINT(lParam), wParam); return 0;
    case WM_LBUTTONUP: onLButtonUp(list, MAKEPOINT(lParam), wParam); return 0;
    case WM_LBUTTONDBLCLK: onLButtonDblClk(list, MAKEPOINT(lParam)); return 0;
    case WM_RBUTTONUP: onRButtonUp(list, MAKEPOINT(lParam)); return 0;
    case WM_SETCURSOR:
        // Over the client area the shape is the list's own (set on every mouse move), so the
        // panel's arrow does not flicker in between.
        if (LOWORD(lParam) == HTCLIENT) return TRUE;
        break;
    case WM_DESTROY: onDestroy(list); break;
    case FLM_FINDENTRY:
        // -1 arrives as 0xFFFF from 16-bit senders; no listing reaches that index.
        onFindEntry(list, LOWORD(wParam) == 0xFFFF ? -1 : LOWORD(wParam), reinterpret_cast<const char*>(lParam));
        return 0;
    default: break;
    }
    return DefWindowProc(list, message, wParam, lParam);
}
