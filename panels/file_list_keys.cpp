// The file list's keyboard: the cursor keys with Shift runs, Space, the letters that find an
// entry, Ctrl+letter for a drive, Enter; and FLM_FINDENTRY.
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "core/app_state.h"
#include "core/panel_messages.h"
#include "panels/file_list_internal.h"

namespace {

// Only the first characters of a text looked for count.
constexpr size_t FIND_TEXT_LENGTH = 13;

bool keyHeld(int vk) { return GetKeyState(vk) < 0; }

// Up (direction -1) and Down (+1): moves the cursor one entry, scrolling one line when it leaves
// the visible rows; with Shift, a run gives each entry it reaches the run's value.
void moveCursorOneLine(HWND list, ListContext& context, int direction) {
    PanelState& state = *context.state();
    const int count = state.entryCount;
    if (direction < 0 ? state.cursorIndex == 0 : state.cursorIndex + 1 >= count) return;
    const int rows = visibleRows(state);
    if (!cursorVisible(state)) {
        const int thumb = direction < 0 ? std::max(0, state.cursorIndex - rows + 1)
                                        : std::min<int>(state.cursorIndex, state.scrollMax);
        scrollVertically(list, state, SB_THUMBPOSITION, thumb);
    }
    setFocusShown(list, state, false);

    const bool shift = keyHeld(VK_SHIFT);
    if (shift && !listDrag.shiftSelecting) {
        listDrag.shiftSelecting = true;
        FileEntry& start = context.cursorEntry();
        listDrag.dragValue = start.selected ? 0 : 1;
        if (giveSelection(state, start, listDrag.dragValue)) invertEntryRow(list, state, state.cursorIndex);
    }
    state.cursorIndex = static_cast<WORD>(state.cursorIndex + direction);
    FileEntry& reached = context.cursorEntry();
    if (!listDrag.shiftSelecting && state.selectedCount == 0) state.selectionKind = reached.kind;
    const bool changed = shift && giveSelection(state, reached, listDrag.dragValue);

    const int row = state.cursorIndex - state.topIndex;
    if (direction < 0 && row < 0) {
        scrollVertically(list, state, SB_LINEUP, 0);
    } else if (direction > 0 && row >= rows) {
        scrollVertically(list, state, SB_LINEDOWN, 0);
        // The new last row: its top came from the row that was only partly visible, whose
        // selection may just have changed without being drawn. (Done after the scroll, since
        // ScrollWindow moves what is already invalid along with the pixels.)
        const RECT last = rowBand(list, rows - 1);
        InvalidateRect(list, &last, FALSE);
    } else if (changed) {
        invertEntryRow(list, state, state.cursorIndex);
    }
    DrawShortInfo(context.panel());
    setFocusShown(list, state, true);
}

// Page Up, Page Down, Home and End: the cursor jumps; the list scrolls when it left the view.
void jumpCursor(HWND list, PanelState& state, int vk) {
    const int rows = visibleRows(state);
    setFocusShown(list, state, false);
    switch (vk) {
    case VK_PRIOR:
        state.cursorIndex = static_cast<WORD>(std::max(0, state.cursorIndex - rows));
        if (state.cursorIndex < state.topIndex) scrollVertically(list, state, SB_PAGEUP, 0);
        break;
    case VK_NEXT:
        state.cursorIndex = static_cast<WORD>(std::min(state.entryCount - 1, state.cursorIndex + rows));
        if (state.cursorIndex - state.topIndex >= rows) scrollVertically(list, state, SB_PAGEDOWN, 0);
        break;
    case VK_HOME:
        state.cursorIndex = 0;
        if (state.topIndex != 0) scrollVertically(list, state, SB_THUMBPOSITION, 0);
        break;
    case VK_END:
        state.cursorIndex = static_cast<WORD>(state.entryCount - 1);
        if (state.topIndex != state.scrollMax) scrollVertically(list, state, SB_THUMBPOSITION, state.scrollMax);
        break;
    default: break;
    }
    setFocusShown(list, state, true);
    DrawShortInfo(GetParent(list));
}

// Space: toggles the cursor entry when it is of the selection's kind, then (from the keyboard)
// moves on as Down does. A Space posted with zero key data only toggles.
void toggleCursorEntry(HWND list, ListContext& context, LPARAM keyData) {
    PanelState& state = *context.state();
    FileEntry& entry = context.cursorEntry();
    if (entry.name[0] == '.') return;
    if (giveSelection(state, entry, entry.selected ? 0 : 1)) invertEntryRow(list, state, state.cursorIndex);
    if (keyData != 0) moveCursorOneLine(list, context, 1);
    DrawShortInfo(context.panel());
}

// "name.ext" of an entry, or "name" without extension.
void fullName(const FileEntry& entry, char* out, size_t size) {
    if (entry.extension[0] != '\0') {
        std::snprintf(out, size, "%.*s.%.*s", ENTRY_NAME_SIZE - 1, entry.name, ENTRY_EXTENSION_SIZE - 1,
                      entry.extension);
    } else {
        std::snprintf(out, size, "%.*s", ENTRY_NAME_SIZE - 1, entry.name);
    }
}

// The entry FLM_FINDENTRY lands on, or -1: from `start` on (after the cursor for -1), wrapping
// around unless the scan began at 0, never examining the entry before the start.
int findEntry(const ListContext& context, int start, const char* text) {
    const PanelState& state = *context.state();
    const int count = state.entryCount;
    if (start < 0) start = state.cursorIndex + 1;
    const size_t n = strnlen(text, FIND_TEXT_LENGTH);
    const int stopAt = start - 1;
    int index = start >= count ? 0 : start;
    // At most one pass: a start beyond the end would otherwise never meet its stop.
    for (int examined = 0; examined < count; ++examined) {
        if (index == stopAt) break;
        char name[ENTRY_NAME_SIZE + ENTRY_EXTENSION_SIZE];
        fullName(context.entry(index), name, sizeof name);
        if (std::strncmp(name, text, n) == 0) return index;
        if (++index >= count) {
            if (start == 0) break;
            index = 0;
        }
    }
    return -1;
}

}  // namespace

void onKeyDown(HWND list, int vk, LPARAM keyData) {
    ListContext context(list);
    if (context.empty() || isDragging(list) || IsIconic(context.panel())) return;
    switch (vk) {
    case VK_UP: moveCursorOneLine(list, context, -1); break;
    case VK_DOWN: moveCursorOneLine(list, context, 1); break;
    case VK_PRIOR:
    case VK_NEXT:
    case VK_HOME:
    case VK_END:
        if (!listDrag.shiftSelecting) jumpCursor(list, *context.state(), vk);
        break;
    case VK_SPACE:
        if (!listDrag.shiftSelecting) toggleCursorEntry(list, context, keyData);
        break;
    default: break;
    }
}

void onKeyUp(HWND, int vk) {
    if (vk == VK_SHIFT) listDrag.shiftSelecting = false;
}

void onChar(HWND list, char ch) {
    const auto code = static_cast<unsigned char>(ch);
    if (IsIconic(GetParent(list))) return;
    if (code >= 1 && code <= 26 && keyHeld(VK_CONTROL)) {
        // Ctrl+A ... Ctrl+Z: drive a ... z.
        SendMessage(app.activePanel, FLM_CHANGEDRIVE, code, 0);
    } else if (IsCharAlpha(ch)) {
        char text[2] = {ch, '\0'};
        AnsiLowerBuff(text, 1);
        // Names are kept in the file system's set; a typed letter is compared in it too.
        AnsiToOem(text, text);
        bool empty;
        {
            ListContext context(list);
            empty = context.empty();
        }
        if (!empty) SendMessage(list, FLM_FINDENTRY, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(text));
    } else if (code == '\r') {
        openByKey(list);
    }
}

void onFindEntry(HWND list, int start, const char* text) {
    ListContext context(list);
    if (context.empty() || !text) return;
    PanelState& state = *context.state();
    const int found = findEntry(context, start, text);
    if (found >= 0) {
        setFocusShown(list, state, false);
        state.cursorIndex = static_cast<WORD>(found);
        if (!cursorVisible(state)) {
            scrollVertically(list, state, SB_THUMBPOSITION, std::min<int>(found, state.scrollMax));
            UpdateWindow(list);
        }
        setFocusShown(list, state, true);
        DrawShortInfo(context.panel());
    }
    if (state.selectedCount == 0) state.selectionKind = context.cursorEntry().kind;
}
