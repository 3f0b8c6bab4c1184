// Scrolling the file list: the existing pixels move (ScrollWindow) and only the rows they
// uncover are painted.
#include <algorithm>

#include "core/app_state.h"
#include "panels/file_list_internal.h"

void scrollVertically(HWND list, PanelState& state, WPARAM code, int position) {
    const int rows = visibleRows(state);
    int change = 0;
    switch (code) {
    case SB_LINEUP: change = -1; break;
    case SB_LINEDOWN: change = 1; break;
    case SB_PAGEUP: change = -rows; break;
    case SB_PAGEDOWN: change = rows; break;
    // Dragging the thumb (SB_THUMBTRACK) scrolls only when it is released.
    case SB_THUMBPOSITION: change = position - state.topIndex; break;
    default: return;
    }
    const int top = std::clamp(state.topIndex + change, 0, static_cast<int>(state.scrollMax));
    change = top - state.topIndex;
    if (change == 0) return;
    state.topIndex = static_cast<WORD>(top);
    ScrollWindow(list, 0, -change * listLineHeight(), nullptr, nullptr);
    SetScrollPos(list, SB_VERT, top, TRUE);
}

void onVScroll(HWND list, WPARAM code, int position) {
    ListContext context(list);
    if (context.state()) scrollVertically(list, *context.state(), code, position);
}

void onHScroll(HWND list, WPARAM code, int position) {
    ListContext context(list);
    PanelState* state = context.state();
    if (!state) return;
    if (code == SB_ENDSCROLL) {
        UpdateWindow(list);
        setFocusShown(list, *state, app.activePanel == context.panel());
        return;
    }
    const int old = GetScrollPos(list, SB_HORZ);
    const int page = state->listWidth / listCharWidth();
    int change = 0;
    switch (code) {
    case SB_LINELEFT: change = -1; break;
    case SB_LINERIGHT: change = 1; break;
    case SB_PAGELEFT: change = -page; break;
    case SB_PAGERIGHT: change = page; break;
    case SB_THUMBPOSITION: change = position - old; break;
    default: return;
    }
    int low = 0;
    int high = 0;
    GetScrollRange(list, SB_HORZ, &low, &high);
    change = std::clamp(old + change, low, high) - old;
    if (change == 0) return;
    // The focus frame is off while the columns move; the end of the scroll action puts it back.
    setFocusShown(list, *state, false);
    ScrollWindow(list, -change * listCharWidth(), 0, nullptr, nullptr);
    SetScrollPos(list, SB_HORZ, old + change, TRUE);
}
