// The running frame: start-up, layout on resize, the menu-information line, closing, saving at the
// end, Auto Show and the commands of the shell.
#include "core/menu_info.h"
#include "model_desktop.h"
#include "platform/kernel/winhelp_testing.h"
#include "platform/user/desktop_mirror.h"
#include "program_fixture.h"
#include "resources/command_ids.h"
#include "resources/dialogs.h"
#include "shell/dispatch.h"
#include "shell/menu_select.h"

namespace shelltest {
namespace {

// Adds nothing to ProgramTest beyond a suite name. Settings are read while the program starts, so
// each test that needs its own values writes win.ini or the private file first and calls start()
// afterwards. The messages a test then sends run inside the call, so their effects on app and on
// the windows can be checked on the next line.
class FrameTest : public ProgramTest {};

// The settings come from two places: win.ini gives the options and, through SHORTDIR, the path of
// the private file, and the confirmations come from that private file. The folder of the same path
// also decides where the help file is expected, so c:\zan\zan.ini leads to c:\zan\ZAN.HLP.
TEST_F(FrameTest, StartMeasuresTheFontAndReadsTheSettings) {
    writeFile("win.ini", "[ZO Zod 3]\nSHORTDIR=c:\\zan\\zan.ini\nOPTIONS=449\n[intl]\nsDate=-\niDate=2\n");
    std::filesystem::create_directories(c + "/zan");
    writeFile("c/zan/zan.ini", "[ZO Zod 3]\nCONFIRM=7\n");
    start();
    HDC ic = CreateIC("DISPLAY", nullptr, nullptr, nullptr);
    TEXTMETRIC tm;
    GetTextMetrics(ic, &tm);
    DeleteDC(ic);
    EXPECT_EQ(app.metrics.charWidth, tm.tmAveCharWidth);
    // Together with the next check this leaves one permitted value: the font height plus one,
    // rounded up to an even number. A height of 15 gives 16, while a height of 16 gives 17 and so
    // 18.
    EXPECT_EQ(app.metrics.lineHeight % 2, 0);
    EXPECT_TRUE(app.metrics.lineHeight == tm.tmHeight + 1 || app.metrics.lineHeight == tm.tmHeight + 2);
    EXPECT_EQ(app.metrics.maxCharWidth, tm.tmMaxCharWidth);
    EXPECT_EQ(app.options, 449);
    EXPECT_EQ(app.confirmations, 7);
    EXPECT_STREQ(app.privateSettingsPath, "c:\\zan\\zan.ini");
    EXPECT_STREQ(app.helpPath, "c:\\zan\\ZAN.HLP");
    EXPECT_EQ(app.dateFormat.dateSeparator, '-');
    // The iDate=2 written above means year, month, day, so the year has to come first.
    EXPECT_EQ(app.dateFormat.dateOrder[0], DATE_YEAR);
    // In 16-bit Windows LoadLibrary reports failure by a value below 32, so testing for a non-zero
    // handle would let an error code pass.
    EXPECT_TRUE(app.bitmapLibrary.value >= 32);
    EXPECT_GT(app.driveCell.cx, 2 * app.metrics.charWidth + 1);
    EXPECT_GT(app.symbolCellWidth, 2);
    for (HCURSOR cursor : app.dragCursors) EXPECT_TRUE(cursor);
    // The popup table: six popups of the bar, then Sort and Filter of the File popup.
    EXPECT_EQ(app.popupTable[POPUP_WINDOW], GetSubMenu(app.menuBar, 4));
    EXPECT_EQ(GetMenuItemID(app.popupTable[POPUP_SORT], 0), CMD_SORT_NAME);
    EXPECT_EQ(GetMenuItemID(app.popupTable[POPUP_FILTER], 0), CMD_NO_FILTER);
    EXPECT_TRUE(IsWindowVisible(app.frame));
    EXPECT_TRUE(IsWindowVisible(app.mdiClient));
    EXPECT_EQ(GetDlgCtrlID(app.mdiClient), MDI_CLIENT_ID);
    EXPECT_FALSE(IsWindowVisible(app.driveListBox));
    EXPECT_TRUE(IsWindowVisible(app.driveBar));
    EXPECT_TRUE(IsWindowVisible(app.functionBar));
}

// The help path is made by replacing what follows the last backslash of the settings path. With no
// backslash there is no folder to keep, and the bare file name must come out without a stray
// prefix.
TEST_F(FrameTest, HelpPathWithoutABackslashIsTheHelpFileAlone) {
    writeFile("win.ini", "[ZO Zod 3]\nSHORTDIR=zan.ini\n");
    start();
    EXPECT_STREQ(app.helpPath, "ZAN.HLP");
}

TEST_F(FrameTest, BarsAreLaidOutAboveTheClientAndFollowTheFrame) {
    start();
    const RECT client = clientOf(app.frame);
    const RECT drive = placeOf(app.driveBar), function = placeOf(app.functionBar), mdi = placeOf(app.mdiClient);
    // The drive bar starts one pixel outside the client area at the left and the top, and the
    // function bar reaches at least one pixel past the right edge, so the outermost pixels of the
    // bars are cut off by the frame.
    EXPECT_EQ(drive.left, -1);
    EXPECT_EQ(drive.top, -1);
    EXPECT_GE(function.right, client.right + 1);
    // The bars may differ in height; the lower of the two bottoms decides, or the taller bar would
    // cover the top of the panels.
    EXPECT_EQ(mdi.top, std::max(drive.bottom, function.bottom));
    EXPECT_EQ(mdi.bottom, client.bottom);
    EXPECT_EQ(mdi.right, client.right);
    // A real move makes the frame receive WM_SIZE, so this covers the whole path from resizing to
    // layout and not just a call of the layout code.
    MoveWindow(app.frame, 0, 0, 620, 460, TRUE);
    EXPECT_EQ(placeOf(app.mdiClient).right, clientOf(app.frame).right);
    EXPECT_GE(placeOf(app.functionBar).right, clientOf(app.frame).right + 1);
}

// WM_SIZE is sent by hand with invented sizes while the real frame keeps its own. A client width
// of 300 can therefore only come from the message's lParam, which shows that the layout uses the
// size it is told.
TEST_F(FrameTest, SizeKindsSetFrameMaximisedAndAMinimisedFrameKeepsItsLayout) {
    start();
    const RECT before = placeOf(app.mdiClient);
    SendMessage(app.frame, WM_SIZE, SIZE_MAXIMIZED, MAKELPARAM(300, 200));
    EXPECT_TRUE(app.options & OPTION_FRAME_MAXIMISED);
    EXPECT_EQ(placeOf(app.mdiClient).right, 300);
    SendMessage(app.frame, WM_SIZE, SIZE_MINIMIZED, MAKELPARAM(500, 400));
    // Minimising must leave the flag alone, since it records how the frame looked before it became
    // an icon. The 500 by 400 of this message is ignored too, so the client keeps its width of
    // 300.
    EXPECT_TRUE(app.options & OPTION_FRAME_MAXIMISED);
    EXPECT_EQ(placeOf(app.mdiClient).right, 300);
    // Passing the old width again lets the last check compare with the layout taken before the
    // first message.
    SendMessage(app.frame, WM_SIZE, SIZE_RESTORED, MAKELPARAM(before.right, 300));
    EXPECT_FALSE(app.options & OPTION_FRAME_MAXIMISED);
    EXPECT_EQ(placeOf(app.mdiClient).right, before.right);
}

// The stored flag applies only to a normal show. A request to start minimised wins over it, so the
// third case must give an icon and not a zoomed frame.
TEST_F(FrameTest, ShowCommandAndFrameMaximised) {
    struct Case {
        int show;
        int options;
        bool zoomed;
        bool iconic;
    };
    // 16768 = 385 | Frame Maximised.
    const Case cases[] = {
        {SW_SHOWNORMAL, 385, false, false},
        {SW_SHOWNORMAL, 385 | OPTION_FRAME_MAXIMISED, true, false},
        {SW_SHOWMINIMIZED, 385 | OPTION_FRAME_MAXIMISED, false, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.show * 100000 + k.options);
        // The order matters: a window class cannot be unregistered while a window of it exists,
        // and the next start registers the same names again, which would fail if they were still
        // taken. In the first round there is no frame yet to destroy.
        if (app.frame) DestroyWindow(app.frame);
        UnregisterClass("ZANMAIN", app.instance);
        UnregisterClass("ZANCHILD", app.instance);
        UnregisterClass("IconMenu", app.instance);
        writeFile("win.ini", "[ZO Zod 3]\nSHORTDIR=c:\\zan.ini\nOPTIONS=" + std::to_string(k.options) + "\n");
        start(k.show);
        EXPECT_EQ(IsZoomed(app.frame) != 0, k.zoomed);
        EXPECT_EQ(IsIconic(app.frame) != 0, k.iconic);
        // Auto Arrange was on for the show only.
        EXPECT_FALSE(app.options & OPTION_AUTO_ARRANGE);
    }
}

// Creating section 2 first and section 0 last leaves section 0 on top and active. Saving walks
// from the top down and numbers from 0, so each panel returns to the section it came from and the
// stacking order survives a restart.
TEST_F(FrameTest, PanelsAreRestoredFromTheLastSectionToSectionZeroAndSavedTopmostFirst) {
    writeFile("c/zan.ini", "[ZO Zod 3]\nNUMPANELS=3\n");
    start();
    ASSERT_EQ(panelRecords().size(), 3u);
    EXPECT_EQ(panelRecords()[0].createdFor, 2);
    EXPECT_EQ(panelRecords()[1].createdFor, 1);
    EXPECT_EQ(panelRecords()[2].createdFor, 0);
    const HWND section0 = panelRecords()[2].panel;
    // The handle of the active MDI child is in the low word of the result; the high word carries
    // its maximised state and must be cut off before comparing.
    EXPECT_EQ(LOWORD(SendMessage(app.mdiClient, WM_MDIGETACTIVE, 0, 0)), section0.value);
    EXPECT_EQ(GetWindow(app.mdiClient, GW_CHILD), section0);
    // Minimise one panel: its title window is owned by it and is no panel.
    ShowWindow(panelRecords()[0].panel, SW_MINIMIZE);
    // Saving also destroys the panels, as the IsWindow checks below require. The order is
    // therefore read from the records, since the windows can no longer be asked.
    SaveOnExit(app.frame);
    EXPECT_EQ(panelRecords()[2].savedAs, 0);
    EXPECT_EQ(panelRecords()[1].savedAs, 1);
    EXPECT_EQ(panelRecords()[0].savedAs, 2);
    for (const PanelRecord& r : panelRecords()) EXPECT_FALSE(IsWindow(r.panel));
    EXPECT_EQ(privateSetting("NUMPANELS"), "3");
}

// Two is the lower limit, whether the stored count is too small, zero or negative. The two panels
// use sections 1 and 0, so the second one created is again section 0.
TEST_F(FrameTest, FewerThanTwoSavedPanelsStillOpenTwo) {
    for (const char* numPanels : {"1", "0", "-4"}) {
        SCOPED_TRACE(numPanels);
        writeFile("c/zan.ini", std::string("[ZO Zod 3]\nNUMPANELS=") + numPanels + "\n");
        // Records pile up over the starts within one test; without clearing them the second round
        // would find four instead of two.
        panelRecords().clear();
        // The frame was destroyed at the end of the previous round, so its handle is stale and
        // must not reach the next start.
        app.frame = HWND();
        UnregisterClass("ZANMAIN", app.instance);
        UnregisterClass("ZANCHILD", app.instance);
        UnregisterClass("IconMenu", app.instance);
        start();
        ASSERT_EQ(panelRecords().size(), 2u);
        EXPECT_EQ(panelRecords()[1].createdFor, 0);
        DestroyWindow(app.frame);
    }
}

TEST_F(FrameTest, SaveOnExitWritesOptionsPanelsAndConfirmationsAndStopsTheTimer) {
    writeFile("win.ini", "[ZO Zod 3]\nSHORTDIR=c:\\zan.ini\nOPTIONS=387\n");
    start();
    // 0x25 is 37 in decimal, the form in which the private file must hold it.
    app.confirmations = 0x25;
    SendMessage(app.frame, WM_SIZE, SIZE_MAXIMIZED, MAKELPARAM(600, 400));
    // Earlier requests are dropped so that the single one counted below can only come from saving.
    winhelp::testing::clearRequests();
    // Set by hand because the help commands leave this flag false. With it set, saving has to tell
    // the help program to quit.
    app.helpUsed = true;
    SaveOnExit(app.frame);
    EXPECT_EQ(winIni("OPTIONS"), std::to_string(387 | OPTION_FRAME_MAXIMISED));
    EXPECT_EQ(privateSetting("CONFIRM"), "37");
    EXPECT_EQ(privateSetting("NUMPANELS"), "2");
    EXPECT_FALSE(IsWindowVisible(app.mdiClient));
    ASSERT_EQ(winhelp::testing::requests().size(), 1u);
    EXPECT_EQ(winhelp::testing::requests()[0].command, HELP_QUIT);
    // Timer 1 is gone: a minimised frame is no longer restored.
    ShowWindow(app.frame, SW_MINIMIZE);
    // Far longer than the 3.5 seconds in which the Auto Show tests see a minimised frame come
    // back. OPTIONS=387 had Auto Show on, so a frame that is still an icon shows that the timer
    // was stopped.
    session.wait(8000);
    EXPECT_TRUE(IsIconic(app.frame));
}

// The check runs while the message box is open, in the middle of the script. Counting checksRun
// afterwards matters because expectations inside a check that was never reached would be skipped
// without a failure.
TEST_F(FrameTest, CloseAsksToEndTheSessionAndCancelChangesNothing) {
    start();
    checks["asked"] = [&] {
        HWND box = GetActiveWindow();
        EXPECT_NE(box, app.frame);
        EXPECT_EQ(textOf(box), "ZO Zod 3");
    };
    const int code = run("key alt+F4\ncheck asked\nkey ESCAPE\n");
    EXPECT_EQ(code, 0);
    EXPECT_EQ(checksRun.size(), 1u);
    EXPECT_TRUE(IsWindow(app.frame));
    // A setting that was never written reads as (none), which tells a cancelled close from one
    // that saved the default values.
    EXPECT_EQ(winIni("OPTIONS"), "(none)");
    EXPECT_EQ(privateSetting("NUMPANELS"), "(none)");
}

TEST_F(FrameTest, ExitConfirmedSavesDestroysTheFrameAndEndsTheLoop) {
    start();
    // Command 17 posts the system command close, which asks first.
    const int code = run("key alt+F\nkey E\nkey RETURN\n");
    EXPECT_EQ(code, 0);
    EXPECT_FALSE(IsWindow(app.frame));
    EXPECT_EQ(winIni("OPTIONS"), "385");
    EXPECT_EQ(privateSetting("CONFIRM"), "4");
    EXPECT_EQ(privateSetting("NUMPANELS"), "2");
    EXPECT_TRUE(session.starvations().empty());
}

// Asking and saving are separate steps. The answer to WM_QUERYENDSESSION, 1 for yes and 0 for no,
// writes nothing by itself; only WM_ENDSESSION with a true wParam saves, because another program
// may still refuse the end after this one agreed.
TEST_F(FrameTest, EndingWindowsAsksAndSavesWhenWindowsReallyEnds) {
    start();
    // The keys must be queued before the messages are sent: each question runs its own message
    // loop inside SendMessage and would otherwise find no input. RETURN answers the first question
    // and ESCAPE the second.
    script("key RETURN\nkey ESCAPE\n");
    EXPECT_EQ(SendMessage(app.frame, WM_QUERYENDSESSION, 0, 0), 1);
    EXPECT_EQ(SendMessage(app.frame, WM_QUERYENDSESSION, 0, 0), 0);
    SendMessage(app.frame, WM_ENDSESSION, FALSE, 0);
    EXPECT_EQ(winIni("OPTIONS"), "(none)");
    SendMessage(app.frame, WM_ENDSESSION, TRUE, 0);
    EXPECT_EQ(winIni("OPTIONS"), "385");
    EXPECT_EQ(privateSetting("NUMPANELS"), "2");
}

TEST_F(FrameTest, MenuInformationLineShowsTheTextOfTheSelectedMenu) {
    writeFile("win.ini", "[ZO Zod 3]\nSHORTDIR=c:\\zan.ini\nOPTIONS=449\n");
    start();
    const RECT client = clientOf(app.frame);
    // The line takes the text height plus two pixels at the bottom of the client area. With a
    // client bottom of 400 and a line height of 16 it starts at 382, and the MDI client must end
    // there.
    const int lineTop = client.bottom - app.metrics.lineHeight - 2;
    EXPECT_EQ(placeOf(app.mdiClient).bottom, lineTop);
    POINT origin{0, 0};
    ClientToScreen(app.frame, &origin);
    // Counts the pixels that are not white. It skips the left margin of one character, the last
    // column and the top row, so that the drawn border is not taken for text and an empty line
    // gives exactly 0.
    auto inkInLine = [&] {
        int ink = 0;
        for (int x = app.metrics.charWidth; x < client.right - 1; ++x)
            for (int y = lineTop + 1; y < client.bottom; ++y) ink += pixel(origin.x + x, origin.y + y) != 0xFFFFFF;
        return ink;
    };
    std::vector<int> texts;
    int inkSort = 0;
    for (const char* name : {"file", "sort", "system", "closed"})
        checks[name] = [&, name] {
            // The name is captured by value since these checks run later, inside run(), when the
            // loop variable no longer exists.
            texts.push_back(app.lastInfoText);
            if (std::string(name) == "sort") inkSort = inkInLine();
        };
    // File opens on its first item; seven steps down (the separator is skipped) reach Sort.
    run("key alt+F\ncheck file\nkey DOWN\nkey DOWN\nkey DOWN\nkey DOWN\nkey DOWN\nkey DOWN\nkey DOWN\ncheck sort\n"
        "key ESCAPE\nkey ESCAPE\nkey alt+SPACE\ncheck system\nkey ESCAPE\nkey ESCAPE\ncheck closed\n");
    // The File menu's first item shows 282, the Sort popup 263 and the system menu 256. After
    // everything is closed the text is 0, which stands for an empty line.
    EXPECT_EQ(texts, (std::vector<int>{282, 263, 256, 0}));
    EXPECT_GT(inkSort, 20);
    // The line's frame: its top edge is drawn in black.
    EXPECT_EQ(pixel(origin.x + client.right / 2, origin.y + lineTop), 0x000000u);
    // Closed: the line is empty again.
    EXPECT_EQ(inkInLine(), 0);
}

// The default options differ from the 449 of the previous test by 64, and without that bit the MDI
// client reaches down to the frame's bottom edge and selecting menu items leaves the text number
// at 0.
TEST_F(FrameTest, MenuInformationOffDrawsNothing) {
    start();
    const RECT client = clientOf(app.frame);
    EXPECT_EQ(placeOf(app.mdiClient).bottom, client.bottom);
    run("key alt+F\nkey DOWN\nkey ESCAPE\nkey ESCAPE\n");
    EXPECT_EQ(app.lastInfoText, 0);
}

// A plain command gives its number plus 256, so 159 gives 415, while 160 is past the end of that
// range and gives 0. Popups are looked up by handle in the popup table and give 257 plus their
// place in it, so Sort at place 6 gives 263.
TEST_F(FrameTest, TextOfAMenuSelection) {
    start();
    // Emptied on purpose: a null entry equals an item value of 0, so the lookup has to skip it or
    // the last case would get a text.
    app.popupTable[POPUP_CHANGE_FAST] = HMENU();
    struct Case {
        WPARAM item;
        WORD flags;
        int text;
    };
    // Flags of 0xFFFF are how Windows reports a closed menu. The system menu flag is looked at
    // before the item, so even CMD_COPY gives 256 there. Items 256 and 288 share the text of the
    // Change-fast popup, 265.
    const Case cases[] = {
        {0, 0xFFFF, 0},
        {CMD_COPY, MF_SYSMENU, 256},
        {SC_CLOSE, MF_SYSMENU, 256},
        {CMD_ABOUT, 0, 272},
        {159, 0, 415},
        {160, 0, 0},
        {256, 0, 265},
        {288, 0, 265},
        {app.popupTable[POPUP_FILE].value, MF_POPUP, 257},
        {app.popupTable[POPUP_HELP].value, MF_POPUP, 262},
        {app.popupTable[POPUP_SORT].value, MF_POPUP, 263},
        {app.popupTable[POPUP_FILTER].value, MF_POPUP, 264},
        {CMD_FIRST_WINDOW, 0, 0},
        // No Change-fast popup: an empty entry matches nothing.
        {0, MF_POPUP, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.item);
        EXPECT_EQ(menuSelectTextId(k.item, k.flags), k.text);
    }
    // When several entries hold the same popup, the last one counts.
    app.popupTable[POPUP_CHANGE_FAST] = app.popupTable[POPUP_SORT];
    // The Sort handle now stands in two entries, and the later one's 265 must replace the 263 of
    // the earlier one.
    EXPECT_EQ(menuSelectTextId(app.popupTable[POPUP_SORT].value, MF_POPUP), 265);
}

// The line is cleared after the command, whichever it was; 777 is there to cover a number that
// belongs to no known command.
TEST_F(FrameTest, EveryCommandEndsWithAnEmptyLine) {
    writeFile("win.ini", "[ZO Zod 3]\nSHORTDIR=c:\\zan.ini\nOPTIONS=449\n");
    start();
    for (WORD command : {CMD_TILE, CMD_HELP_INDEX, WORD(777)}) {
        SCOPED_TRACE(command);
        // Puts a text in the line first, since the 0 expected below would prove nothing if it had
        // been there all along.
        ShowMenuInfo(app.frame, 263);
        SendMessage(app.frame, WM_COMMAND, command, 0);
        EXPECT_EQ(app.lastInfoText, 0);
    }
}

TEST_F(FrameTest, HelpCommandsAskForTheirTopicsAndHelpStaysUnused) {
    start();
    winhelp::testing::clearRequests();
    struct Case {
        WORD command;
        UINT help;
        DWORD data;
    };
    const Case cases[] = {
        {CMD_HELP_ON_HELP, HELP_HELPONHELP, 0}, {CMD_HELP_INDEX, HELP_INDEX, 0},
        {CMD_HELP_MENUS, HELP_CONTEXT, 200},    {CMD_HELP_PROCEDURES, HELP_CONTEXT, 600},
        {CMD_HELP_KEYS, HELP_CONTEXT, 300},
    };
    for (const Case& k : cases) SendMessage(app.frame, WM_COMMAND, k.command, 0);
    // Held by reference, so the same name shows the list as it is after it has been cleared and F1
    // has added its request.
    const auto& requests = winhelp::testing::requests();
    // An assertion, because the loop below uses the index of a request to read the table of cases
    // and must not run past its end.
    ASSERT_EQ(requests.size(), std::size(cases));
    for (size_t i = 0; i < requests.size(); ++i) {
        EXPECT_EQ(requests[i].window, app.frame);
        EXPECT_EQ(requests[i].file, "c:\\ZAN.HLP");
        EXPECT_EQ(requests[i].command, cases[i].help);
        EXPECT_EQ(requests[i].data, cases[i].data);
    }
    EXPECT_FALSE(app.helpUsed);
    // F1 reaches the same command through the accelerators.
    winhelp::testing::clearRequests();
    run("key F1\n");
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].command, HELP_INDEX);
}

TEST_F(FrameTest, WindowCommandsArrangeThePanels) {
    start();
    ASSERT_EQ(panelRecords().size(), 2u);
    HWND a = panelRecords()[0].panel, b = panelRecords()[1].panel;
    SendMessage(app.frame, WM_COMMAND, CMD_TILE, 0);
    const RECT ta = placeOf(a), tb = placeOf(b);
    // Tiled: side by side or one above the other, not overlapping.
    RECT overlap;
    // IntersectRect returns false when the two rectangles have no area in common; edges that
    // merely touch are allowed.
    EXPECT_FALSE(IntersectRect(&overlap, &ta, &tb));
    SendMessage(app.frame, WM_COMMAND, CMD_CASCADE, 0);
    EXPECT_NE(placeOf(a), ta);
    ShowWindow(a, SW_MINIMIZE);
    // Moves the icon to a place where arranging would not put it, so that its new top edge proves
    // the command did something.
    MoveWindow(a, 5, 5, 32, 32, TRUE);
    SendMessage(app.frame, WM_COMMAND, CMD_ARRANGE_ICONS, 0);
    EXPECT_NE(placeOf(a).top, 5);
}

TEST_F(FrameTest, InstallationOpensTheSetupDialogWithCancel) {
    start();
    checks["open"] = [&] {
        HWND dialog = GetActiveWindow();
        EXPECT_EQ(textOf(dialog), "Setup ZAN");
        // Cancel is available here because the program already has its settings file; on a first
        // start the same dialog has it disabled.
        EXPECT_TRUE(IsWindowEnabled(GetDlgItem(dialog, IDCANCEL)));
    };
    run("key alt+S\nkey I\ncheck open\nkey ESCAPE\n");
    EXPECT_EQ(checksRun.size(), 1u);
    EXPECT_EQ(app.dialogCommand, 1);
}

TEST_F(FrameTest, SystemColoursAndIntlChangesAreTakenUp) {
    start();
    const HBRUSH before = app.windowBrush;
    SendMessage(app.frame, WM_SYSCOLORCHANGE, 0, 0);
    // A different handle shows that the brush was made anew from the changed colours and not
    // merely kept.
    EXPECT_NE(app.windowBrush, before);
    EXPECT_TRUE(app.windowBrush);
    WriteProfileString("intl", "sTime", ":");
    // The profile is written first, since the message only makes the program read the section
    // again.
    SendMessage(app.frame, WM_WININICHANGE, 0, 0);
    EXPECT_EQ(app.dateFormat.timeSeparator, ':');
}

TEST_F(FrameTest, AutoShowRestoresTheMinimisedFrameWhenNothingElseIsInView) {
    writeFile("win.ini", "[ZO Zod 3]\nSHORTDIR=c:\\zan.ini\nOPTIONS=387\n");
    start();
    ShowWindow(app.frame, SW_MINIMIZE);
    // Another program's window is in view: the frame stays an icon.
    WNDCLASS wc;
    wc.lpfnWndProc = DefWindowProc;
    wc.lpszClassName = "Other";
    RegisterClass(&wc);
    HWND other = CreateWindow("Other", "Other", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 10, 10, 200, 100, HWND(), HMENU(),
                              HINSTANCE(), nullptr);
    ASSERT_TRUE(other);
    // Twice the 3.5 seconds that are enough for a restore below, so the frame had ample time to
    // come back if the other window had been overlooked.
    session.wait(7100);
    EXPECT_TRUE(IsIconic(app.frame));
    // A minimised or untitled window does not count.
    ShowWindow(other, SW_MINIMIZE);
    session.wait(3500);
    EXPECT_FALSE(IsIconic(app.frame));
    // The frame has just been restored, so it is minimised again for the second case: a window
    // that is in view but has no title.
    ShowWindow(app.frame, SW_MINIMIZE);
    ShowWindow(other, SW_RESTORE);
    SetWindowText(other, "");
    session.wait(3500);
    EXPECT_FALSE(IsIconic(app.frame));
}

TEST_F(FrameTest, AutoShowSeesTheWindowsOfTheMirroredDesktop) {
    writeFile("win.ini", "[ZO Zod 3]\nSHORTDIR=c:\\zan.ini\nOPTIONS=387\n");
    start();
    testsupport::HostModel host;
    host.windows = {testsupport::hostWindow(0x1000, "Mail", "Mailer")};
    // The mirror reads the local host model, and changes made to the model below reach it. It is
    // therefore removed at the end of the test, before the model goes out of scope.
    user::installDesktopMirror(std::make_unique<testsupport::ModelDesktop>(host));
    ShowWindow(app.frame, SW_MINIMIZE);
    // Another program's window on the host desktop is in view: the frame stays an icon.
    session.wait(7100);
    EXPECT_TRUE(IsIconic(app.frame));
    // Once it is minimised there, the frame comes back.
    host.windows = {testsupport::hostWindow(0x1000, "Mail", "Mailer", true, true)};
    host.changed = true;
    session.wait(3600);
    EXPECT_FALSE(IsIconic(app.frame));
    user::installDesktopMirror(nullptr);
}

// Calls StartProgram directly because the timers have to be used up between registering the
// classes and starting.
TEST_F(FrameTest, AutoShowWithoutATimerSaysSoAndIsSwitchedOff) {
    writeFile("win.ini", "[ZO Zod 3]\nSHORTDIR=c:\\zan.ini\nOPTIONS=387\n");
    registerClasses();
    // Take every timer there is.
    WNDCLASS wc;
    wc.lpfnWndProc = DefWindowProc;
    wc.lpszClassName = "Holder";
    RegisterClass(&wc);
    HWND holder = CreateWindow("Holder", "", WS_POPUP, 0, 0, 1, 1, HWND(), HMENU(), HINSTANCE(), nullptr);
    // SetTimer returns 0 once no timer is left, which ends the loop. The long interval keeps the
    // taken timers from firing during the test.
    for (UINT id = 1; SetTimer(holder, id, 100000, nullptr); ++id) {
    }
    checks["told"] = [&] {
        EXPECT_NE(dumpText().find("No timer available\\nNo Auto-Show-Function!"), std::string::npos);
    };
    // Queued before the start, since the message box appears inside StartProgram and waits there
    // for RETURN.
    script("check told\nkey RETURN\n");
    ASSERT_TRUE(StartProgram(app.instance, SW_SHOWNORMAL, accelerators));
    EXPECT_EQ(checksRun.size(), 1u);
    EXPECT_FALSE(app.options & OPTION_AUTO_SHOW);
    SaveOnExit(app.frame);
    // Auto Show is the bit of value 2, so 387 without it is saved as 385 and the next start does
    // not try again.
    EXPECT_EQ(winIni("OPTIONS"), "385");
}

}  // namespace
}  // namespace shelltest
