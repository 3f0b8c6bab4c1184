// The option dialogs in the running program: options with their at-once effects, display
// options, confirmations, the setup dialog from the menu, and the About box with its picture.
#include "core/listing_records.h"
#include "core/shared_ops.h"
#include "help_viewer.h"
#include "platform/kernel/winhelp_testing.h"
#include "resources/command_ids.h"
#include "resources/dialogs.h"
#include "resources/help_ids.h"
#include "resources/pictures.h"
#include "running_program.h"
#include "tools/drive_bar.h"
#include "tools/function_bar.h"

namespace shelltest {
namespace {

using testsupport::clientPixel;
using testsupport::DumpedPanel;
using testsupport::windowRect;

// Opens the options dialog through the menu. The tests append the letters of the boxes to switch,
// then RETURN to accept or ESCAPE to cancel.
constexpr const char* kOpenOptions = "key alt+S\nkey O\n";

// The settings have to be written before start(), which reads them. After that the tests drive the
// program by keys in run() and compare its state, its windows and the saved settings.
class OptionDialogs : public RunningProgram {
protected:
    // WIN.INI with these options and the settings file on drive C.
    void options(int bits, const std::string& more = "") {
        // The bits are written in decimal. `more` follows directly, so its lines belong to the
        // same section, as EDIT and VIEW do in the setup test.
        writeFile("win.ini", "[ZO Zod 3]\nSHORTDIR=c:\\zan.ini\nOPTIONS=" + std::to_string(bits) + "\n" + more);
    }
    // Asks by command and not by position, so the item is found in whichever submenu it stands.
    static bool grayed(WORD command) { return (GetMenuState(app.menuBar, command, MF_BYCOMMAND) & MF_GRAYED) != 0; }
    static int clientHeight() { return clientOf(app.frame).bottom; }
};

// Where the bars and the panels' area are.
struct Layout {
    // A bar that is switched off has a null handle, and its rectangle stays all zero.
    HWND driveBar, functionBar;
    RECT drive{}, function{}, mdi{};
};
// Takes screen coordinates, so two layouts can be compared only while the frame itself stays where
// it is.
Layout layoutNow() {
    Layout l{app.driveBar, app.functionBar};
    if (app.driveBar) GetWindowRect(app.driveBar, &l.drive);
    if (app.functionBar) GetWindowRect(app.functionBar, &l.function);
    GetWindowRect(app.mdiClient, &l.mdi);
    return l;
}
bool sameRect(const RECT& a, const RECT& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

// Switches the three parts off one after the other and then on together, checking the frame after
// each OK. A letter toggles its box, so the same keys serve for both directions.
TEST_F(OptionDialogs, SwitchingTheBarsAndTheInformationLineChangesTheFrameAtOnce) {
    options(OPTION_MENU_INFORMATION | OPTION_DRIVE_MENU | OPTION_FUNCTION_MENU);
    start();
    const Layout first = layoutNow();
    ASSERT_TRUE(first.driveBar && first.functionBar);
    const int lineHeight = app.metrics.lineHeight;
    // One less than the full height, because the bar standing alone has its top at -1: a bar 25
    // high then ends at 24, where the panels' area begins.
    const int functionBarHeight = placeOf(app.functionBar).bottom - placeOf(app.functionBar).top - 1;

    // Drive Menu off: the bar is gone and the panels' area moves up under the function bar.
    run(std::string(kOpenOptions) + "key V\nkey RETURN\n");
    EXPECT_FALSE(app.driveBar);
    // The old handle must be dead: the bar is destroyed, not merely hidden.
    EXPECT_FALSE(IsWindow(first.driveBar));
    EXPECT_EQ(placeOf(app.functionBar).top, -1);
    EXPECT_EQ(placeOf(app.mdiClient).top, functionBarHeight);

    // Function Menu off: no bar is left, and "F&unctions menu..." is grayed.
    run(std::string(kOpenOptions) + "key U\nkey RETURN\n");
    EXPECT_FALSE(app.functionBar);
    EXPECT_FALSE(IsWindow(first.functionBar));
    EXPECT_TRUE(grayed(CMD_FUNCTIONS_MENU));
    EXPECT_EQ(placeOf(app.mdiClient).top, 0);
    // The information line takes a text line and two pixels more: with a client height of 400 and
    // lines of 16, the panels end at 382.
    EXPECT_EQ(placeOf(app.mdiClient).bottom, clientHeight() - lineHeight - 2);

    // Menu Information off: the panels' area reaches the bottom.
    run(std::string(kOpenOptions) + "key M\nkey RETURN\n");
    EXPECT_EQ(placeOf(app.mdiClient).bottom, clientHeight());

    // All three on again: the frame is laid out as at the start, the command is enabled, the
    // active panel's drive is marked on the new drive bar, and the information line is drawn.
    run(std::string(kOpenOptions) + "key V\nkey U\nkey M\nkey RETURN\n");
    const Layout again = layoutNow();
    ASSERT_TRUE(again.driveBar && again.functionBar);
    EXPECT_TRUE(IsWindowVisible(again.driveBar) && IsWindowVisible(again.functionBar));
    // The handles may differ, as the bars were made anew; what has to match is their places.
    EXPECT_TRUE(sameRect(again.drive, first.drive));
    EXPECT_TRUE(sameRect(again.function, first.function));
    EXPECT_TRUE(sameRect(again.mdi, first.mdi));
    EXPECT_FALSE(grayed(CMD_FUNCTIONS_MENU));
    // This is the first row below the panels' area; a black pixel in its middle shows that the
    // line was drawn again.
    EXPECT_EQ(clientPixel(app.frame, clientOf(app.frame).right / 2, clientHeight() - lineHeight - 2), 0u);
    EXPECT_EQ(app.options, OPTION_MENU_INFORMATION | OPTION_DRIVE_MENU | OPTION_FUNCTION_MENU);
}

// Proves the timer by its effect, a minimised frame that comes back, first with the option on,
// then off, and last with no timer left to get.
TEST_F(OptionDialogs, AutoShowStartsAndStopsTheTimerAndSaysWhenThereIsNone) {
    options(OPTION_DRIVE_MENU);
    start();
    run(std::string(kOpenOptions) + "key H\nkey RETURN\n");
    EXPECT_TRUE(app.options & OPTION_AUTO_SHOW);
    ShowWindow(app.frame, SW_MINIMIZE);
    // Long enough for the timer to fire. The wait after switching off is more than twice as long,
    // so a timer still running would show itself.
    session.wait(3600);
    EXPECT_FALSE(IsIconic(app.frame)) << "the timer restores the minimised frame";

    run(std::string(kOpenOptions) + "key H\nkey RETURN\n");
    EXPECT_FALSE(app.options & OPTION_AUTO_SHOW);
    ShowWindow(app.frame, SW_MINIMIZE);
    session.wait(8000);
    EXPECT_TRUE(IsIconic(app.frame)) << "the timer is stopped";
    // Nothing else brings the frame back now that the timer is stopped.
    ShowWindow(app.frame, SW_RESTORE);

    // Every timer taken: message 131, and the option is off again.
    testsupport::registerTestClass("Holder", DefWindowProc);
    const HWND holder = CreateWindow("Holder", "", WS_POPUP, 0, 0, 1, 1, HWND(), HMENU(), app.instance, nullptr);
    // Takes timers until SetTimer answers 0. Each needs its own id, since a used id would only
    // replace its timer, and the long period keeps them from firing during the test.
    for (UINT id = 1; SetTimer(holder, id, 100000, nullptr); ++id) {
    }
    std::string told;
    checks["told"] = [&] { told = dumpText(); };
    // The first RETURN accepts the options, the second closes the message that follows.
    run(std::string(kOpenOptions) + "key H\nkey RETURN\ncheck told\nkey RETURN\n");
    // The dump writes a line break as a backslash and an "n", hence the doubled backslash.
    EXPECT_NE(told.find("No timer available\\nNo Auto-Show-Function!"), std::string::npos);
    EXPECT_FALSE(app.options & OPTION_AUTO_SHOW);
    // Destroying the window gives its timers back.
    DestroyWindow(holder);
}

// OK has to write back what the dialog read, including bits without a visible box, and must not
// rebuild a frame in which nothing changed.
TEST_F(OptionDialogs, OkWithoutAChangeKeepsEveryBitTheDialogDoesNotShowAndTheMaximisedFrame) {
    // Reread all (bit 9, a hidden box), bit 10 (not an option), bit 12 and Frame Maximised.
    const int bits =
        OPTION_DRIVE_MENU | OPTION_FUNCTION_MENU | OPTION_REREAD_ALL | 0x0400 | 0x1000 | OPTION_FRAME_MAXIMISED;
    options(bits);
    start();
    ASSERT_TRUE(IsZoomed(app.frame));
    // Kept to compare handles afterwards: equal handles mean the bars were left alone and not made
    // again.
    const HWND driveBar = app.driveBar, functionBar = app.functionBar;
    const RECT mdi = windowRect(app.mdiClient);
    checks["open"] = [&] {
        EXPECT_EQ(activeTemplate(), "63");
        EXPECT_EQ(control(OPTIONS_REREAD_ALL)["visible"], "0");
        // The box is hidden but still carries the option's state.
        EXPECT_EQ(control(OPTIONS_REREAD_ALL)["check"], "1");
        EXPECT_EQ(control(OPTIONS_CONFIRMATION)["visible"], "0");
        EXPECT_EQ(control(OPTIONS_FIRST_BOX + 7)["check"], "1");
        EXPECT_EQ(control(OPTIONS_FIRST_BOX + 6)["check"], "0");
    };
    run(std::string(kOpenOptions) + "check open\nkey RETURN\n");
    EXPECT_EQ(checksRun.size(), 1u);
    // Of the bits set at the start only 0x0400 is dropped; 0x1000 and the maximised frame stay.
    EXPECT_EQ(app.options, bits & ~0x0400);
    EXPECT_TRUE(IsZoomed(app.frame));
    EXPECT_EQ(app.driveBar, driveBar);
    EXPECT_EQ(app.functionBar, functionBar);
    EXPECT_TRUE(sameRect(windowRect(app.mdiClient), mdi));

    // Cancel after changes changes nothing.
    run(std::string(kOpenOptions) + "key V\nkey I\nkey ESCAPE\n");
    EXPECT_EQ(app.options, bits & ~0x0400);
    EXPECT_EQ(app.driveBar, driveBar);
}

// Three panels with no display options in the settings file, so each starts with the full value
// 255.
class DisplayOptions : public OptionDialogs {
protected:
    void SetUp() override {
        OptionDialogs::SetUp();
        options(OPTION_DRIVE_MENU);
        drives.file("a.txt", 10);
        writeFile("c/zan.ini", "[ZO Zod 3]\nNUMPANELS=3\n");
    }
};

// Follows the display value of each panel. Date & Time is worth 2 and Flags 4, so the active panel
// goes from 255 to 253 and then to 249. Change All gives the others the active panel's options,
// not just the last change: they go from 255 straight to 249.
TEST_F(DisplayOptions, OkChangesTheActivePanelAndChangeAllEveryPanelAlsoAMinimisedOne) {
    start();
    const std::vector<HWND> panels = PanelWindows();
    ASSERT_EQ(panels.size(), 3u);
    ShowWindow(panels[2], SW_MINIMIZE);
    ASSERT_TRUE(IsIconic(panels[2]));
    // Joins the value and the focus mark in one string per panel, so a single comparison also
    // shows that only one panel has the focus.
    auto displays = [](const std::vector<DumpedPanel>& dump) {
        std::vector<std::string> values;
        for (const DumpedPanel& p : dump) values.push_back(p["display"] + (p["focus"] == "1" ? "+focus" : ""));
        return values;
    };

    checks["open"] = [&] {
        EXPECT_EQ(activeTemplate(), "65");
        for (int i = 0; i < DISPLAY_BOX_COUNT; ++i) EXPECT_EQ(control(DISPLAY_FIRST_BOX + i)["check"], "1") << i;
    };
    // "&Date && Time" off, OK: the active panel alone.
    auto dumps = run("key alt+S\nkey P\ncheck open\nkey D\nkey RETURN\ndump panels\n");
    ASSERT_EQ(dumps.size(), 1u);
    EXPECT_EQ(activeOf(dumps[0])["display"], "253");
    EXPECT_EQ(displays(dumps[0]), (std::vector<std::string>{"253+focus", "255", "255"}));

    // The dialog opens with the active panel's options; "&Flags" off, Change All: every panel,
    // and each keeps its focus frame as it was, so that only the active one shows it.
    checks["again"] = [&] { EXPECT_EQ(control(DISPLAY_FIRST_BOX + 1)["check"], "0"); };
    // The A presses Change All, which closes the dialog as well, so no RETURN follows.
    dumps = run("key alt+S\nkey P\ncheck again\nkey F\nkey A\ndump panels\n");
    ASSERT_EQ(dumps.size(), 1u);
    EXPECT_EQ(displays(dumps[0]), (std::vector<std::string>{"249+focus", "249", "249"}));
    // The change reaches the minimised panel without opening it.
    EXPECT_TRUE(IsIconic(panels[2]));

    // Cancel changes nothing.
    dumps = run("key alt+S\nkey P\nkey Y\nkey H\nkey ESCAPE\ndump panels\n");
    ASSERT_EQ(dumps.size(), 1u);
    EXPECT_EQ(displays(dumps[0]), (std::vector<std::string>{"249+focus", "249", "249"}));

    // Without an active panel's state the command opens nothing: no dialog waits for input.
    const HLOCAL state = app.activePanelState;
    checks["no-state"] = [&] { app.activePanelState = HLOCAL(); };
    checks["state-back"] = [&] { app.activePanelState = state; };
    run("check no-state\nkey alt+S\nkey P\ncheck state-back\n");
    // An open dialog would have waited for keys in its own loop and left another entry. The main
    // loop running out of script is allowed.
    for (const std::string& starved : session.starvations()) EXPECT_EQ(starved, "main loop waited for input");
}

// Starts from a value with all 16 bits set. Bits 0, 1, 2, 5 and 6 remain, 1 + 2 + 4 + 32 + 64 =
// 103 or 0x67. Switching off the delete confirmation takes bit 0 away and leaves 0x66, saved at
// the end as decimal 102.
TEST_F(OptionDialogs, ConfirmationsKeepOnlyTheFiveThatExistAndAreSavedAtTheEnd) {
    options(OPTION_DRIVE_MENU);
    writeFile("c/zan.ini", "[ZO Zod 3]\nCONFIRM=65535\n");
    start();
    checks["open"] = [&] {
        EXPECT_EQ(activeTemplate(), "70");
        for (int bit : {0, 1, 2, 5, 6}) EXPECT_EQ(control(CONFIRM_FIRST_BOX + bit)["check"], "1") << bit;
        // These two bits have no box at all, unlike the hidden ones of the options dialog.
        for (int bit : {3, 4}) EXPECT_FALSE(GetDlgItem(GetActiveWindow(), CONFIRM_FIRST_BOX + bit)) << bit;
    };
    run("key alt+S\nkey C\ncheck open\nkey RETURN\n");
    EXPECT_EQ(checksRun.size(), 1u);
    EXPECT_EQ(app.confirmations, 0x67);

    // "Confirm on &delete." off; then a change that is cancelled.
    run("key alt+S\nkey C\nkey D\nkey RETURN\n");
    EXPECT_EQ(app.confirmations, 0x66);
    run("key alt+S\nkey C\nkey R\nkey ESCAPE\n");
    EXPECT_EQ(app.confirmations, 0x66);
    // The change is so far only in memory; ending the program writes it.
    EXPECT_EQ(privateSetting("CONFIRM"), "65535") << "written only at the end";
    run("key alt+F4\nkey RETURN\n");
    EXPECT_EQ(privateSetting("CONFIRM"), "102");
}

TEST_F(OptionDialogs, SetupFromTheMenuCanBeCancelledKeepsAnEmptiedEditorAndRescansTheDrives) {
    options(OPTION_DRIVE_MENU, "EDIT=ed.exe\nVIEW=less.exe\n");
    start();
    checks["open"] = [&] {
        EXPECT_EQ(activeTemplate(), "67");
        EXPECT_EQ(control(IDCANCEL)["enabled"], "1");
        EXPECT_EQ(control(SETUP_SETTINGS_PATH)["text"], "c:\\zan.ini");
        EXPECT_EQ(control(SETUP_EDITOR)["text"], "ed.exe");
    };
    // TAB goes from the settings path to the editor and DELETE empties it. ESCAPE works because
    // Cancel is enabled when setup is opened from the menu.
    run("key alt+S\nkey I\ncheck open\nkey TAB\nkey DELETE\nkey ESCAPE\n");
    EXPECT_EQ(checksRun.size(), 1u);

    // Mapped after the start, so the drive can appear in the list only if OK looks for the drives
    // again.
    drives.map('d');
    run("key alt+S\nkey I\nkey TAB\nkey DELETE\nkey RETURN\n");
    // The field was emptied before OK, yet the old editor is still in the settings.
    EXPECT_EQ(winIni("EDIT"), "ed.exe");
    EXPECT_EQ(winIni("VIEW"), "less.exe");
    EXPECT_EQ(winIni("SHORTDIR"), "c:\\zan.ini");
    // "[-d-]" is how a list box filled with drives names drive D; starting from -1 searches the
    // list from its first entry.
    EXPECT_NE(SendMessage(app.driveListBox, LB_FINDSTRINGEXACT, WPARAM(-1), reinterpret_cast<LPARAM>("[-d-]")), LB_ERR);
}

// Closing the About box leads to the picture, which it owns; a click there ends both and makes the
// frame active again.
TEST_F(OptionDialogs, TheAboutBoxOpensThePictureAndAClickInItClosesBoth) {
    options(OPTION_DRIVE_MENU);
    start();
    // The test loads its own copy to compare the pixels with, and deletes it at the end.
    const HBITMAP kestrel = LoadBitmap(app.instance, MAKEINTRESOURCE(BITMAP_KESTREL));
    BITMAP info{};
    GetObject(kestrel, sizeof info, &info);
    ASSERT_EQ(info.bmWidth, 136);
    std::vector<std::string> opened;
    // Declared outside the checks, so that the handles can be tested after both windows have gone.
    HWND about = HWND(), picture = HWND();
    checks["about"] = [&] {
        about = GetActiveWindow();
        opened.push_back(activeTemplate());
        EXPECT_EQ(textOf(about), "Kestrel for Windows");
        EXPECT_EQ(textOf(GetDlgItem(about, IDOK)), "OK");
    };
    checks["picture"] = [&] {
        picture = GetActiveWindow();
        opened.push_back(activeTemplate());
        // The About box still exists at this moment, although OK was already pressed.
        EXPECT_EQ(GetWindow(picture, GW_OWNER), about);
        const RECT r = windowRect(picture);
        EXPECT_EQ(r.right - r.left, 136);
        EXPECT_EQ(r.bottom - r.top, 130 + GetSystemMetrics(SM_CYCAPTION));
        // The client area shows the bitmap from its top left corner.
        const std::vector<uint32_t> bitmap = testsupport::bitmapPixels(kestrel);
        const RECT client = clientOf(picture);
        int differing = 0;
        for (int y = 0; y < client.bottom; ++y)
            for (int x = 0; x < client.right; ++x)
                differing += clientPixel(picture, x, y) != bitmap[static_cast<size_t>(y * 136 + x)];
        EXPECT_EQ(differing, 0);
        clickOn(picture);
    };
    // UP in the freshly opened menu wraps round to its last item, the About box. No key follows
    // the picture's check, because the click in it closes the window.
    run("key alt+F\nkey UP\nkey RETURN\ncheck about\nkey RETURN\ncheck picture\n");
    EXPECT_EQ(opened, (std::vector<std::string>{"59", "72"}));
    EXPECT_FALSE(IsWindow(picture));
    EXPECT_FALSE(IsWindow(about));
    EXPECT_EQ(GetActiveWindow(), app.frame);

    // Escape works as OK in both.
    opened.clear();
    run("key alt+F\nkey UP\nkey RETURN\ncheck about\nkey ESCAPE\ncheck picture\nkey ESCAPE\n");
    EXPECT_EQ(opened, (std::vector<std::string>{"59", "72"}));
    EXPECT_FALSE(IsWindow(about));
    DeleteObject(kestrel);
}

// Runs without a viewer and looks only at the request: one for each click, with the context of
// that dialog.
TEST_F(OptionDialogs, HelpButtonsAskForTheirTopicAndTheDialogStaysOpen) {
    options(OPTION_DRIVE_MENU);
    start();
    struct Case {
        const char* keys;
        const char* dialog;
        DWORD context;
    } const cases[] = {
        {"key alt+S\nkey O\n", "63", OPTIONS_HELP_CONTEXT},
        {"key alt+S\nkey P\n", "65", DISPLAY_OPTIONS_HELP_CONTEXT},
        {"key alt+S\nkey C\n", "70", CONFIRMATIONS_HELP_CONTEXT},
        {"key F2\n", "52", CHOOSER_HELP_CONTEXT},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.dialog);
        // Cleared for each dialog, so that the count of one and the entry at index 0 belong to its
        // own click.
        winhelp::testing::clearRequests();
        std::string after;
        checks["help"] = [&] { clickOn(GetDlgItem(GetActiveWindow(), DIALOG_HELP)); };
        // The template of the active window is noted after the click; the same number as before
        // means the dialog is still in front.
        checks["after"] = [&] { after = activeTemplate(); };
        run(std::string(k.keys) + "check help\ncheck after\nkey ESCAPE\n");
        EXPECT_EQ(after, k.dialog);
        ASSERT_EQ(winhelp::testing::requests().size(), 1u);
        EXPECT_EQ(winhelp::testing::requests()[0].command, HELP_CONTEXT);
        EXPECT_EQ(winhelp::testing::requests()[0].data, k.context);
    }
}

// With the help viewer there, F1 and the Help buttons show their topics in one viewer, and the
// end of the program closes it.
TEST_F(OptionDialogs, WithTheViewerF1AndTheHelpButtonsShowTheirTopics) {
    // Has to come before the first help request, and is undone at the end so that later tests find
    // no viewer.
    testsupport::BuiltHelpViewer::use();
    options(OPTION_DRIVE_MENU);
    start();
    run("key F1\n");
    EXPECT_EQ(winhelp::testing::lastAnswer(), "ok contents\t");
    // Set now that a viewer has answered; in the message box tests, where none did, it stays off.
    EXPECT_TRUE(app.helpUsed);
    // The process is remembered, because each later topic has to appear in this same viewer and
    // not in a new one.
    const int viewer = winhelp::testing::viewerProcess();
    ASSERT_GT(viewer, 0);
    struct Case {
        const char* keys;
        const char* topic;
    } const cases[] = {
        {"key alt+S\nkey O\n", "ok options\t"},
        {"key alt+S\nkey P\n", "ok display\t"},
        {"key alt+S\nkey C\n", "ok confirmations\t"},
        {"key F2\n", "ok chooser\t"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.keys);
        checks["help"] = [&] { clickOn(GetDlgItem(GetActiveWindow(), DIALOG_HELP)); };
        run(std::string(k.keys) + "check help\nkey ESCAPE\n");
        // The answer comes from the viewer itself and names the topic it shows, which goes further
        // than checking the request.
        EXPECT_EQ(winhelp::testing::lastAnswer(), k.topic);
        EXPECT_EQ(winhelp::testing::viewerProcess(), viewer);
    }
    // Ending the program closes the viewer (HELP_QUIT, as help was used).
    run("key alt+F4\nkey RETURN\n");
    EXPECT_EQ(winhelp::testing::requests().back().command, HELP_QUIT);
    // 0 stands for no viewer process, so the viewer has really ended and was not just asked to.
    EXPECT_EQ(winhelp::testing::viewerProcess(), 0);
    testsupport::BuiltHelpViewer::forget();
}

}  // namespace
}  // namespace shelltest
