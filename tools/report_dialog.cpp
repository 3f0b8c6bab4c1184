// The report dialog: its lines, their drawing, its caption and its help.
#include "tools/report_dialog.h"

#include <cstring>

#include "core/app_state.h"
#include "resources/command_ids.h"
#include "resources/dialogs.h"
#include "resources/help_ids.h"
#include "resources/string_ids.h"
#include "tools/reports.h"

namespace {

// The dialog's own window word (DWL_USER) holding the dotted pen.
constexpr int PEN_WORD = 8;
constexpr int CAPTION_LENGTH = 63;

struct ReportKind {
    WORD command;
    UINT caption;
    DWORD helpContext;
};
constexpr ReportKind kReports[] = {
    {CMD_DIRECTORY_INFO, STR_DIRECTORY_INFO, DIRECTORY_INFO_HELP_CONTEXT},
    {CMD_TREE_INFO, STR_TREE_INFO, TREE_INFO_HELP_CONTEXT},
    {CMD_DISK_INFO, STR_DISK_INFO, DISK_INFO_HELP_CONTEXT},
    {CMD_SYSTEM_INFO, STR_SYSTEM_INFO, SYSTEM_INFO_HELP_CONTEXT},
};

// The result points into the static table, so it stays valid; an unknown command gives null, which
// both callers test for.
const ReportKind* reportOf(WORD command) {
    for (const ReportKind& kind : kReports)
        if (kind.command == command) return &kind;
    return nullptr;
}

void fillReport(HWND list, WORD command) {
    switch (command) {
    case CMD_DIRECTORY_INFO: fillDirectoryInfo(list); break;
    case CMD_TREE_INFO: fillTreeInfo(list); break;
    case CMD_DISK_INFO: fillDiskInfo(list); break;
    case CMD_SYSTEM_INFO: fillSystemInfo(list, currentSystemFacts()); break;
    default: break;
    }
}

BOOL onInitDialog(HWND dialog, HPEN pen) {
    // The dialog only borrows the pen: onDrawItem reads the handle back from this word, and
    // ShowReport keeps ownership.
    SetWindowWord(dialog, PEN_WORD, pen.value);
    const ReportKind* kind = reportOf(app.dialogCommand);
    fillReport(GetDlgItem(dialog, REPORT_LIST), app.dialogCommand);
    ShowWindow(GetDlgItem(dialog, REPORT_MORE), SW_HIDE);
    char caption[CAPTION_LENGTH + 1] = {};
    if (kind) LoadString(app.instance, kind->caption, caption, sizeof caption);
    SetWindowText(dialog, caption);
    return TRUE;
}

// Windows can ask for the row height before WM_INITDIALOG, so this relies on the application's
// metrics and on nothing that onInitDialog sets up.
void onMeasureItem(MEASUREITEMSTRUCT& measure) { measure.itemHeight = app.metrics.lineHeight; }

int textWidth(HDC dc, const char* text, int length) { return LOWORD(GetTextExtent(dc, text, length)); }

// A label at the left; a value line's value at the right edge, less one average character, and
// the dotted leader between them three pixels above the row's bottom.
void onDrawItem(HWND dialog, const DRAWITEMSTRUCT& draw) {
    // An empty list box reports item -1, which the cast makes visible in the unsigned field.
    // Changes of focus or selection alone draw nothing.
    if (static_cast<int>(draw.itemID) < 0 || !(draw.itemAction & ODA_DRAWENTIRE)) return;
    const LRESULT length = SendMessage(draw.hwndItem, LB_GETTEXTLEN, draw.itemID, 0);
    // The length leaves out the terminating NUL, so a text of exactly REPORT_LINE_SIZE characters
    // would already overrun the buffer; a negative length is a list box error.
    if (length < 0 || length >= REPORT_LINE_SIZE) return;
    char text[REPORT_LINE_SIZE];
    SendMessage(draw.hwndItem, LB_GETTEXT, draw.itemID, reinterpret_cast<LPARAM>(text));
    const RECT& r = draw.rcItem;
    char* tab = std::strchr(text, '\t');
    const char* value = nullptr;
    // The tab ends the label, and an "r" right after it marks a value: "Files\tr12" gives the
    // label "Files" and the value "12". Without the "r" only the label is drawn.
    if (tab) {
        *tab = '\0';
        if (tab[1] == 'r') value = tab + 2;
    }
    const HDC dc = draw.hDC;
    const int labelLength = static_cast<int>(std::strlen(text));
    TextOut(dc, r.left + 1, r.top + 1, text, labelLength);
    if (!value) return;
    const int valueLength = static_cast<int>(std::strlen(value));
    // With a right edge of 200, a character width of 7 and a value 30 wide, the value starts at
    // 163 and the leader is drawn towards 162.
    const int valueX = r.right - app.metrics.charWidth - textWidth(dc, value, valueLength);
    const int leaderY = r.bottom - 3;
    const HPEN pen = HPEN(GetWindowWord(dialog, PEN_WORD));
    const HGDIOBJ old = SelectObject(dc, pen);
    MoveTo(dc, r.left + textWidth(dc, text, labelLength) + 2, leaderY);
    LineTo(dc, valueX - 1, leaderY);
    // The old pen goes back into the DC because ShowReport deletes the dotted one later, and a pen
    // must not be deleted while it is selected.
    SelectObject(dc, old);
    TextOut(dc, valueX, r.top + 1, value, valueLength);
}

void onHelp(HWND dialog) {
    const ReportKind* kind = reportOf(app.dialogCommand);
    if (kind && WinHelp(dialog, app.helpPath, HELP_CONTEXT, kind->helpContext)) app.helpUsed = true;
}

BOOL onCommand(HWND dialog, int id) {
    switch (id) {
    case IDOK:
    case IDCANCEL: EndDialog(dialog, 1); return TRUE;
    case DIALOG_HELP: onHelp(dialog); return TRUE;
    default: return FALSE;
    }
}

}  // namespace

BOOL ANALYSEPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_INITDIALOG: return onInitDialog(dialog, HPEN(static_cast<WORD>(lParam)));
    case WM_MEASUREITEM: onMeasureItem(*reinterpret_cast<MEASUREITEMSTRUCT*>(lParam)); return TRUE;
    case WM_DRAWITEM: onDrawItem(dialog, *reinterpret_cast<const DRAWITEMSTRUCT*>(lParam)); return TRUE;
    case WM_COMMAND: return onCommand(dialog, LOWORD(wParam));
    default: return FALSE;
    }
}

void ShowReport(HWND owner, WORD command) {
    // The command must be stored before the dialog opens, since onInitDialog picks the lines and
    // caption by it and onHelp the help context.
    app.dialogCommand = command;
    const HPEN pen = CreatePen(PS_DOT, 1, RGB(0, 0, 0));
    // The call returns only once the dialog has ended, so the pen outlives every draw that uses
    // it.
    DialogBoxParam(app.instance, MAKEINTRESOURCE(DIALOG_REPORT), owner, ANALYSEPROC, pen.value);
    DeleteObject(pen);
}
