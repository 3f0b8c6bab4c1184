// The short-info line under a panel's list: with a selection, the size and number of the selected
// files or the number of the selected directories, in red; without one, the host name of the
// cursor entry when its DOS name is an alias, in the window text colour, so the user always sees
// which file the cursor is on.
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "core/app_state.h"
#include "core/listing_format.h"
#include "core/listing_paths.h"
#include "core/listing_selection.h"
#include "panels/panel_window_internal.h"
#include "platform/dos.h"
#include "resources/string_ids.h"

namespace panel_window {

namespace {

constexpr int PIECE_SIZE = 32;
constexpr COLORREF SELECTION_COLOR = RGB(255, 0, 0);

// The summary of the selection ("1.234 Bytes in 2 Files", "1 selected directory").
int selectionText(const PanelState& state, char (&line)[SHORT_INFO_SIZE]) {
    const unsigned count = state.selectedCount;
    if (state.selectionKind == KIND_FILE) {
        char bytes[GROUPED_TEXT_SIZE];
        std::snprintf(bytes, sizeof bytes, "%llu", static_cast<unsigned long long>(selectedBytes(state)));
        const char* grouped = groupThousands(bytes, sizeof bytes, bytes);
        char bytesIn[PIECE_SIZE] = {};
        char files[PIECE_SIZE] = {};
        LoadString(app.instance, STR_BYTES_IN, bytesIn, sizeof bytesIn);
        LoadString(app.instance, count == 1 ? STR_FILE : STR_FILES, files, sizeof files);
        return std::snprintf(line, sizeof line, "%s%s%u%s", grouped != nullptr ? grouped : "", bytesIn, count, files);
    }
    char directories[PIECE_SIZE] = {};
    LoadString(app.instance, count == 1 ? STR_SELECTED_DIRECTORY : STR_SELECTED_DIRECTORIES, directories,
               sizeof directories);
    return std::snprintf(line, sizeof line, "%u%s", count, directories);
}

// The host name behind the cursor entry when its DOS name is an alias, else nothing.
int cursorLongName(const PanelState& state, char (&line)[SHORT_INFO_SIZE]) {
    if (!state.entries || state.cursorIndex >= state.entryCount) return 0;
    const auto* entries = static_cast<const FileEntry*>(LocalLock(state.entries));
    if (entries == nullptr) return 0;
    const FileEntry& entry = entries[state.cursorIndex];
    char path[DIRECTORY_TEXT_SIZE] = {};
    if (entry.name[0] != '.') {
        std::snprintf(path, sizeof path, "%c:%.*s%.*s%s%.*s", state.drive, PANEL_PATH_SIZE - 1, state.path,
                      ENTRY_NAME_SIZE - 1, entry.name, entry.extension[0] != '\0' ? "." : "", ENTRY_EXTENSION_SIZE - 1,
                      entry.extension);
    }
    LocalUnlock(state.entries);
    bool aliased = false;
    if (path[0] == '\0' || dosGetLongName(path, line, sizeof line, aliased) != 0 || !aliased) return 0;
    return static_cast<int>(std::strlen(line));
}

}  // namespace

ShortInfo shortInfoOf(const PanelState& state) {
    ShortInfo info;
    if (state.selectedCount > 0) {
        info.length = std::min(selectionText(state, info.text), SHORT_INFO_SIZE - 1);
        info.color = SELECTION_COLOR;
    } else {
        info.length = cursorLongName(state, info.text);
        info.color = GetSysColor(COLOR_WINDOWTEXT);
    }
    info.text[info.length] = '\0';
    return info;
}

void drawShortInfo(HWND panel, HDC dc) {
    LockedPanelState state(panel);
    if (!state || !(state->displayOptions & DISP_SHORTINFO)) {
        return;
    }
    RECT client;
    GetClientRect(panel, &client);
    const int lineHeight = app.metrics.lineHeight;
    const int y = client.bottom - lineHeight - 2;
    MoveTo(dc, 0, y);
    LineTo(dc, client.right, y);
    const RECT strip{0, y + 1, client.right, y + 1 + lineHeight + 1};
    FillRect(dc, &strip, HBRUSH(COLOR_WINDOW + 1));
    const ShortInfo info = shortInfoOf(*state.get());
    if (info.length == 0) {
        return;
    }
    SetTextColor(dc, info.color);
    SetBkColor(dc, GetSysColor(COLOR_WINDOW));
    TextOut(dc, app.metrics.charWidth, y + 1, info.text, info.length);
}

}  // namespace panel_window

void DrawShortInfo(HWND panel) {
    const HDC dc = GetDC(panel);
    panel_window::drawShortInfo(panel, dc);
    ReleaseDC(panel, dc);
}
