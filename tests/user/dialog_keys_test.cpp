// The keyboard interface of dialogs, driven by scripted keys inside the dialog's own loop: Tab
// order, arrows in groups, Enter and Esc, access letters with and without Alt, the default push
// button following the focus, and hidden or disabled controls skipped.
#include "dialog_test_support.h"

namespace dialogtest {
namespace {

// Plays scripted keys into modal dialogs and checks which control ends up focused and which
// commands are sent. A test puts its preparation into atInit, queues a script mixing keys with
// named checks, and calls run(), or DialogBoxIndirect with a template of its own. The fixture's
// handler stores the dialog's handle and runs atInit during WM_INITDIALOG, then collects commands;
// only Cancel ends the dialog, so the scripts finish with Esc. focusTrail and the recorded
// commands are compared after the loop has returned.
const DialogItemTemplate kItems[] = {
    dlg::LText("&Name:", 401, 4, 4, 30, 8),
    dlg::Control(nullptr, 101, "TestEdit", WS_TABSTOP | WS_BORDER, 40, 4, 80, 12),
    dlg::AutoCheckBox("&Box", 151, 4, 20, 60, 10, WS_GROUP),
    dlg::AutoRadioButton("&One", 201, 4, 34, 50, 10, WS_GROUP | WS_TABSTOP),
    dlg::AutoRadioButton("&Two", 202, 4, 44, 50, 10),
    dlg::AutoRadioButton("Th&ree", 203, 4, 54, 50, 10),
    dlg::RadioButton("&Four", 204, 60, 34, 50, 10, WS_GROUP | WS_TABSTOP),
    dlg::RadioButton("F&ive", 205, 60, 44, 50, 10),
    dlg::DefPushButton("&Ok", IDOK, 4, 70, 40, 14, WS_GROUP),
    dlg::PushButton("&Cancel", IDCANCEL, 50, 70, 40, 14),
    dlg::PushButton("&Help", 129, 96, 70, 40, 14),
};
const DialogTemplate kKeys{
    WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_CENTER, 0, 0, 150, 90, "Keys", kItems};

class DialogKeys : public DialogTest {
protected:
    HWND frame;
    HWND dialog;
    std::vector<int> focusTrail;  // control ids, one per "check f"
    // Run in order during WM_INITDIALOG, before the dialog manager settles the focus, so they may
    // hide, disable or check controls first.
    std::vector<std::function<void(HWND)>> atInit;

    void SetUp() override {
        DialogTest::SetUp();
        frame = topLevel("Frame", 0, 0, 640, 480);
        checks["f"] = [this] { focusTrail.push_back(GetDlgCtrlID(GetFocus())); };
        // Commands are recorded; only Cancel ends the dialog.
        record().handler = [this](HWND h, UINT m, WPARAM w, LPARAM l) -> std::optional<BOOL> {
            if (m == WM_INITDIALOG) {
                // DialogBoxIndirect gives back a result, not a handle, so this is where the checks
                // get theirs.
                dialog = h;
                for (auto& f : atInit) f(h);
                return std::nullopt;
            }
            if (m != WM_COMMAND) return std::nullopt;
            record().commands.push_back(static_cast<WORD>(w));
            record().commandParams.push_back(l);
            if (w == IDCANCEL) EndDialog(h, IDCANCEL);
            return TRUE;
        };
    }
    HWND item(int id) { return GetDlgItem(dialog, id); }
    // initResult has to be FALSE, or the manager would override the focus set here with the first
    // tab stop.
    void focusAtStart(int id) {
        record().initResult = FALSE;
        atInit.push_back([id](HWND h) { SetFocus(GetDlgItem(h, id)); });
    }
    int run() { return DialogBoxIndirect(HINSTANCE(), &kKeys, frame, testDialogProc); }
    // Drops the closing command only when it really is the last: {202, 201, 202, IDCANCEL} gives
    // {202, 201, 202}. It works on a copy, so the record keeps all of them.
    std::vector<WORD> commandsBefore(WORD last) {
        std::vector<WORD> c = record().commands;
        if (!c.empty() && c.back() == last) c.pop_back();
        return c;
    }
};

TEST_F(DialogKeys, TabAndShiftTabVisitTabStopsInOrderSkippingHiddenAndDisabledOnes) {
    atInit.push_back([](HWND h) {
        ShowWindow(GetDlgItem(h, 204), SW_HIDE);
        EnableWindow(GetDlgItem(h, IDCANCEL), FALSE);
    });
    script("check f\n" + std::string("key TAB\ncheck f\n") +
           "key TAB\ncheck f\nkey TAB\ncheck f\nkey TAB\ncheck f\n"
           "key TAB\ncheck f\nkey shift+TAB\ncheck f\nkey shift+TAB\ncheck f\ncheck enable\nkey ESCAPE\n");
    // Esc is refused while Cancel is disabled, so the script needs this before its last key or the
    // dialog would not end. Checks are looked up while the script plays, so adding one after
    // script() but before run() is enough.
    checks["enable"] = [this] { EnableWindow(item(IDCANCEL), TRUE); };
    EXPECT_EQ(run(), IDCANCEL);
    // Starting from the edit, five Tabs pass over 204 and Cancel and wrap from Help to the edit;
    // two Shift+Tabs go back over the same gap to Ok.
    EXPECT_EQ(focusTrail, (std::vector<int>{101, 151, 201, IDOK, 129, 101, 129, IDOK}));
}

TEST_F(DialogKeys, TabIntoARadioGroupLandsOnItsCheckedButton) {
    atInit.push_back([](HWND h) { CheckRadioButton(h, 201, 203, 203); });
    // The first Tab goes from the edit to the check box, the second into the group, where the
    // template's tab stop is 201 but 203 is checked.
    script("key TAB\nkey TAB\ncheck f\nkey ESCAPE\n");
    run();
    EXPECT_EQ(focusTrail, std::vector<int>{203});
}

TEST_F(DialogKeys, ArrowsMoveInsideTheGroupAndClickRadioButtons) {
    focusAtStart(201);
    atInit.push_back([](HWND h) {
        CheckRadioButton(h, 201, 203, 201);
        EnableWindow(GetDlgItem(h, 203), FALSE);
    });
    std::vector<std::vector<UINT>> checked;
    HWND two;
    checks["radios"] = [&] {
        two = item(202);
        checked.push_back(
            {IsDlgButtonChecked(dialog, 201), IsDlgButtonChecked(dialog, 202), IsDlgButtonChecked(dialog, 203)});
    };
    // Down: 201 -> 202; down again wraps past the disabled 203 to 201; up wraps back to 202.
    script(
        "key DOWN\ncheck f\ncheck radios\nkey DOWN\ncheck f\ncheck radios\nkey UP\ncheck f\ncheck radios\n"
        "key ESCAPE\n");
    run();
    EXPECT_EQ(focusTrail, (std::vector<int>{202, 201, 202}));
    EXPECT_EQ(checked, (std::vector<std::vector<UINT>>{{0, 1, 0}, {1, 0, 0}, {0, 1, 0}}));
    // Each arrow sends a command as a click would, with the notification code in the high word of
    // lParam and the control's handle in the low one.
    EXPECT_EQ(commandsBefore(IDCANCEL), (std::vector<WORD>{202, 201, 202}));
    EXPECT_EQ(HIWORD(record().commandParams[0]), BN_CLICKED);
    EXPECT_EQ(LOWORD(record().commandParams[0]), two.value);
}

TEST_F(DialogKeys, ArrowsOntoAPlainRadioButtonOnlyNotify) {
    focusAtStart(204);
    script("key RIGHT\ncheck f\nkey ESCAPE\n");
    run();
    EXPECT_EQ(focusTrail, std::vector<int>{205});
    EXPECT_EQ(commandsBefore(IDCANCEL), std::vector<WORD>{205});
    EXPECT_EQ(IsDlgButtonChecked(dialog, 205), 0u) << "the procedure checks a plain radio button itself";
}

TEST_F(DialogKeys, ArrowsGoToAControlThatWantsThemOrStayInAOneControlGroup) {
    focusAtStart(101);
    // The edit keeps the first Down for itself; on 151 the next control opens a new group, so the
    // second Down finds nowhere to go.
    script("key DOWN\ncheck f\ncheck box\nkey DOWN\ncheck f\nkey ESCAPE\n");
    checks["box"] = [this] { SetFocus(item(151)); };
    run();
    EXPECT_EQ(focusTrail, (std::vector<int>{101, 151}));
    EXPECT_TRUE(commandsBefore(IDCANCEL).empty());
}

TEST_F(DialogKeys, EnterPressesTheFocusedPushButtonOrTheDefaultOne) {
    focusAtStart(101);
    std::vector<int> defaults;  // the id drawn as default, per check
    checks["d"] = [&] {
        for (int id : {IDOK, IDCANCEL, 129})
            if ((styleOf(item(id)) & 0x0F) == BS_DEFPUSHBUTTON) defaults.push_back(id);
    };
    checks["help"] = [this] { SendMessage(dialog, WM_NEXTDLGCTL, item(129).value, TRUE); };
    checks["edit"] = [this] { SendMessage(dialog, WM_NEXTDLGCTL, item(101).value, TRUE); };
    // Changes the default button while the focus is in the edit, so the next Enter must go to 129
    // without Help having the focus.
    checks["setdef"] = [this] { SendMessage(dialog, DM_SETDEFID, 129, 0); };
    checks["disable"] = [this] { EnableWindow(item(129), FALSE); };
    size_t beeps = 0;
    checks["beeps"] = [&] { beeps = display().beeps().size(); };
    // Enter in the edit: the default Ok. On Help: Help, drawn as the default meanwhile. Back in
    // the edit after DM_SETDEFID: Help again. A disabled default button only beeps.
    script(
        "key RETURN\ncheck d\ncheck help\ncheck d\nkey RETURN\ncheck edit\ncheck d\ncheck setdef\ncheck d\n"
        "key RETURN\ncheck disable\ncheck beeps\nkey RETURN\nkey ESCAPE\n");
    run();
    // Four Enters but three commands: Ok as the default, Help by focus, Help by DM_SETDEFID, and
    // none for the disabled button.
    EXPECT_EQ(commandsBefore(IDCANCEL), (std::vector<WORD>{IDOK, 129, 129}));
    EXPECT_EQ(defaults, (std::vector<int>{IDOK, 129, IDOK, 129}));
    EXPECT_GT(display().beeps().size(), beeps);
    EXPECT_EQ(LOWORD(SendMessage(dialog, DM_GETDEFID, 0, 0)), 0) << "the dialog is gone";
}

TEST_F(DialogKeys, EnterWithoutADefaultButtonIsOk) {
    // No control here has the id IDOK or IDCANCEL, yet Enter and Esc still send those commands.
    const DialogItemTemplate plain[] = {dlg::PushButton("&Go", 300, 4, 4, 40, 14),
                                        dlg::Control(nullptr, 101, "TestEdit", WS_TABSTOP, 4, 20, 40, 12)};
    DialogTemplate t{WS_POPUP | WS_CAPTION | DS_CENTER, 0, 0, 60, 40, "Plain", plain};
    focusAtStart(101);
    script("key RETURN\nkey ESCAPE\n");
    DialogBoxIndirect(HINSTANCE(), &t, frame, testDialogProc);
    EXPECT_EQ(commandsBefore(IDCANCEL), std::vector<WORD>{IDOK});
    EXPECT_EQ(SendMessage(dialog, DM_GETDEFID, 0, 0), 0);
}

TEST_F(DialogKeys, TheDefaultLookFollowsTheFocusAmongPushButtons) {
    std::vector<std::string> looks;
    checks["look"] = [&] {
        std::string l;
        // One letter each for Ok, Cancel and Help, so "-D-" means that Cancel alone looks like the
        // default.
        for (int id : {IDOK, IDCANCEL, 129}) l += (styleOf(item(id)) & 0x0F) == BS_DEFPUSHBUTTON ? 'D' : '-';
        looks.push_back(l);
    };
    // Tab: 151, 201, 204, Ok, Cancel, Help, the edit; a click on Help moves it too.
    std::string s = "check look\n";
    // Seven tab stops make a full circle back to the edit, where the look returns to Ok.
    for (int i = 0; i < 7; ++i) s += "key TAB\ncheck look\n";
    script(s + "check click\ncheck look\nkey ESCAPE\n");
    checks["click"] = [&] { clickOn(item(129)); };
    run();
    EXPECT_EQ(looks, (std::vector<std::string>{"D--", "D--", "D--", "D--", "D--", "-D-", "--D", "D--", "--D"}));
    EXPECT_EQ(record().commands, (std::vector<WORD>{129, IDCANCEL}));
}

TEST_F(DialogKeys, AccessLettersWithAndWithoutAlt) {
    struct Case {
        int focus;
        const char* keys;
        std::vector<WORD> commands;
        int focusAfter;
        const char* what;
    };
    const Case cases[] = {
        {IDOK, "key b\n", {151}, 151, "a letter on a button clicks the check box"},
        {101, "key b\n", {}, 101, "the edit wants the letter"},
        {101, "key alt+b\n", {151}, 151, "Alt reaches past the edit"},
        {IDOK, "key alt+n\n", {}, 101, "a label's letter focuses the control after it"},
        {101, "key alt+h\n", {129}, 129, "a push button's letter presses it"},
        {101, "key alt+r\n", {203}, 203, "a radio button's letter checks it"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one fixture, so what the previous dialog left behind is cleared first;
        // otherwise its focus lambda would run again and its commands and trail would be counted
        // here.
        record().commands.clear();
        editRecord() = EditRecord{};
        atInit.clear();
        focusTrail.clear();
        focusAtStart(c.focus);
        script(std::string(c.keys) + "check f\nkey ESCAPE\n");
        run();
        EXPECT_EQ(commandsBefore(IDCANCEL), c.commands);
        EXPECT_EQ(focusTrail, std::vector<int>{c.focusAfter});
        if (c.focusAfter == 101 && c.focus != 101) {
            EXPECT_EQ(editRecord().setSel.size(), 1u) << "its text is selected";
        }
        // Only the plain b typed into the edit meets this condition: no command was sent, so the
        // letter has to have arrived as text.
        if (c.focus == 101 && c.commands.empty()) {
            EXPECT_EQ(editRecord().typed, "b");
        }
    }
}

TEST_F(DialogKeys, LettersOfHiddenOrDisabledControlsAndUnknownLettersOnlyBeep) {
    focusAtStart(IDOK);
    atInit.push_back([](HWND h) {
        EnableWindow(GetDlgItem(h, 151), FALSE);
        ShowWindow(GetDlgItem(h, 129), SW_HIDE);
    });
    size_t beeps = display().beeps().size();
    script("key b\nkey h\nkey q\ncheck f\nkey ESCAPE\n");
    run();
    EXPECT_EQ(commandsBefore(IDCANCEL), std::vector<WORD>{});
    EXPECT_EQ(focusTrail, std::vector<int>{IDOK});
    // One beep per letter: b belongs to a disabled control, h to a hidden one and q to none.
    EXPECT_EQ(display().beeps().size() - beeps, 3u);
}

TEST_F(DialogKeys, NextDlgCtlMovesTheFocusByDirectionOrHandle) {
    focusAtStart(151);
    // With lParam 0, wParam 0 asks for the next tab stop and a nonzero value for the previous one.
    // From 151 the script goes to 201, back to 151 and on to 101.
    checks["next"] = [this] { SendMessage(dialog, WM_NEXTDLGCTL, 0, 0); };
    checks["prev"] = [this] { SendMessage(dialog, WM_NEXTDLGCTL, 1, 0); };
    checks["help"] = [this] { SendMessage(dialog, WM_NEXTDLGCTL, item(129).value, TRUE); };
    script("check next\ncheck f\ncheck prev\ncheck prev\ncheck f\ncheck help\ncheck f\nkey ESCAPE\n");
    run();
    EXPECT_EQ(focusTrail, (std::vector<int>{201, 101, 129}));
    EXPECT_EQ(editRecord().setSel.size(), 1u);
}

}  // namespace
}  // namespace dialogtest

namespace dialogtest {
namespace {

// Controls that ask for Tab, or for every key, through WM_GETDLGCODE; they record the keys.
std::vector<std::pair<int, WPARAM>>& keysSeen() {
    // A function-local static, because window procedures are plain functions with no test object
    // to store into.
    static std::vector<std::pair<int, WPARAM>> k;
    return k;
}
// Answers WM_GETDLGCODE with the code given by the wrapper, since a WNDPROC has no room for a
// fifth parameter. Keys are noted and still passed to DefWindowProc.
LRESULT wantingProc(HWND h, UINT m, WPARAM w, LPARAM l, LRESULT code) {
    if (m == WM_GETDLGCODE) return code;
    if (m == WM_KEYDOWN) keysSeen().push_back({GetDlgCtrlID(h), w});
    return DefWindowProc(h, m, w, l);
}
LRESULT wantTabProc(HWND h, UINT m, WPARAM w, LPARAM l) { return wantingProc(h, m, w, l, DLGC_WANTTAB); }
LRESULT wantAllProc(HWND h, UINT m, WPARAM w, LPARAM l) { return wantingProc(h, m, w, l, DLGC_WANTALLKEYS); }

TEST_F(DialogKeys, ControlsKeepTheKeysTheyAskFor) {
    for (auto [name, proc] : {std::pair<const char*, WNDPROC>{"WantTab", wantTabProc}, {"WantAll", wantAllProc}}) {
        WNDCLASS wc;
        wc.lpfnWndProc = proc;
        wc.lpszClassName = name;
        RegisterClass(&wc);
    }
    const DialogItemTemplate items[] = {
        dlg::Control(nullptr, 501, "WantTab", WS_TABSTOP, 4, 4, 40, 12),
        dlg::Control(nullptr, 502, "WantAll", WS_TABSTOP, 4, 20, 40, 12),
        dlg::DefPushButton("&Ok", IDOK, 4, 40, 40, 14),
        dlg::PushButton("&Cancel", IDCANCEL, 50, 40, 40, 14),
    };
    DialogTemplate t{WS_POPUP | WS_CAPTION | DS_CENTER, 0, 0, 100, 60, "Wants", items};
    checks["all"] = [this] { SetFocus(item(502)); };
    // Esc pressed in 502 goes to that control and closes nothing, so the focus has to leave it
    // before the script can end the dialog.
    checks["ok"] = [this] { SetFocus(item(IDOK)); };
    // 501 takes Tab but not Enter; 502 takes Tab, Enter and Esc.
    script("key TAB\ncheck f\nkey RETURN\ncheck all\nkey TAB\nkey RETURN\nkey ESCAPE\ncheck f\ncheck ok\nkey ESCAPE\n");
    DialogBoxIndirect(HINSTANCE(), &t, frame, testDialogProc);
    EXPECT_EQ(keysSeen(),
              (std::vector<std::pair<int, WPARAM>>{{501, VK_TAB}, {502, VK_TAB}, {502, VK_RETURN}, {502, VK_ESCAPE}}));
    EXPECT_EQ(focusTrail, (std::vector<int>{501, 502}));
    // The single IDOK comes from Enter in 501, which the control did not ask for; Enter and Esc in
    // 502 add nothing.
    EXPECT_EQ(record().commands, (std::vector<WORD>{IDOK, IDCANCEL}));
}

}  // namespace
}  // namespace dialogtest

namespace dialogtest {
namespace {

TEST_F(DialogKeys, TabIntoARealEditSelectsAllItsTextAndItTakesLetters) {
    const DialogItemTemplate items[] = {
        dlg::LText("&to:", 402, 4, 4, 20, 8),
        dlg::EditText(101, 30, 4, 80, 12),
        dlg::DefPushButton("&Ok", IDOK, 4, 24, 40, 14),
        dlg::PushButton("&Cancel", IDCANCEL, 50, 24, 40, 14),
    };
    DialogTemplate t{WS_POPUP | WS_CAPTION | DS_CENTER, 0, 0, 120, 44, "Target", items};
    focusAtStart(IDOK);
    // Eight characters, so selecting everything must report 0 to 8.
    atInit.push_back([](HWND h) { SetDlgItemText(h, 101, "c:\\work\\"); });
    std::vector<DWORD> selections;
    // EM_GETSEL returns the start in the low word and the end in the high word.
    checks["sel"] = [&] { selections.push_back(static_cast<DWORD>(SendMessage(item(101), EM_GETSEL, 0, 0))); };
    checks["text"] = [&] {
        char text[32];
        GetDlgItemText(dialog, 101, text, sizeof text);
        EXPECT_STREQ(text, "to");
    };
    // Shift+Tab from Ok reaches the edit; typing replaces the selected text, "t" included.
    script(
        "key shift+TAB\ncheck f\ncheck sel\ntype to\ncheck text\nkey TAB\nkey alt+t\ncheck f\ncheck sel\nkey ESCAPE\n");
    DialogBoxIndirect(HINSTANCE(), &t, frame, testDialogProc);
    EXPECT_EQ(focusTrail, (std::vector<int>{101, 101}));
    // After typing, the text is just two characters long; Tab leaves the edit and Alt+t, the
    // label's letter, comes back and selects them again, 0 to 2.
    EXPECT_EQ(selections, (std::vector<DWORD>{static_cast<DWORD>(MAKELONG(0, 8)), static_cast<DWORD>(MAKELONG(0, 2))}));
}

}  // namespace
}  // namespace dialogtest
