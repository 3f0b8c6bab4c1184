// The demo's dialog (F2 in a text window): check boxes in a group box, automatic radio buttons, a
// label with an edit field, an icon, push buttons, and a message box whose answer the dialog
// shows. The keyboard works as in any Windows 3.1 dialog: Tab, arrows, Enter, Esc, access letters.
#include <string>

#include "platform/win16.h"

namespace {

constexpr int kAnswer = 410;
constexpr int kAsk = 130;

const DialogItemTemplate kItems[] = {
    dlg::Icon(IDI_ASTERISK, 400, 8, 6),
    dlg::LText("Choose what the panels show; the message box's answer appears below.", 401, 34, 5, 150, 24),
    dlg::LText("&Filter:", 402, 8, 32, 26, 8),
    dlg::EditText(101, 36, 30, 80, 12),
    dlg::GroupBox("Info", 300, 8, 48, 86, 62),
    dlg::AutoCheckBox("File&size", 151, 14, 60, 70, 10, WS_GROUP),
    dlg::AutoCheckBox("&Date && Time", 152, 14, 72, 70, 10),
    dlg::AutoCheckBox("F&lags", 153, 14, 84, 70, 10),
    dlg::AutoCheckBox("S&ymbols", 154, 14, 96, 70, 10),
    dlg::GroupBox("Sort by", 301, 100, 48, 86, 50),
    dlg::AutoRadioButton("&Name", 201, 106, 60, 70, 10, WS_GROUP | WS_TABSTOP),
    dlg::AutoRadioButton("&Extension", 202, 106, 72, 70, 10),
    dlg::AutoRadioButton("Si&ze", 203, 106, 84, 70, 10),
    dlg::LText("", kAnswer, 100, 100, 86, 10),
    dlg::DefPushButton("&Ok", IDOK, 196, 30, 52, 14, WS_GROUP),
    dlg::PushButton("&Cancel", IDCANCEL, 196, 48, 52, 14),
    dlg::PushButton("&Message...", kAsk, 196, 66, 52, 14),
};
const DialogTemplate kDemo{
    WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_CENTER, 0, 0, 256, 116, "Display Options", kItems};

BOOL onInitDialog(HWND dialog) {
    CheckDlgButton(dialog, 151, BST_CHECKED);
    CheckDlgButton(dialog, 152, BST_CHECKED);
    CheckRadioButton(dialog, 201, 203, 201);
    SetDlgItemText(dialog, 101, "*.*");
    return TRUE;
}

void onAsk(HWND dialog) {
    int answer = MessageBox(dialog, "Show hidden and system files in every panel?", "ZAN demo",
                            MB_YESNOCANCEL | MB_ICONQUESTION);
    const char* text = answer == IDYES ? "Answer: Yes" : answer == IDNO ? "Answer: No" : "Answer: Cancel";
    SetDlgItemText(dialog, kAnswer, text);
}

BOOL demoDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
    case WM_INITDIALOG: return onInitDialog(dialog);
    case WM_COMMAND:
        switch (wParam) {
        case IDOK:
        case IDCANCEL: EndDialog(dialog, static_cast<int>(wParam)); return TRUE;
        case kAsk: onAsk(dialog); return TRUE;
        default: return FALSE;
        }
    default: return FALSE;
    }
}

}  // namespace

// Runs the dialog over `owner`.
void showDemoDialog(HWND owner) { DialogBoxIndirect(HINSTANCE(), &kDemo, owner, demoDialogProc); }
