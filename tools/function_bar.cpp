// The function bar: its table, the FUNCMENU coding, its creation and saving its selection.
#include "tools/function_bar.h"

#include <algorithm>
#include <cstring>

#include "bitmaplib/bitmap_ids.h"
#include "core/app_state.h"
#include "core/bitmap_cache.h"
#include "core/settings.h"
#include "tools/icon_menu.h"

// Turns a resource table of buttons and a stored text of letters into the icon menu window kept in
// app.functionBar. LoadFunctionBar opens the table, decodes the setting into functionBarBits and
// measures the button picture; CreateFunctionBar then collects the rows whose bits are set and
// hands them to CreateIconMenu. The configuration dialog shares both globals, changes the bits,
// saves them and calls CreateFunctionBar again. Both must be set before CreateFunctionBar runs,
// since it reads them instead of taking them as arguments.
FunctionBarBits functionBarBits;
SIZE functionButtonSize;

namespace {

// Tied to the coding: two letters of four bits each hold exactly eight rows.
constexpr int GROUP_ROWS = 8;

// The value of a FUNCMENU letter, or -1 outside 'A' .. 'P'.
int letterValue(char letter) { return letter >= 'A' && letter <= 'P' ? letter - 'A' : -1; }

}  // namespace

// ---------------------------------------------------------------------------------------------
// Bits

bool FunctionBarBits::test(int row) const {
    if (row < 0 || row >= FUNCTION_BAR_MAX_ROWS) return false;
    return (bytes[row / 8] >> (row % 8)) & 1;
}

void FunctionBarBits::set(int row, bool on) {
    // A row outside the array is ignored, as test() reads it as clear. Row 10 is bit 2 of byte 1.
    if (row < 0 || row >= FUNCTION_BAR_MAX_ROWS) return;
    const BYTE mask = static_cast<BYTE>(1u << (row % 8));
    if (on) bytes[row / 8] |= mask;
    else bytes[row / 8] &= static_cast<BYTE>(~mask);
}

void FunctionBarBits::clear() { std::memset(bytes, 0, sizeof bytes); }

int FunctionBarBits::count(int rows) const {
    int n = 0;
    for (int r = 0; r < rows; ++r) n += test(r) ? 1 : 0;
    return n;
}

// ---------------------------------------------------------------------------------------------
// The table

FunctionBarTable::FunctionBarTable(HINSTANCE library) {
    const HRSRC found = FindResource(library, MAKEINTRESOURCE(RCDATA_FUNCTION_BAR_TABLE), RT_RCDATA);
    if (!found) return;
    resource_ = LoadResource(library, found);
    const auto* data = static_cast<const BYTE*>(LockResource(resource_));
    const DWORD size = SizeofResource(library, found);
    if (!data || size < 2) return;
    WORD rows;
    std::memcpy(&rows, data, sizeof rows);
    // A damaged table promises no more rows than its data holds.
    const DWORD held = (size - 2) / sizeof(FunctionBarRow);
    // The smallest of three limits wins: 14 bytes of data hold (14 - 2) / 4 = 3 rows, even if the
    // leading count says 60.
    rows_ = static_cast<int>(std::min<DWORD>({rows, held, static_cast<DWORD>(FUNCTION_BAR_MAX_ROWS)}));
    data_ = data;
}

FunctionBarTable::~FunctionBarTable() {
    // Tests the handle and not loaded(), because a resource too short to use was still loaded and
    // locked.
    if (!resource_) return;
    UnlockResource(resource_);
    FreeResource(resource_);
}

FunctionBarRow FunctionBarTable::row(int r) const {
    FunctionBarRow row{};
    // A row out of range, or a table that did not load, yields a row of zeros.
    if (data_ && r >= 0 && r < rows_) std::memcpy(&row, data_ + 2 + r * sizeof(FunctionBarRow), sizeof row);
    return row;
}

// ---------------------------------------------------------------------------------------------
// FUNCMENU

std::string encodeFunctionMenu(const FunctionBarBits& bits, int rowCount) {
    std::string text;
    unsigned value = 0;
    for (int r = 0; r < rowCount; ++r) {
        if (bits.test(r)) value |= 1u << (r % GROUP_ROWS);
        // Writes out a full group, or the shorter last one. With rows 0, 1 and 4 set, value is 19
        // and gives "BD".
        if (r % GROUP_ROWS == GROUP_ROWS - 1 || r == rowCount - 1) {
            text += static_cast<char>('A' + (value >> 4));
            text += static_cast<char>('A' + (value & 15));
            value = 0;
        }
    }
    return text;
}

bool decodeFunctionMenu(const char* text, int rowCount, FunctionBarBits& bits) {
    FunctionBarBits decoded;
    const size_t length = std::strlen(text);
    const int groups = (rowCount + GROUP_ROWS - 1) / GROUP_ROWS;
    for (int g = 0; g < groups; ++g) {
        const size_t at = static_cast<size_t>(g) * 2;
        const int high = at < length ? letterValue(text[at]) : 0;
        const int low = at + 1 < length ? letterValue(text[at + 1]) : 0;
        // Must come before the shift below, where a -1 would turn into set bits.
        if (high < 0 || low < 0) return false;
        const unsigned value = static_cast<unsigned>((high << 4) | low);
        // The second condition drops surplus bits of a short last group: with 10 rows, group 1
        // sets only rows 8 and 9.
        for (int k = 0; k < GROUP_ROWS && g * GROUP_ROWS + k < rowCount; ++k)
            decoded.set(g * GROUP_ROWS + k, (value >> k) & 1);
    }
    bits = decoded;
    return true;
}

void SaveFunctionBarSelection(const FunctionBarBits& bits, int rowCount) {
    const std::string text = encodeFunctionMenu(bits, rowCount);
    WriteSettingText(ZAN_SECTION, FUNCMENU_KEY, text.c_str(), STORE_PRIVATE);
}

// ---------------------------------------------------------------------------------------------
// The bar

void LoadFunctionBar(HWND frame) {
    app.functionBar = HWND();
    FunctionBarTable table(app.bitmapLibrary);
    if (!table.loaded()) {
        functionBarBits.clear();
        return;
    }
    char value[FUNCMENU_BUFFER_SIZE] = {};
    ReadSettingText(ZAN_SECTION, FUNCMENU_KEY, FUNCMENU_DEFAULT, value, sizeof value, STORE_PRIVATE);
    // The default holds only letters 'A' to 'P', so this second decoding cannot fail.
    if (!decodeFunctionMenu(value, table.rowCount(), functionBarBits))
        decodeFunctionMenu(FUNCMENU_DEFAULT, table.rowCount(), functionBarBits);
    const int selected = functionBarBits.count(table.rowCount());

    BITMAP picture{};
    // Without the bitmap, picture stays zeroed and the button size becomes 0 by 0.
    if (HBITMAP sizeBitmap = GetBarBitmap(BMP_FUNCTION_BUTTON_SIZE)) GetObject(sizeBitmap, sizeof picture, &picture);
    functionButtonSize = SIZE{picture.bmWidth, picture.bmHeight};
    ReleaseBarBitmap(BMP_FUNCTION_BUTTON_SIZE);

    CreateFunctionBar(frame, selected, table);
}

int CreateFunctionBar(HWND frame, int buttonCount, const FunctionBarTable& table) {
    // Only forgets the handle. A caller replacing a bar destroys the old window first, as the
    // dialog's rebuild does.
    app.functionBar = HWND();
    if (buttonCount <= 0) return 2;
    const HLOCAL handle = LocalAlloc(LHND, static_cast<UINT>(buttonCount) * sizeof(IconButton));
    auto* buttons = static_cast<IconButton*>(LocalLock(handle));
    if (!buttons) {
        LocalFree(handle);
        return 2;
    }
    int filled = 0;
    for (int r = 0; r < table.rowCount() && filled < buttonCount; ++r) {
        if (!functionBarBits.test(r)) continue;
        const FunctionBarRow row = table.row(r);
        // The order is swapped here: a table row starts with the command, an IconButton with the
        // bitmap.
        buttons[filled++] = IconButton{row.bitmapId, row.commandId};
    }
    const SIZE size = functionButtonSize;
    // The 4 extra pixels let CreateIconMenu start with a gap of 2 above and below the buttons.
    const RECT rect = {0, 0, buttonCount * size.cx, size.cy + 4};
    app.functionBar = CreateIconMenu(frame, FUNCTION_BAR_ID, rect, size, buttonCount, buttons, nullptr);
    LocalUnlock(handle);
    // CreateIconMenu has copied the buttons into its own block, so this one can go whether or not
    // a bar was made.
    LocalFree(handle);
    // No bar although the buttons were there: the bar's own memory was missing.
    return app.functionBar ? 0 : 2;
}
