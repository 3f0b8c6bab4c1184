// The function bar: the icon menu of picture buttons for frequent commands. Its buttons are the
// rows of the bitmap library's function bar table (RCDATA 4) whose bits are set; the selection
// is kept as the private setting FUNCMENU, two letters per group of eight rows.
#pragma once

#include <string>

#include "platform/win16.h"

constexpr int FUNCTION_BAR_ID = 4090;

constexpr const char* FUNCMENU_KEY = "FUNCMENU";
constexpr const char* FUNCMENU_DEFAULT = "AIPKLLHINAAD";
// Room for a FUNCMENU value as it is read.
constexpr int FUNCMENU_BUFFER_SIZE = 128;

// Rows of the table the program handles; a longer table is read this far.
constexpr int FUNCTION_BAR_MAX_ROWS = 256;

// One row of the table: the command a button sends and its picture.
struct FunctionBarRow {
    WORD commandId;
    WORD bitmapId;
};

// One bit per table row: row r in byte r / 8 at bit r mod 8; set = the row is on the bar.
struct FunctionBarBits {
    BYTE bytes[FUNCTION_BAR_MAX_ROWS / 8] = {};

    bool test(int row) const;
    void set(int row, bool on);
    void clear();
    // The number of set bits among rows 0 .. rows - 1.
    int count(int rows) const;
};

// The rows on the bar, set from FUNCMENU when the bar is loaded.
extern FunctionBarBits functionBarBits;
// The size of every function bar button: that of library bitmap 10, taken when the bar is loaded.
extern SIZE functionButtonSize;

// The function bar table of a library, loaded and locked while this object lives.
class FunctionBarTable {
public:
    explicit FunctionBarTable(HINSTANCE library);
    ~FunctionBarTable();
    FunctionBarTable(const FunctionBarTable&) = delete;
    FunctionBarTable& operator=(const FunctionBarTable&) = delete;

    bool loaded() const { return data_ != nullptr; }
    // The row count of the table, cut to the rows its data holds and to FUNCTION_BAR_MAX_ROWS.
    int rowCount() const { return rows_; }
    FunctionBarRow row(int r) const;

private:
    HGLOBAL resource_;
    const BYTE* data_ = nullptr;
    int rows_ = 0;
};

// The FUNCMENU text of rows 0 .. rowCount - 1: per group of eight rows (the last may be shorter)
// the value v of its bits as the letters 'A' + (v >> 4) and 'A' + (v & 15).
std::string encodeFunctionMenu(const FunctionBarBits& bits, int rowCount);
// Sets `bits` for rows 0 .. rowCount - 1 from a FUNCMENU text and clears the others. Letters
// missing at the end count as 'A'; a letter outside 'A' .. 'P' makes the text invalid: false,
// and `bits` is unchanged.
bool decodeFunctionMenu(const char* text, int rowCount, FunctionBarBits& bits);

// Reads the library's table and FUNCMENU (the default when it is missing or invalid), fills
// functionBarBits and functionButtonSize and creates the bar (app.functionBar; 0 without the
// table or when no bar can be made).
void LoadFunctionBar(HWND frame);

// Creates the bar of `buttonCount` buttons: the rows of `table` whose bits are set, in table
// order. Keeps it in app.functionBar and returns 0; returns 2, and creates nothing, when there
// are no buttons or no memory for them.
int CreateFunctionBar(HWND frame, int buttonCount, const FunctionBarTable& table);

// Writes FUNCMENU for rows 0 .. rowCount - 1 of `bits` to the private settings file.
void SaveFunctionBarSelection(const FunctionBarBits& bits, int rowCount);
