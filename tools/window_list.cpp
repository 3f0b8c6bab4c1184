// The window list: its lines, unfolding and folding the child windows, and showing a window.
#include "tools/window_list.h"

#include <cstdio>
#include <cstring>

#include "core/app_state.h"
#include "resources/dialogs.h"
#include "resources/help_ids.h"

namespace {

constexpr int CLASS_NAME_LENGTH = 31;
constexpr int HANDLE_DIGITS = 4;
constexpr int INDENT_STEP = 2;

char stateLetter(HWND window) {
    if (IsIconic(window)) return 'I';
    if (IsZoomed(window)) return 'V';
    return 'N';
}

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return 0;
}

HWND listOf(HWND dialog) { return GetDlgItem(dialog, WINDOW_LIST); }

int lineCount(HWND list) { return static_cast<int>(SendMessage(list, LB_GETCOUNT, 0, 0)); }

// The text of line `index` into `buffer` (SHARED_TEXT_SIZE bytes); false when there is no such
// line.
bool readLine(HWND list, int index, char* buffer) {
    if (index < 0 || index >= lineCount(list)) return false;
    const LRESULT length = SendMessage(list, LB_GETTEXTLEN, static_cast<WPARAM>(index), 0);
    if (length < 0 || length >= SHARED_TEXT_SIZE) return false;
    SendMessage(list, LB_GETTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(buffer));
    return true;
}

int selectedLine(HWND list) { return static_cast<int>(SendMessage(list, LB_GETCURSEL, 0, 0)); }

void fillTopLevel(HWND dialog) {
    const HWND list = listOf(dialog);
    // The top-level windows: those on the frame's level (the dialog's when the frame is gone).
    const HWND level = app.frame && IsWindow(app.frame) ? app.frame : dialog;
    for (HWND window = GetWindow(level, GW_HWNDFIRST); window; window = GetWindow(window, GW_HWNDNEXT)) {
        char title[SHARED_TEXT_SIZE];
        if (GetWindowText(window, title, sizeof title) == 0) continue;
        const std::string line = windowLine(window, 0, title);
        std::snprintf(app.sharedText, sizeof app.sharedText, "%s", line.c_str());
        SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(app.sharedText));
    }
}

// "&Show" and a double click: a top-level line other than the frame's shows its window in its
// most recent size and place, without activating it.
void showSelected(HWND dialog) {
    const HWND list = listOf(dialog);
    if (!readLine(list, selectedLine(list), app.sharedText)) return;
    if (app.sharedText[0] == ' ') return;
    const HWND window = lineHandle(app.sharedText);
    if (window == app.frame) return;
    ShowWindow(window, SW_SHOWNOACTIVATE);
}

// Inserts the lines of the children of line `index` behind it, unless they are shown already.
void unfold(HWND list, int index) {
    char line[SHARED_TEXT_SIZE];
    if (!readLine(list, index, line)) return;
    const int indent = lineIndent(line);
    char next[SHARED_TEXT_SIZE];
    if (readLine(list, index + 1, next) && lineIndent(next) > indent) return;
    int at = index + 1;
    for (HWND child = GetWindow(lineHandle(line), GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        char className[CLASS_NAME_LENGTH + 1] = {};
        GetClassName(child, className, sizeof className);
        const std::string childLine = windowLine(child, indent + INDENT_STEP, className);
        std::snprintf(app.sharedText, sizeof app.sharedText, "%s", childLine.c_str());
        SendMessage(list, LB_INSERTSTRING, static_cast<WPARAM>(at++), reinterpret_cast<LPARAM>(app.sharedText));
    }
}

void unfoldSelected(HWND dialog) {
    const HWND list = listOf(dialog);
    const int index = selectedLine(list);
    if (index >= 0) unfold(list, index);
}

// "&No Children": removes every line below the selected one that is indented further.
void foldSelected(HWND dialog) {
    const HWND list = listOf(dialog);
    const int index = selectedLine(list);
    char line[SHARED_TEXT_SIZE];
    if (!readLine(list, index, line)) return;
    const int indent = lineIndent(line);
    char next[SHARED_TEXT_SIZE];
    while (readLine(list, index + 1, next) && next[0] != '\0' && lineIndent(next) >= indent + INDENT_STEP)
        SendMessage(list, LB_DELETESTRING, static_cast<WPARAM>(index + 1), 0);
}

// "&All Children": unfolds the selected line and then, depth-first, every line below it.
void unfoldAllSelected(HWND dialog) {
    const HWND list = listOf(dialog);
    const int first = selectedLine(list);
    char line[SHARED_TEXT_SIZE];
    if (!readLine(list, first, line)) return;
    const int indent = lineIndent(line);
    for (int index = first;;) {
        unfold(list, index);
        ++index;
        if (!readLine(list, index, line) || line[0] == '\0' || lineIndent(line) <= indent) break;
        SendMessage(list, LB_SETCURSEL, static_cast<WPARAM>(index), 0);
    }
    SendMessage(list, LB_SETCURSEL, static_cast<WPARAM>(first), 0);
}

void onHelp(HWND dialog) {
    if (WinHelp(dialog, app.helpPath, HELP_CONTEXT, WINDOW_LIST_HELP_CONTEXT)) app.helpUsed = true;
}

BOOL onInitDialog(HWND dialog) {
    fillTopLevel(dialog);
    EnableWindow(GetDlgItem(dialog, WINDOW_MORE), FALSE);
    SetFocus(listOf(dialog));
    return FALSE;
}

BOOL onCommand(HWND dialog, int id, WORD notification) {
    switch (id) {
    case WINDOW_LIST:
        if (notification == LBN_DBLCLK) showSelected(dialog);
        return TRUE;
    case WINDOW_SHOW: showSelected(dialog); return TRUE;
    case WINDOW_CHILDREN: unfoldSelected(dialog); return TRUE;
    case WINDOW_NO_CHILDREN: foldSelected(dialog); return TRUE;
    case WINDOW_ALL_CHILDREN: unfoldAllSelected(dialog); return TRUE;
    case IDOK:
    case IDCANCEL: EndDialog(dialog, 1); return TRUE;
    case DIALOG_HELP: onHelp(dialog); return TRUE;
    default: return FALSE;
    }
}

}  // namespace

std::string windowLine(HWND window, int indent, const char* name) {
    char prefix[16];
    std::snprintf(prefix, sizeof prefix, "%04x %c%c ", static_cast<unsigned>(window.value), stateLetter(window),
                  IsWindowVisible(window) ? 's' : 'u');
    return std::string(static_cast<size_t>(indent), ' ') + prefix + name;
}

int lineIndent(const char* line) {
    int n = 0;
    while (line[n] == ' ') ++n;
    return n;
}

HWND lineHandle(const char* line) {
    const char* digits = line + lineIndent(line);
    unsigned value = 0;
    bool ended = false;
    for (int i = 0; i < HANDLE_DIGITS; ++i) {
        // A line shorter than the handle has nothing more to read: the rest counts as 0.
        ended = ended || digits[i] == '\0';
        value = value * 16 + static_cast<unsigned>(ended ? 0 : hexValue(digits[i]));
    }
    return HWND(static_cast<WORD>(value));
}

BOOL ACTWINPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_INITDIALOG: return onInitDialog(dialog);
    case WM_COMMAND: return onCommand(dialog, LOWORD(wParam), HIWORD(lParam));
    default: return FALSE;
    }
}

void ShowWindowList(HWND frame) { DialogBox(app.instance, MAKEINTRESOURCE(DIALOG_WINDOW_LIST), frame, ACTWINPROC); }
