// Dialogs from templates: dialog units, placement, modal loops and their owner, WM_INITDIALOG,
// EndDialog, Close, failures, and the focus a dialog keeps across activation.
#include "dialog_test_support.h"

#include <cstdlib>
#include <set>

namespace dialogtest {
namespace {

// Opens dialogs from resource and in-memory templates and compares their geometry, focus, colours
// and results with values worked out from the template. A modal call does not return until its
// dialog ends, so the modal tests register lambdas in checks, queue a script that names them
// between key presses, and then call DialogBox; those assertions run inside the dialog's own loop.
// testDialogProc serves the dialogs and shares record() with the tests, which can install a
// handler there. After the call a test looks at the result, the owner and the recorded state.
const DialogItemTemplate kTargetItems[] = {
    dlg::LText("&to:", 402, 4, 8, 20, 8),
    dlg::Control(nullptr, 101, "TestEdit", WS_TABSTOP | WS_BORDER, 30, 6, 60, 12),
    dlg::DefPushButton("&Ok", IDOK, 10, 30, 40, 14),
    dlg::PushButton("&Cancel", IDCANCEL, 55, 30, 40, 14),
};
const DialogTemplate kTarget{
    WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, 10, 20, 100, 50, "Target", kTargetItems};

// Offers the tests an owner window and a module whose only dialog is kTarget under id 56.
class Dialogs : public DialogTest {
protected:
    HWND frame;
    HINSTANCE module;

    void SetUp() override {
        DialogTest::SetUp();
        static const ResourceEntry entries[] = {DialogResource(56, kTarget)};
        module = RegisterModule("DLGTEST", entries, 1);
        frame = topLevel("Frame", 50, 40, 400, 300);
    }
    void TearDown() override {
        UnregisterModule(module);
        DialogTest::TearDown();
    }
    // A horizontal dialog unit is a quarter of bx() and a vertical one an eighth of by(). Expected
    // values multiply before dividing: with a width of 7, 10 units give 10 * 7 / 4 = 17 pixels,
    // while 7 / 4 first would give 10.
    static int bx() { return LOWORD(GetDialogBaseUnits()); }
    static int by() { return HIWORD(GetDialogBaseUnits()); }
};

TEST_F(Dialogs, BaseUnitsAreTheSystemFontsAverageWidthAndHeight) {
    HDC ic = CreateIC("DISPLAY", nullptr, nullptr, nullptr);
    TEXTMETRIC tm;
    GetTextMetrics(ic, &tm);
    DeleteDC(ic);
    EXPECT_EQ(GetDialogBaseUnits(), static_cast<DWORD>(MAKELONG(tm.tmAveCharWidth, tm.tmHeight)));
    RECT r{4, 8, 10, 14};
    MapDialogRect(HWND(), &r);
    EXPECT_EQ(r, (RECT{4 * bx() / 4, 8 * by() / 8, 10 * bx() / 4, 14 * by() / 8}));
}

TEST_F(Dialogs, ModalDialogFromAResourceDisablesItsOwnerAndReturnsTheResult) {
    HWND dialog;
    checks["open"] = [&] {
        dialog = GetActiveWindow();
        ASSERT_NE(dialog, frame);
        EXPECT_EQ(GetWindow(dialog, GW_OWNER), frame);
        EXPECT_FALSE(IsWindowEnabled(frame));
        RECT client;
        GetClientRect(dialog, &client);
        EXPECT_EQ(client.right, 100 * bx() / 4);
        EXPECT_EQ(client.bottom, 50 * by() / 8);
        // The position is relative to the owner's client area.
        POINT origin{0, 0}, frameOrigin{0, 0};
        ClientToScreen(dialog, &origin);
        ClientToScreen(frame, &frameOrigin);
        EXPECT_EQ(origin.x - frameOrigin.x, 10 * bx() / 4);
        EXPECT_EQ(origin.y - frameOrigin.y, 20 * by() / 8);
        RECT label;
        GetWindowRect(GetDlgItem(dialog, 402), &label);
        EXPECT_EQ(label, (RECT{origin.x + 4 * bx() / 4, origin.y + 8 * by() / 8,
                               origin.x + 4 * bx() / 4 + 20 * bx() / 4, origin.y + by() + 8 * by() / 8}));
        std::ostringstream dump;
        dumpWindows(dump);
        EXPECT_NE(dump.str().find("text=\"Target\""), std::string::npos);
        EXPECT_NE(dump.str().find("template=56 defid=1"), std::string::npos);
    };
    script("check open\nkey RETURN\n");
    EXPECT_EQ(DialogBox(module, MAKEINTRESOURCE(56), frame, testDialogProc), IDOK);
    // Proves the lambda ran; without this its assertions could be skipped unnoticed.
    EXPECT_EQ(checksRun.size(), 1u);
    EXPECT_FALSE(IsWindow(dialog));
    EXPECT_TRUE(IsWindowEnabled(frame));
    EXPECT_EQ(GetActiveWindow(), frame);
    // A starvation is recorded when a loop waits and the script has nothing left, so an empty list
    // shows that Enter ended the dialog.
    EXPECT_TRUE(session.starvations().empty());
}

TEST_F(Dialogs, PlacementCentresOrKeepsThePositionOnTheScreen) {
    struct Case {
        DWORD style;
        int x, y;
        HWND owner;
        const char* expectation;
    };
    HWND none;
    const Case cases[] = {
        {DS_CENTER, 0, 0, frame, "centred over the owner"},
        {DS_CENTER, 0, 0, none, "centred on the screen"},
        {DS_ABSALIGN, 20, 40, frame, "at screen units"},
        {0, 1000, 1000, frame, "moved onto the screen"},
    };
    for (const Case& c : cases) {
        DialogTemplate t{WS_POPUP | WS_CAPTION | DS_MODALFRAME | c.style, c.x, c.y, 80, 40, "Placed", {}};
        HWND d = CreateDialogIndirect(HINSTANCE(), &t, c.owner, testDialogProc);
        ASSERT_TRUE(d) << c.expectation;
        RECT w, over;
        GetWindowRect(d, &w);
        POINT origin{0, 0};
        ClientToScreen(d, &origin);
        if (c.style & DS_CENTER) {
            if (c.owner) GetWindowRect(c.owner, &over);
            else over = RECT{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
            // Sums of opposite edges are twice the centre, which avoids halving. An odd leftover
            // cannot be split evenly: a 201-pixel window on a 640-pixel screen sits at 219 to 420,
            // sum 639 against 640, hence the tolerance of 1.
            EXPECT_LE(std::abs((w.left + w.right) - (over.left + over.right)), 1) << c.expectation;
            EXPECT_LE(std::abs((w.top + w.bottom) - (over.top + over.bottom)), 1) << c.expectation;
        } else if (c.style & DS_ABSALIGN) {
            EXPECT_EQ(origin.x, 20 * bx() / 4) << c.expectation;
            EXPECT_EQ(origin.y, 40 * by() / 8) << c.expectation;
        } else {
            EXPECT_EQ(w.right, GetSystemMetrics(SM_CXSCREEN)) << c.expectation;
            EXPECT_EQ(w.bottom, GetSystemMetrics(SM_CYSCREEN)) << c.expectation;
        }
        EXPECT_FALSE(IsWindowVisible(d)) << "no WS_VISIBLE: a modeless dialog stays hidden";
        DestroyWindow(d);
    }
}

TEST_F(Dialogs, MissingTemplatesAndClassesFailWithoutLeavingWindows) {
    const DialogItemTemplate bad[] = {dlg::Control("x", 5, "NoSuchClass", 0, 0, 0, 10, 10)};
    DialogTemplate t{WS_POPUP | WS_CAPTION, 0, 0, 50, 50, "Bad", bad};
    // Modal calls report a failed creation as -1, which differs from the 0 of a starved loop; the
    // modeless calls below return a null handle.
    EXPECT_EQ(DialogBox(module, MAKEINTRESOURCE(99), frame, testDialogProc), -1);
    EXPECT_EQ(DialogBoxIndirect(HINSTANCE(), &t, frame, testDialogProc), -1);
    EXPECT_FALSE(CreateDialog(module, MAKEINTRESOURCE(99), frame, testDialogProc));
    EXPECT_FALSE(CreateDialogIndirect(HINSTANCE(), &t, frame, testDialogProc));
    EXPECT_TRUE(IsWindowEnabled(frame));
    // An owned window lies above its owner, so a half-built dialog would turn up as the frame's
    // previous sibling.
    EXPECT_FALSE(GetWindow(frame, GW_HWNDPREV)) << "no dialog window is left above the frame";
    EXPECT_EQ(GetTopWindow(HWND()), frame);
}

TEST_F(Dialogs, InitDialogTrueFocusesTheFirstTabStopAndSelectsAnEditsText) {
    // TRUE from WM_INITDIALOG lets the dialog manager set the focus to the control it passed in
    // wParam, here the edit, since the label before it is no tab stop.
    record().initResult = TRUE;
    HWND edit;
    checks["focus"] = [&] {
        HWND dialog = GetActiveWindow();
        edit = GetDlgItem(dialog, 101);
        EXPECT_EQ(GetFocus(), edit);
        EXPECT_EQ(record().initFocusParam, edit);
        EXPECT_EQ(record().initParam, 1234);
    };
    script("check focus\nkey ESCAPE\n");
    EXPECT_EQ(DialogBoxParam(module, MAKEINTRESOURCE(56), frame, testDialogProc, 1234), IDCANCEL);
    ASSERT_EQ(editRecord().setSel.size(), 1u);
    // The selection is packed into lParam, start in the low word and end in the high one; 0x7FFF
    // as the end reaches past the text instead of measuring it.
    EXPECT_EQ(editRecord().setSel[0], (std::pair<WORD, LPARAM>{edit.value, MAKELONG(0, 0x7FFF)}));
}

TEST_F(Dialogs, InitDialogFalseKeepsTheFocusTheProcedureSet) {
    record().handler = [](HWND h, UINT m, WPARAM, LPARAM) -> std::optional<BOOL> {
        if (m != WM_INITDIALOG) return std::nullopt;
        // The focus has to be set before FALSE is returned; with TRUE the manager would move it on
        // to the edit, the first tab stop.
        SetFocus(GetDlgItem(h, IDCANCEL));
        return FALSE;
    };
    checks["focus"] = [&] {
        HWND dialog = GetActiveWindow();
        EXPECT_EQ(GetFocus(), GetDlgItem(dialog, IDCANCEL));
        // The focused push button is drawn as the default one; Ok is drawn plain meanwhile.
        EXPECT_EQ(styleOf(GetDlgItem(dialog, IDCANCEL)) & 0x0F, BS_DEFPUSHBUTTON);
        EXPECT_EQ(styleOf(GetDlgItem(dialog, IDOK)) & 0x0F, BS_PUSHBUTTON);
    };
    script("check focus\nkey RETURN\n");
    EXPECT_EQ(DialogBox(module, MAKEINTRESOURCE(56), frame, testDialogProc), IDCANCEL);
    EXPECT_TRUE(editRecord().setSel.empty());
}

TEST_F(Dialogs, EndDialogDuringInitEndsBeforeTheLoop) {
    record().handler = [](HWND h, UINT m, WPARAM w, LPARAM) -> std::optional<BOOL> {
        if (m == WM_INITDIALOG) EndDialog(h, 42);
        if (m == WM_SHOWWINDOW && w) ADD_FAILURE() << "an ended dialog is never shown";
        return std::nullopt;
    };
    EXPECT_EQ(DialogBox(module, MAKEINTRESOURCE(56), frame, testDialogProc), 42);
    EXPECT_TRUE(session.starvations().empty());
    EXPECT_TRUE(IsWindowEnabled(frame));
}

TEST_F(Dialogs, ALoopWithoutInputFailsNamingTheDialog) {
    HWND dialog;
    record().handler = [&](HWND h, UINT m, WPARAM, LPARAM) -> std::optional<BOOL> {
        if (m == WM_INITDIALOG) dialog = h;
        return std::nullopt;
    };
    // No script is queued, so the loop starves at once, is ended with 0 and leaves a message
    // naming the resource id.
    EXPECT_EQ(DialogBox(module, MAKEINTRESOURCE(56), frame, testDialogProc), 0);
    EXPECT_EQ(session.starvations(), std::vector<std::string>{"dialog 56 waited for input"});
    EXPECT_FALSE(IsWindow(dialog));
    EXPECT_TRUE(IsWindowEnabled(frame));
}

TEST_F(Dialogs, CloseIsCancelUnlessCancelIsDisabled) {
    size_t beeps = 0;
    checks["disable"] = [&] {
        beeps = display().beeps().size();
        EnableWindow(GetDlgItem(GetActiveWindow(), IDCANCEL), FALSE);
    };
    checks["reopen"] = [&] {
        EXPECT_GT(display().beeps().size(), beeps);
        EXPECT_TRUE(IsWindowVisible(GetActiveWindow()));
        EXPECT_TRUE(record().commands.empty());
        EnableWindow(GetDlgItem(GetActiveWindow(), IDCANCEL), TRUE);
    };
    // Alt+F4 with Cancel disabled only beeps; with Cancel enabled it cancels.
    script("check disable\nkey alt+F4\ncheck reopen\nkey alt+F4\n");
    EXPECT_EQ(DialogBox(module, MAKEINTRESOURCE(56), frame, testDialogProc), IDCANCEL);
    // One entry only: the refused close sent no command, and the second reached the procedure as
    // an ordinary WM_COMMAND with IDCANCEL.
    EXPECT_EQ(record().commands, std::vector<WORD>{IDCANCEL});
}

TEST_F(Dialogs, TheDialogProcedureColoursTheDialogAndItsControls) {
    HBRUSH green = CreateSolidBrush(RGB(0, 255, 0)), yellow = CreateSolidBrush(RGB(255, 255, 0));
    std::set<WORD> kinds;
    // WM_CTLCOLOR is answered with the brush handle itself as the return value, and 0 asks for the
    // default. The high word of lParam tells which kind of window is about to be painted.
    record().handler = [&](HWND, UINT m, WPARAM, LPARAM l) -> std::optional<BOOL> {
        if (m != WM_CTLCOLOR) return std::nullopt;
        kinds.insert(HIWORD(l));
        if (HIWORD(l) == CTLCOLOR_DLG) return static_cast<BOOL>(green.value);
        if (HIWORD(l) == CTLCOLOR_STATIC) return static_cast<BOOL>(yellow.value);
        return FALSE;  // the buttons keep the default colours
    };
    checks["colours"] = [&] {
        HWND dialog = GetActiveWindow();
        // Two pixels in from the left and bottom client edges lies bare background: the buttons
        // start at 10 units and end at 30 + 14 = 44 of 50.
        POINT corner{2, static_cast<int>(50 * by() / 8 - 2)};
        ClientToScreen(dialog, &corner);
        EXPECT_EQ(pixel(corner.x, corner.y), 0x00FF00u) << "the dialog's background";
        RECT label;
        GetWindowRect(GetDlgItem(dialog, 402), &label);
        // The text starts at the opposite corner, and right and bottom are exclusive, hence the -
        // 1. pixel() gives red in the highest of its three bytes, unlike the COLORREF made by RGB.
        EXPECT_EQ(pixel(label.right - 1, label.bottom - 1), 0xFFFF00u) << "the label's background";
        RECT ok;
        GetWindowRect(GetDlgItem(dialog, IDOK), &ok);
        EXPECT_EQ(pixel(ok.left, ok.top), sys(COLOR_WINDOW)) << "the button's corner: DefWindowProc's brush";
    };
    script("check colours\nkey ESCAPE\n");
    DialogBox(module, MAKEINTRESOURCE(56), frame, testDialogProc);
    EXPECT_EQ(kinds, (std::set<WORD>{CTLCOLOR_DLG, CTLCOLOR_STATIC, CTLCOLOR_BTN}));
    DeleteObject(green);
    DeleteObject(yellow);
}

TEST_F(Dialogs, TheFocusComesBackToItsControlAfterABoxOverTheDialog) {
    HWND dialog;
    checks["cancel"] = [&] {
        dialog = GetActiveWindow();
        SetFocus(GetDlgItem(dialog, IDCANCEL));
    };
    // The box runs a script of its own (Enter presses its OK); then the dialog's script goes on.
    checks["box"] = [&] {
        std::string error;
        // inner must stay in scope while MessageBox runs its loop, since it feeds that loop's
        // input.
        auto inner = startScriptText("key RETURN\n", scriptOutput, error);
        EXPECT_EQ(MessageBox(dialog, "Over the dialog", "Box", MB_OK), IDOK);
        // Hands the input back to the outer script, so that its last check and Enter are still
        // played.
        runner->attach();
    };
    checks["back"] = [&] {
        EXPECT_EQ(GetActiveWindow(), dialog);
        EXPECT_EQ(GetFocus(), GetDlgItem(dialog, IDCANCEL));
    };
    script("check cancel\ncheck box\ncheck back\nkey RETURN\n");
    // IDCANCEL confirms the focus once more: from the edit, Enter would have returned IDOK,
    // because Ok is the default button.
    EXPECT_EQ(DialogBox(module, MAKEINTRESOURCE(56), frame, testDialogProc), IDCANCEL);
    EXPECT_EQ(checksRun, (std::vector<std::string>{"cancel", "box", "back"}));
}

}  // namespace
}  // namespace dialogtest
