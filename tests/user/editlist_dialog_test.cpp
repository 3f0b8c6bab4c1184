// An edit field and a list box inside a real dialog: the dialog manager's keys and the
// controls' WM_GETDLGCODE answers together (Tab selects the edit's text, arrows and letters stay
// with the control that has the focus), and notifications reaching the dialog procedure.
#include "dialog_test_support.h"

namespace dialogtest {
namespace {

const DialogItemTemplate kItems[] = {
    dlg::LText("&Name:", 401, 4, 4, 30, 8),
    dlg::EditText(101, 40, 4, 80, 12, ES_AUTOHSCROLL | ES_LOWERCASE),
    dlg::ListBox(301, 4, 20, 116, 40, LBS_SORT | WS_TABSTOP),
    dlg::DefPushButton("&Ok", IDOK, 4, 66, 40, 14),
    dlg::PushButton("&Cancel", IDCANCEL, 50, 66, 40, 14),
};
const DialogTemplate kDialog{
    WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_CENTER, 0, 0, 130, 84, "Controls", kItems};

class ControlsInADialog : public DialogTest {
protected:
    HWND dialog;
    HWND edit() const { return GetDlgItem(dialog, 101); }
    HWND list() const { return GetDlgItem(dialog, 301); }
    std::pair<int, int> editSel() const {
        DWORD s = static_cast<DWORD>(SendMessage(edit(), EM_GETSEL, 0, 0));
        return {LOWORD(s), HIWORD(s)};
    }
    int notes(int id, WORD code) const {
        int n = 0;
        const ProcRecord& r = record();
        for (size_t i = 0; i < r.commands.size(); ++i) n += r.commands[i] == id && HIWORD(r.commandParams[i]) == code;
        return n;
    }
};

TEST_F(ControlsInADialog, KeysReachTheControlsThatWantThem) {
    HWND frame = topLevel("Frame", 0, 0, 640, 480);
    record().handler = [this](HWND h, UINT m, WPARAM, LPARAM) -> std::optional<BOOL> {
        if (m != WM_INITDIALOG) return std::nullopt;
        dialog = h;
        SetDlgItemText(h, 101, "Alpha");
        for (const char* s : {"cherry", "apple", "banana"})
            SendDlgItemMessage(h, 301, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(s));
        return std::nullopt;
    };
    std::string text;
    char buffer[64];
    checks["start"] = [&] {
        EXPECT_EQ(GetFocus(), edit());
        GetWindowText(edit(), buffer, sizeof buffer);
        EXPECT_STREQ(buffer, "alpha");               // the field's lower-case style
        EXPECT_EQ(editSel(), std::make_pair(0, 5));  // the first focus selects the text
    };
    checks["typed"] = [&] {
        GetWindowText(edit(), buffer, sizeof buffer);
        EXPECT_STREQ(buffer, "work");
    };
    checks["list"] = [&] {
        EXPECT_EQ(GetFocus(), list());
        EXPECT_EQ(SendMessage(list(), LB_GETCURSEL, 0, 0), 0);  // Down stayed with the list
    };
    checks["letter"] = [&] {
        EXPECT_EQ(SendMessage(list(), LB_GETCURSEL, 0, 0), 2);  // "c" is cherry, not &Cancel
        EXPECT_EQ(notes(301, LBN_SELCHANGE), 2);
    };
    checks["back"] = [&] {
        EXPECT_EQ(GetFocus(), edit());
        EXPECT_EQ(editSel(), std::make_pair(0, 4));  // Tab selects everything
    };
    checks["left"] = [&] {
        EXPECT_EQ(GetFocus(), edit());
        EXPECT_EQ(editSel(), std::make_pair(0, 0));
    };
    script(
        "check start\n"
        "type Work\n"
        "check typed\n"
        "key TAB\n"
        "key DOWN\n"
        "check list\n"
        "type c\n"
        "check letter\n"
        "key shift+TAB\n"
        "check back\n"
        "key LEFT\n"
        "check left\n"
        "key ESCAPE\n");
    EXPECT_EQ(DialogBoxIndirect(HINSTANCE(), &kDialog, frame, testDialogProc), IDCANCEL);
    EXPECT_EQ(checksRun, (std::vector<std::string>{"start", "typed", "list", "letter", "back", "left"}));
    EXPECT_EQ(notes(101, EN_CHANGE), 5);  // SetDlgItemText and four typed characters
    EXPECT_EQ(notes(101, EN_SETFOCUS), 2);
    EXPECT_EQ(notes(301, LBN_SETFOCUS), 1);
    EXPECT_EQ(notes(301, LBN_KILLFOCUS), 1);
}

}  // namespace
}  // namespace dialogtest
