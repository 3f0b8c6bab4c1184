// The short-info line under a panel's list: the size and number of the selected files, or the
// number of the selected directories, in red.
#include <algorithm>
#include <cstdio>

#include "core/app_state.h"
#include "core/listing_format.h"
#include "core/listing_selection.h"
#include "panels/panel_window_internal.h"
#include "resources/string_ids.h"

namespace panel_window {

namespace {

constexpr int PIECE_SIZE = 32;
constexpr COLORREF SHORT_INFO_COLOR = RGB(255, 0, 0);

}  // namespace

int shortInfoText(const PanelState& state, char (&line)[SHORT_INFO_SIZE]) {
    const unsigned count = state.selectedCount;
    if (state.selectionKind == KIND_FILE) {
        char bytes[GROUPED_TEXT_SIZE];
        std::snprintf(bytes, sizeof bytes, "%lu", static_cast<unsigned long>(selectedBytes(state)));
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
    if (state->selectedCount == 0) {
        return;
    }
    char line[SHORT_INFO_SIZE];
    const int length = shortInfoText(*state.get(), line);
    SetTextColor(dc, SHORT_INFO_COLOR);
    SetBkColor(dc, GetSysColor(COLOR_WINDOW));
    TextOut(dc, app.metrics.charWidth, y + 1, line, std::min(length, SHORT_INFO_SIZE - 1));
}

}  // namespace panel_window

void DrawShortInfo(HWND panel) {
    const HDC dc = GetDC(panel);
    panel_window::drawShortInfo(panel, dc);
    ReleaseDC(panel, dc);
}
