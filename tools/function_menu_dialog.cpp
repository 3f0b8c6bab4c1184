// The function bar's configuration: its two owner-drawn lists, moving rows between them, and
// storing the choice.
//
// The dialog holds no table of its own: the bitmap library stays loaded for the whole run, so the
// table found when the dialog starts is found again wherever the dialog needs a row.
#include "tools/function_menu_dialog.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "bitmaplib/bitmap_ids.h"
#include "core/app_state.h"
#include "core/bitmap_cache.h"
#include "resources/command_ids.h"
#include "resources/dialogs.h"
#include "resources/help_ids.h"
#include "resources/string_ids.h"
#include "tools/function_bar.h"

namespace {

constexpr int MENU_TEXT_LENGTH = 119;
constexpr int ITEM_TEXT_SIZE = MENU_TEXT_LENGTH + 3;
// Two digits number a row: the lists show the first hundred rows of a table.
constexpr int LISTED_ROWS = 100;

// The texts of the rows whose commands have no menu item.
struct RowText {
    WORD command;
    UINT text;
};
constexpr RowText kRowTexts[] = {
    {CMD_ROOT, STR_CHANGE_TO_ROOT},       {CMD_PARENT, STR_CHANGE_TO_UPDIR},        {CMD_SELECT_ALL, STR_SELECT_ALL},
    {CMD_UNSELECT_ALL, STR_UNSELECT_ALL}, {CMD_CHANGE_FAST_POPUP, STR_CHANGE_FAST}, {CMD_FILTER_POPUP, STR_FILTER_ROW},
    {CMD_SORT_POPUP, STR_SORTORDER},
};

// The size of every function bar button: the one the bar was made with, or that of library
// bitmap 10 when no bar has been made yet.
SIZE buttonSize() {
    if (functionButtonSize.cx == 0 && functionButtonSize.cy == 0) {
        BITMAP picture{};
        if (HBITMAP bitmap = GetBarBitmap(BMP_FUNCTION_BUTTON_SIZE)) GetObject(bitmap, sizeof picture, &picture);
        functionButtonSize = SIZE{picture.bmWidth, picture.bmHeight};
    }
    return functionButtonSize;
}

int itemCount(HWND list) { return static_cast<int>(SendMessage(list, LB_GETCOUNT, 0, 0)); }

// The text of item `index`; false when there is none.
bool itemText(HWND list, int index, char (&text)[ITEM_TEXT_SIZE]) {
    const LRESULT length = SendMessage(list, LB_GETTEXTLEN, static_cast<WPARAM>(index), 0);
    if (index < 0 || length < 0 || length >= ITEM_TEXT_SIZE) return false;
    SendMessage(list, LB_GETTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text));
    return true;
}

int itemRow(const char* text) { return 10 * (text[0] - '0') + (text[1] - '0'); }

// The table rows of the items of `list`.
std::vector<int> rowsOf(HWND list) {
    std::vector<int> rows;
    char text[ITEM_TEXT_SIZE];
    for (int i = 0; i < itemCount(list); ++i)
        if (itemText(list, i, text)) rows.push_back(itemRow(text));
    return rows;
}

BOOL onInitDialog(HWND dialog) {
    FunctionBarTable table(app.bitmapLibrary);
    const HWND available = GetDlgItem(dialog, FUNCTION_AVAILABLE);
    const HWND selected = GetDlgItem(dialog, FUNCTION_SELECTED);
    for (int r = 0; r < std::min(table.rowCount(), LISTED_ROWS); ++r) {
        const std::string text = functionRowText(r, table.row(r).commandId);
        if (text.empty()) continue;
        SendMessage(functionBarBits.test(r) ? selected : available, LB_ADDSTRING, 0,
                    reinterpret_cast<LPARAM>(text.c_str()));
    }
    return TRUE;
}

void onMeasureItem(MEASUREITEMSTRUCT& measure) {
    const int height = std::max<int>(buttonSize().cy, app.metrics.lineHeight);
    measure.itemHeight = static_cast<UINT>(height + 2);
}

void invertTextArea(HDC dc, RECT area) {
    InflateRect(&area, -1, -1);
    InvertRect(dc, &area);
}

void drawEntireItem(const DRAWITEMSTRUCT& draw, const RECT& textArea) {
    char text[ITEM_TEXT_SIZE];
    if (!itemText(draw.hwndItem, static_cast<int>(draw.itemID), text) || std::strlen(text) < 2) return;
    const std::string label = functionRowLabel(text);
    RECT r = draw.rcItem;
    InflateRect(&r, -1, -1);
    FunctionBarTable table(app.bitmapLibrary);
    if (table.loaded()) DrawBitmapAt(draw.hDC, r.left, r.top, GetBarBitmap(table.row(itemRow(text)).bitmapId));
    r.left += buttonSize().cx + 2;
    DrawText(draw.hDC, label.c_str(), static_cast<int>(label.size()), &r, DT_SINGLELINE | DT_VCENTER | DT_NOCLIP);
    if (draw.itemState & ODS_FOCUS) DrawFocusRect(draw.hDC, &textArea);
    if (draw.itemState & ODS_SELECTED) invertTextArea(draw.hDC, textArea);
}

// The picture stands left of the text area; selection inverts the text area and the focus frames
// it, each drawn again to remove it.
void onDrawItem(const DRAWITEMSTRUCT& draw) {
    RECT textArea = draw.rcItem;
    textArea.left += buttonSize().cx + 2;
    if (static_cast<int>(draw.itemID) < 0) {
        DrawFocusRect(draw.hDC, &textArea);
        return;
    }
    if (draw.itemAction & ODA_DRAWENTIRE) drawEntireItem(draw, textArea);
    else if (draw.itemAction & ODA_SELECT) invertTextArea(draw.hDC, textArea);
    else if (draw.itemAction & ODA_FOCUS) DrawFocusRect(draw.hDC, &textArea);
}

// Moves the current item of list `from` to list `to`.
void moveCurrent(HWND dialog, int from, int to) {
    const HWND source = GetDlgItem(dialog, from);
    const int index = static_cast<int>(SendMessage(source, LB_GETCURSEL, 0, 0));
    char text[ITEM_TEXT_SIZE];
    if (index < 0 || !itemText(source, index, text)) return;
    SendDlgItemMessage(dialog, to, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
    SendMessage(source, LB_DELETESTRING, static_cast<WPARAM>(index), 0);
}

// Rebuilds the function bar from functionBarBits in table order and lets the frame lay it out.
void rebuildFunctionBar(const FunctionBarTable& table) {
    const HWND frame = app.frame;
    if (app.functionBar) DestroyWindow(app.functionBar);
    CreateFunctionBar(frame, functionBarBits.count(table.rowCount()), table);
    RECT client;
    GetClientRect(frame, &client);
    SendMessage(frame, WM_SIZE, IsZoomed(frame) ? SIZE_MAXIMIZED : SIZE_RESTORED,
                MAKELPARAM(static_cast<WORD>(client.right), static_cast<WORD>(client.bottom)));
    if (app.functionBar) ShowWindow(app.functionBar, SW_SHOW);
}

void onOk(HWND dialog) {
    FunctionBarTable table(app.bitmapLibrary);
    if (!table.loaded()) {
        EndDialog(dialog, 1);
        return;
    }
    const std::vector<int> selected = rowsOf(GetDlgItem(dialog, FUNCTION_SELECTED));
    if (selected.empty()) return;
    for (int r : selected) functionBarBits.set(r, true);
    for (int r : rowsOf(GetDlgItem(dialog, FUNCTION_AVAILABLE))) {
        functionBarBits.set(r, false);
        ReleaseBarBitmap(table.row(r).bitmapId);
    }
    SaveFunctionBarSelection(functionBarBits, table.rowCount());
    rebuildFunctionBar(table);
    EndDialog(dialog, 1);
}

// The pictures of the rows not on the bar were loaded only for the dialog.
void onCancel(HWND dialog) {
    FunctionBarTable table(app.bitmapLibrary);
    for (int r = 0; r < table.rowCount(); ++r)
        if (!functionBarBits.test(r)) ReleaseBarBitmap(table.row(r).bitmapId);
    EndDialog(dialog, 0);
}

void onHelp(HWND dialog) {
    if (WinHelp(dialog, app.helpPath, HELP_CONTEXT, FUNCTION_MENU_HELP_CONTEXT)) app.helpUsed = true;
}

BOOL onCommand(HWND dialog, int id) {
    switch (id) {
    case FUNCTION_ADD: moveCurrent(dialog, FUNCTION_AVAILABLE, FUNCTION_SELECTED); return TRUE;
    case FUNCTION_REMOVE: moveCurrent(dialog, FUNCTION_SELECTED, FUNCTION_AVAILABLE); return TRUE;
    case IDOK: onOk(dialog); return TRUE;
    case IDCANCEL: onCancel(dialog); return TRUE;
    case DIALOG_HELP: onHelp(dialog); return TRUE;
    default: return FALSE;
    }
}

}  // namespace

std::string functionRowText(int row, WORD commandId) {
    char text[ITEM_TEXT_SIZE];
    std::snprintf(text, sizeof text, "%02d", row);
    char* menuText = text + 2;
    if (GetMenuString(app.menuBar, commandId, menuText, MENU_TEXT_LENGTH + 1, MF_BYCOMMAND) == 0) {
        for (const RowText& known : kRowTexts)
            if (known.command == commandId) LoadString(app.instance, known.text, menuText, MENU_TEXT_LENGTH + 1);
    }
    return menuText[0] == '\0' ? std::string() : std::string(text);
}

std::string functionRowLabel(const char* itemText) {
    const char* label = itemText + 2;
    return std::string(label, std::strcspn(label, "\t."));
}

BOOL MODFUNCMENUPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_INITDIALOG: return onInitDialog(dialog);
    case WM_MEASUREITEM: onMeasureItem(*reinterpret_cast<MEASUREITEMSTRUCT*>(lParam)); return TRUE;
    case WM_DRAWITEM: onDrawItem(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam)); return TRUE;
    case WM_COMMAND: return onCommand(dialog, LOWORD(wParam));
    default: return FALSE;
    }
}

int ModifyFunctionMenu(HWND frame) {
    return DialogBox(app.instance, MAKEINTRESOURCE(DIALOG_FUNCTION_MENU), frame, MODFUNCMENUPROC);
}
