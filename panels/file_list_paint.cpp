// The file list's rows: their geometry, painting only the rows of the update area, the selection
// shown by inverting, the focus rectangle, and the size change.
//
// Every text is clipped to its column, so a long name in the bold font or a wide size never runs
// into the next column; a size whose digits do not fit shows in K, M or G (rounded up).
//
// The screen always shows the state: a row is painted whole (its band filled first, so a paint
// without erasing is right too), a selection change inverts the row, and the focus rectangle is an
// XOR frame drawn on the cursor row while FOCUS_SHOWN is set. Inverting and the focus frame are
// both XOR operations, so their order does not matter, and ScrollWindow moves both with the text.
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "core/app_state.h"
#include "core/bitmap_cache.h"
#include "core/listing_format.h"
#include "core/listing_sizes.h"
#include "panels/file_list_internal.h"
#include "resources/string_ids.h"

namespace {

// The column widths in characters.
constexpr int NAME_COLUMN = 10;
constexpr int EXTENSION_COLUMN = 4;
constexpr int SIZE_COLUMN = 9;
constexpr int SIZE_DIGITS_END = 8;  // the digits end here, one character of gap follows
constexpr int DATETIME_COLUMN = 15;
constexpr int FLAGS_COLUMN = 5;  // four letters and the row's last character of room

const char UPDIR_TEXT[] = "<Up-Dir>";
const char DIR_TEXT[] = "<Dir>";

bool isUpDirectory(const FileEntry& entry) { return entry.name[0] == '.' && entry.name[1] == '.'; }

// What a paint of the rows needs besides the state.
struct RowPaint {
    HDC dc;
    int h;  // the horizontal scroll position
    RECT area;
    char sizeUnits[SIZE_UNIT_COUNT + 1];
};

// A text drawn in the cell [left, right) of the row at y, clipped to it; right-aligned at `right`
// with DT_RIGHT.
void drawCell(HDC dc, int left, int right, int y, const char* text, int length, UINT align) {
    RECT cell{left, y, right, y + listLineHeight()};
    DrawText(dc, text, length, &cell, DT_SINGLELINE | DT_NOPREFIX | align);
}

// An OEM text of the listing, as the display shows it.
void drawOemCell(HDC dc, int left, int right, int y, const char* oem) {
    char ansi[ENTRY_NAME_SIZE];
    std::snprintf(ansi, sizeof ansi, "%.*s", ENTRY_NAME_SIZE - 1, oem);
    OemToAnsi(ansi, ansi);
    drawCell(dc, left, right, y, ansi, static_cast<int>(std::strlen(ansi)), DT_LEFT);
}

// The size in the first unit (bytes, K, M, G) whose text is at most `width` pixels wide.
int sizeText(HDC dc, uint64_t size, const char* units, int width, char (&text)[SIZE_TEXT_SIZE]) {
    int length = 0;
    for (int unit = 0; unit <= SIZE_UNIT_COUNT; ++unit) {
        length = formatSize(size, unit, units, text);
        if (LOWORD(GetTextExtent(dc, text, length)) <= width) break;
    }
    return length;
}

void drawRow(const RowPaint& paint, const PanelState& state, const FileEntry& entry, int row) {
    HDC dc = paint.dc;
    const int L = listLineHeight();
    const int C = listCharWidth();
    const int y = row * L;
    const RECT band{paint.area.left, y, paint.area.right, y + L};
    FillRect(dc, &band, HBRUSH(COLOR_WINDOW + 1));

    const int x0 = (1 - paint.h) * C;
    int x = x0;
    if (state.displayOptions & DISP_SYMBOLS) {
        DrawBitmapAt(dc, x0 - 1, y + 1, GetBarBitmap(entry.symbol));
        x += app.symbolCellWidth;
    }
    drawOemCell(dc, x, x + NAME_COLUMN * C, y, entry.name);
    x += NAME_COLUMN * C;
    drawOemCell(dc, x, x + EXTENSION_COLUMN * C, y, entry.extension);
    x += EXTENSION_COLUMN * C;

    if (state.displayOptions & DISP_SIZE) {
        if (entry.kind == KIND_DIRECTORY) {
            const char* text = isUpDirectory(entry) ? UPDIR_TEXT : DIR_TEXT;
            drawCell(dc, x, x + SIZE_COLUMN * C, y, text, static_cast<int>(std::strlen(text)), DT_LEFT);
        } else {
            char text[SIZE_TEXT_SIZE];
            const int width = SIZE_DIGITS_END * C;
            const int n = sizeText(dc, entrySize(state.entries, entry), paint.sizeUnits, width, text);
            drawCell(dc, x, x + width, y, text, n, DT_RIGHT);
        }
        x += SIZE_COLUMN * C;
    }
    if (state.displayOptions & DISP_DATETIME) {
        if (!isUpDirectory(entry)) {
            char date[DATE_TEXT_SIZE];
            char time[TIME_TEXT_SIZE];
            char text[DATE_TEXT_SIZE + TIME_TEXT_SIZE + 1];
            const int n =
                std::snprintf(text, sizeof text, "%s %s", formatEntryDate(entry, date), formatEntryTime(entry, time));
            drawCell(dc, x, x + DATETIME_COLUMN * C, y, text, n, DT_LEFT);
        }
        x += DATETIME_COLUMN * C;
    }
    if (state.displayOptions & DISP_FLAGS) {
        const char letters[4] = {
            (entry.attributes & FA_ARCH) ? 'a' : '.',
            (entry.attributes & FA_RDONLY) ? 'r' : '.',
            (entry.attributes & FA_HIDDEN) ? 'h' : '.',
            (entry.attributes & FA_SYSTEM) ? 's' : '.',
        };
        drawCell(dc, x, x + FLAGS_COLUMN * C, y, letters, 4, DT_LEFT);
    }
    if (entry.selected) {
        const RECT r = rowRect(state, row, paint.h);
        InvertRect(dc, &r);
    }
}

// Draws the focus frame on the cursor row (drawing it again removes it).
void drawFocusFrame(HWND list, const PanelState& state) {
    HDC dc = GetDC(list);
    const RECT r = rowRect(state, state.cursorIndex - state.topIndex, GetScrollPos(list, SB_HORZ));
    DrawFocusRect(dc, &r);
    ReleaseDC(list, dc);
}

// The client changed size while a scroll bar appeared or went; its own WM_SIZE did the rest.
bool sizeChanged(HWND list, int width, int height) {
    RECT client;
    GetClientRect(list, &client);
    return client.right != width || client.bottom != height;
}

}  // namespace

int listLineHeight() { return std::max<int>(1, app.metrics.lineHeight); }

int listCharWidth() { return std::max<int>(1, app.metrics.charWidth); }

int visibleRows(const PanelState& state) { return state.listHeight / listLineHeight(); }

bool cursorVisible(const PanelState& state) {
    return state.cursorIndex >= state.topIndex && state.cursorIndex < state.topIndex + visibleRows(state);
}

RowRange rowsToPaint(const PanelState& state, const RECT& area) {
    const int L = listLineHeight();
    RowRange range;
    range.first = std::max(0, area.top / L + state.topIndex);
    // The area's bottom is exclusive: a row that begins there is not in it.
    range.end = std::min<int>(state.entryCount, (area.bottom + L - 1) / L + state.topIndex);
    return range;
}

RECT rowRect(const PanelState& state, int row, int h) {
    const int L = listLineHeight();
    const int C = listCharWidth();
    RECT r;
    r.left = C - h * C - 1;
    if (state.displayOptions & DISP_SYMBOLS) r.left += app.symbolCellWidth;
    r.right = state.rowWidth + C - h * C + 1;
    r.top = row * L;
    r.bottom = r.top + L;
    return r;
}

RECT rowBand(HWND list, int row) {
    RECT client;
    GetClientRect(list, &client);
    const int L = listLineHeight();
    return RECT{0, row * L, client.right, row * L + L};
}

void invertEntryRow(HWND list, const PanelState& state, int index) {
    HDC dc = GetDC(list);
    const RECT r = rowRect(state, index - state.topIndex, GetScrollPos(list, SB_HORZ));
    InvertRect(dc, &r);
    ReleaseDC(list, dc);
}

void setFocusShown(HWND list, PanelState& state, bool shown) {
    if (((state.stateFlags & FOCUS_SHOWN) != 0) == shown) return;
    // An empty list has no cursor row; the flag alone says what the next paint draws.
    if (state.entryCount > 0) drawFocusFrame(list, state);
    if (shown) state.stateFlags |= FOCUS_SHOWN;
    else state.stateFlags &= static_cast<BYTE>(~FOCUS_SHOWN);
}

void onPaint(HWND list) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(list, &ps);
    {
        ListContext context(list);
        if (!context.empty()) {
            const PanelState& state = *context.state();
            SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
            SetBkColor(dc, GetSysColor(COLOR_WINDOW));
            SetBkMode(dc, TRANSPARENT);
            const int h = GetScrollPos(list, SB_HORZ);
            RowPaint paint{dc, h, ps.rcPaint, {}};
            LoadString(app.instance, STR_SIZE_UNITS, paint.sizeUnits, sizeof paint.sizeUnits);
            const RowRange rows = rowsToPaint(state, ps.rcPaint);
            for (int index = rows.first; index < rows.end; ++index) {
                drawRow(paint, state, context.entry(index), index - state.topIndex);
            }
            if (!isDragging(list) && (state.stateFlags & FOCUS_SHOWN)) {
                const RECT r = rowRect(state, state.cursorIndex - state.topIndex, h);
                DrawFocusRect(dc, &r);
            }
        }
    }
    EndPaint(list, &ps);
}

void onSize(HWND list, int width, int height) {
    int range = 0;
    {
        ListContext context(list);
        PanelState* state = context.state();
        if (!state) return;
        state->listHeight = static_cast<WORD>(height);
        state->listWidth = static_cast<WORD>(width);
        range = std::max(0, (static_cast<int>(state->rowWidth) - width) / listCharWidth() + 1);
    }
    // Showing or hiding a scroll bar changes the client size: the WM_SIZE of the new size, sent
    // from inside SetScrollRange, then does all of this, and this one stops.
    SetScrollRange(list, SB_HORZ, 0, range, TRUE);
    if (sizeChanged(list, width, height)) return;
    SetScrollPos(list, SB_HORZ, 0, TRUE);

    int scrollMax = 0;
    int top = 0;
    {
        ListContext context(list);
        PanelState* state = context.state();
        if (!state) return;
        scrollMax = std::max(0, state->entryCount - visibleRows(*state));
        state->scrollMax = static_cast<WORD>(scrollMax);
        if (state->topIndex > scrollMax) state->topIndex = static_cast<WORD>(scrollMax);
        top = state->topIndex;
    }
    SetScrollRange(list, SB_VERT, 0, scrollMax, TRUE);
    if (sizeChanged(list, width, height)) return;
    SetScrollPos(list, SB_VERT, top, TRUE);
    InvalidateRect(list, nullptr, TRUE);
}
