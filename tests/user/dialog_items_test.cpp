// The controls of a dialog by id: texts, numbers, check states, radio groups, and the tab and
// group order functions on their own.
#include "dialog_test_support.h"

namespace dialogtest {
namespace {

// Exercises the functions that address a dialog's controls by id, and the ones that compute tab
// and group order, by calling them directly. The fixture creates a fresh modeless dialog with no
// owner for each test, so no loop runs and no script is needed. The tests mostly write through one
// function and read back through another, so what they check is the state of the controls.
// WS_GROUP splits the template into the three radio buttons, the check box alone, and Ok, and the
// order test relies on that split.
const DialogItemTemplate kItems[] = {
    dlg::LText("", 401, 4, 4, 60, 8),
    dlg::AutoRadioButton("&Normal", 201, 4, 14, 50, 10, WS_GROUP | WS_TABSTOP),
    dlg::AutoRadioButton("&Icon", 202, 4, 24, 50, 10),
    dlg::AutoRadioButton("&Maximized", 203, 4, 34, 50, 10),
    dlg::CheckBox("Minimize &ZAN", 151, 4, 44, 60, 10, WS_GROUP),
    dlg::DefPushButton("&Ok", IDOK, 4, 60, 40, 14, WS_GROUP),
};
const DialogTemplate kStart{WS_POPUP | WS_CAPTION | DS_CENTER, 0, 0, 100, 80, "Start Programs", kItems};

class DialogItems : public DialogTest {
protected:
    HWND dialog;
    void SetUp() override {
        DialogTest::SetUp();
        dialog = CreateDialogIndirect(HINSTANCE(), &kStart, HWND(), testDialogProc);
        // A fatal failure in SetUp keeps the test body from running with a null dialog.
        ASSERT_TRUE(dialog);
    }
};

TEST_F(DialogItems, ItemsAreFoundByIdAndTextsGoBothWays) {
    HWND ok = GetDlgItem(dialog, IDOK);
    ASSERT_TRUE(ok);
    EXPECT_EQ(GetDlgCtrlID(ok), IDOK);
    EXPECT_EQ(GetDlgCtrlID(dialog), 0) << "a top-level window has no control id";
    EXPECT_FALSE(GetDlgItem(dialog, 999));
    SetDlgItemText(dialog, 401, "c:\\windows");
    char buffer[8];
    // Of the 10 characters of the path, 7 fit beside the terminating null.
    EXPECT_EQ(GetDlgItemText(dialog, 401, buffer, sizeof buffer), 7) << "cut to the buffer";
    EXPECT_STREQ(buffer, "c:\\wind");
    EXPECT_EQ(GetDlgItemText(dialog, 999, buffer, sizeof buffer), 0);
    EXPECT_STREQ(buffer, "");
    EXPECT_EQ(SendDlgItemMessage(dialog, 151, BM_GETCHECK, 0, 0), 0);
    EXPECT_EQ(SendDlgItemMessage(dialog, 999, BM_GETCHECK, 0, 0), 0);
}

TEST_F(DialogItems, NumbersAreReadAndWrittenAsWindows3Does) {
    struct Case {
        const char* text;
        BOOL isSigned;
        BOOL translated;
        int value;
    };
    // The number must fit 16 bits: 0 to 65535 unsigned, -32768 to 32767 signed. Spaces around it
    // are accepted, but one between digits, a letter or no digit at all fails with 0, and so does
    // the twelve-digit text instead of wrapping.
    const Case cases[] = {
        {"42", FALSE, TRUE, 42},           {"  42  ", FALSE, TRUE, 42},
        {"-17", TRUE, TRUE, -17},          {"-17", FALSE, FALSE, 0},
        {"65535", FALSE, TRUE, 65535},     {"65536", FALSE, FALSE, 0},
        {"32767", TRUE, TRUE, 32767},      {"32768", TRUE, FALSE, 0},
        {"-32768", TRUE, TRUE, -32768},    {"", FALSE, FALSE, 0},
        {"12a", FALSE, FALSE, 0},          {"1 2", FALSE, FALSE, 0},
        {"999999999999", FALSE, FALSE, 0},
    };
    for (const Case& c : cases) {
        SetDlgItemText(dialog, 401, c.text);
        // Neither TRUE nor FALSE, so a call that left the flag unwritten would show.
        BOOL translated = -1;
        UINT v = GetDlgItemInt(dialog, 401, &translated, c.isSigned);
        EXPECT_EQ(translated, c.translated) << "\"" << c.text << "\"";
        EXPECT_EQ(static_cast<int>(v), c.value) << "\"" << c.text << "\"";
    }
    EXPECT_EQ(GetDlgItemInt(dialog, 401, nullptr, FALSE), 0u) << "a null flag is allowed";
    char buffer[16];
    SetDlgItemInt(dialog, 401, static_cast<UINT>(-5), TRUE);
    GetDlgItemText(dialog, 401, buffer, sizeof buffer);
    EXPECT_STREQ(buffer, "-5");
    SetDlgItemInt(dialog, 401, 65535, FALSE);
    GetDlgItemText(dialog, 401, buffer, sizeof buffer);
    EXPECT_STREQ(buffer, "65535");
}

TEST_F(DialogItems, CheckRadioButtonChecksOneOfTheRangeAndDlgButtonsReadBack) {
    CheckRadioButton(dialog, 201, 203, 202);
    EXPECT_EQ(IsDlgButtonChecked(dialog, 201), 0u);
    EXPECT_EQ(IsDlgButtonChecked(dialog, 202), 1u);
    // Names 203 while 202 is checked, so the call has to clear the old button as well.
    CheckRadioButton(dialog, 201, 203, 203);
    EXPECT_EQ(IsDlgButtonChecked(dialog, 202), 0u);
    EXPECT_EQ(IsDlgButtonChecked(dialog, 203), 1u);
    CheckDlgButton(dialog, 151, BST_CHECKED);
    EXPECT_EQ(IsDlgButtonChecked(dialog, 151), 1u);
    CheckDlgButton(dialog, 151, BST_UNCHECKED);
    EXPECT_EQ(IsDlgButtonChecked(dialog, 151), 0u);
}

TEST_F(DialogItems, TabAndGroupOrderWithoutInput) {
    auto id = [](HWND h) { return GetDlgCtrlID(h); };
    HWND normal = GetDlgItem(dialog, 201), icon = GetDlgItem(dialog, 202), maxi = GetDlgItem(dialog, 203);
    // With no starting control the search gives the first tab stop forwards and the last one
    // backwards.
    EXPECT_EQ(id(GetNextDlgTabItem(dialog, HWND(), FALSE)), 201);
    EXPECT_EQ(id(GetNextDlgTabItem(dialog, HWND(), TRUE)), IDOK);
    EXPECT_EQ(id(GetNextDlgTabItem(dialog, normal, FALSE)), 151) << "the other radio buttons have no tab stop";
    EXPECT_EQ(id(GetNextDlgTabItem(dialog, normal, TRUE)), IDOK) << "wraps";
    EXPECT_EQ(GetNextDlgGroupItem(dialog, normal, FALSE), icon);
    EXPECT_EQ(GetNextDlgGroupItem(dialog, normal, TRUE), maxi);
    EXPECT_EQ(GetNextDlgGroupItem(dialog, maxi, FALSE), normal);
    ShowWindow(icon, SW_HIDE);
    EXPECT_EQ(GetNextDlgGroupItem(dialog, normal, FALSE), maxi) << "hidden ones are skipped";
    HWND box = GetDlgItem(dialog, 151);
    EXPECT_EQ(GetNextDlgGroupItem(dialog, box, FALSE), box) << "alone in its group";
    // These three are the stops the walk above visited; with them disabled the search must end
    // with null instead of circling.
    for (int off : {IDOK, 151, 201}) EnableWindow(GetDlgItem(dialog, off), FALSE);
    EXPECT_FALSE(GetNextDlgTabItem(dialog, HWND(), FALSE)) << "no tab stop takes the keyboard";
}

}  // namespace
}  // namespace dialogtest
