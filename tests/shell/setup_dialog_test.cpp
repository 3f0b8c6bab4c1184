// The setup dialog: its proposal for the settings file, both modes, and what OK writes.
#include <cstdlib>

#include "core/settings.h"
#include "platform/dos.h"
#include "platform/dos/drive_map.h"
#include "platform/kernel/winhelp_testing.h"
#include "resources/dialogs.h"
#include "resources/help_ids.h"
#include "shell/setup_dialog.h"
#include "shell_fixture.h"

namespace shelltest {
namespace {

// Runs the setup dialog through SetupCommand on a mapped drive C and checks the path it proposes,
// the fields it shows, and what Enter, Escape and Help leave behind in WIN.INI, in
// app.privateSettingsPath and on disk. SetupCommand returns only once the dialog has closed, so
// each test first stores callbacks in checks and queues a script, then makes the call. The
// callbacks run while the dialog is open and read or change its fields; the expectations after the
// call look at the stored results. Both the current directory and the drive mapping matter to the
// outcome, so SetUp builds them anew for each test.
class SetupDialogTest : public ShellTest {
protected:
    std::string c;

    void SetUp() override {
        // The base goes first because it fills dir, under which the folder for drive C is made.
        ShellTest::SetUp();
        dosResetDrives();
        c = dir + "/c";
        std::filesystem::create_directories(c + "/sub");
        ASSERT_TRUE(dosMapDrive('c', c));
        dosInstallProfileResolver();
        // Disks count from 0 here, so 2 selects C.
        dosSelectDisk(2);
    }
    void TearDown() override {
        dosResetDrives();
        ShellTest::TearDown();
    }

    // Finds the dialog only while it is the active window, so this and field() belong inside check
    // callbacks.
    static HWND dialog() { return GetActiveWindow(); }
    static std::string field(int id) { return textOf(GetDlgItem(dialog(), id)); }
    std::string winIni(const char* key) {
        char value[128];
        // The default "(none)" tells a key that was never written from one written empty.
        GetProfileString("ZO Zod 3", key, "(none)", value, sizeof value);
        return value;
    }
};

TEST_F(SetupDialogTest, ProposalJoinsTheCurrentDirectoryAndTheFileWithOneBackslash) {
    const std::string deep49 = "aaaaaaaa/bbbbbbbb/cccccccc/dddddddd/eeeeeeee/f";  // c:\ + 46 = 49
    const std::string deep50 = deep49 + "f";
    std::filesystem::create_directories(c + "/" + deep49);
    std::filesystem::create_directories(c + "/" + deep50);
    // Turns a relative host path into a DOS path from the root: "a/b" becomes "\a\b".
    auto dos = [](std::string path) {
        for (char& ch : path)
            if (ch == '/') ch = '\\';
        return "\\" + path;
    };
    struct Case {
        std::string directory;
        std::string proposal;
    };
    // The root already ends in a backslash, so none is added; "\SUB" gains one and comes out in
    // lower case. A directory of 49 characters with its "c:\" is still joined, while at 50 the
    // proposal drops drive and directory and is just "\zan.ini".
    const Case cases[] = {
        {"\\", "c:\\zan.ini"},
        {"\\SUB", "c:\\sub\\zan.ini"},
        {dos(deep49), "c:" + dos(deep49) + "\\zan.ini"},
        {dos(deep50), "\\zan.ini"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.directory);
        ASSERT_EQ(dosChangeDirectory(k.directory.c_str()), 0);
        char proposal[128];
        proposeSettingsPath(proposal, sizeof proposal);
        EXPECT_EQ(std::string(proposal), k.proposal);
    }
}

TEST_F(SetupDialogTest, FirstStartProposesAFileAndOkWritesWinIniAndCreatesIt) {
    dosChangeDirectory("\\SUB");
    WNDCLASS wc;
    wc.lpfnWndProc = DefWindowProc;
    wc.lpszClassName = "Hidden";
    RegisterClass(&wc);
    // Made without WS_VISIBLE. Were the dialog centred on this frame, its middle would be near
    // 160, 110 instead of the middle of the screen.
    const HWND hiddenFrame =
        CreateWindow("Hidden", "Frame", WS_OVERLAPPEDWINDOW, 10, 10, 300, 200, HWND(), HMENU(), HINSTANCE(), nullptr);
    checks["open"] = [&] {
        EXPECT_EQ(textOf(dialog()), "Setup ZAN");
        EXPECT_FALSE(IsWindowEnabled(GetDlgItem(dialog(), IDCANCEL)));
        EXPECT_EQ(field(SETUP_SETTINGS_PATH), "c:\\sub\\zan.ini");
        // The proposal is in the program's state as soon as the dialog opens, before OK is
        // pressed.
        EXPECT_STREQ(app.privateSettingsPath, "c:\\sub\\zan.ini");
        EXPECT_EQ(field(SETUP_EDITOR), "notiz.exe");
        EXPECT_EQ(field(SETUP_VIEWER), "notiz.exe");
        EXPECT_EQ(GetFocus(), GetDlgItem(dialog(), SETUP_SETTINGS_PATH));
        // Without a visible owner the dialog is centred on the screen.
        RECT r;
        GetWindowRect(dialog(), &r);
        // Left plus right is twice the centre, so 640 and 480 mean a centre of 320, 240; the slack
        // of 1 allows for an odd width or height.
        EXPECT_LE(std::abs(r.left + r.right - 640), 1);
        EXPECT_LE(std::abs(r.top + r.bottom - 480), 1);
    };
    // The editor field is typed over in capitals, which it turns into lower case.
    script("check open\nkey TAB\ntype EDIT.EXE\nkey RETURN\n");
    EXPECT_EQ(SetupCommand(hiddenFrame, SETUP_AT_START), 1);
    // Without this, a callback that never ran would pass unnoticed along with all its
    // expectations.
    EXPECT_EQ(checksRun.size(), 1u);
    EXPECT_EQ(winIni("SHORTDIR"), "c:\\sub\\zan.ini");
    EXPECT_EQ(winIni("EDIT"), "edit.exe");
    EXPECT_EQ(winIni("VIEW"), "notiz.exe");
    EXPECT_TRUE(std::filesystem::is_regular_file(c + "/sub/zan.ini"));
    EXPECT_EQ(std::filesystem::file_size(c + "/sub/zan.ini"), 0u);
    EXPECT_TRUE(session.starvations().empty());
}

// Typing "j" as the settings path created an empty c:\j in the current directory while the
// settings then went to j beside WIN.INI.
TEST_F(SetupDialogTest, ABareSettingsNameIsCreatedWhereTheSettingsGo) {
    // Makes the current directory differ from both the root of C and the folder of WIN.INI, so a
    // file created in the wrong one shows.
    ASSERT_EQ(dosChangeDirectory("\\SUB"), 0);
    // Emptied first, so that the typed "j" is the whole path and not an addition to the proposal.
    checks["open"] = [&] { SetDlgItemText(dialog(), SETUP_SETTINGS_PATH, ""); };
    script("check open\ntype j\nkey RETURN\n");
    EXPECT_EQ(SetupCommand(HWND(), SETUP_FROM_MENU), 1);
    EXPECT_EQ(winIni("SHORTDIR"), "j");
    EXPECT_TRUE(std::filesystem::is_regular_file(dir + "/j"));
    EXPECT_EQ(std::filesystem::file_size(dir + "/j"), 0u);
    EXPECT_FALSE(std::filesystem::exists(c + "/sub/j"));
    EXPECT_FALSE(std::filesystem::exists(c + "/j"));
    // The file made is the one the settings are written to and read from.
    ASSERT_TRUE(WritePrivateProfileString("ZO Zod 3", "NUMPANELS", "3", app.privateSettingsPath));
    EXPECT_EQ(readFile("j"), "[ZO Zod 3]\nNUMPANELS=3\n");
}

TEST_F(SetupDialogTest, MenuModeShowsTheSettingsAndKeepsAProgramWhoseFieldIsEmptied) {
    writeFile("win.ini", "[ZO Zod 3]\nSHORTDIR=c:\\zan.ini\nEDIT=ed.exe\nVIEW=less.exe\n");
    std::ofstream(c + "/zan.ini") << "[ZO Zod 3]\nCONFIRM=5\n";
    checks["open"] = [&] {
        EXPECT_TRUE(IsWindowEnabled(GetDlgItem(dialog(), IDCANCEL)));
        EXPECT_EQ(field(SETUP_SETTINGS_PATH), "c:\\zan.ini");
        EXPECT_EQ(field(SETUP_EDITOR), "ed.exe");
        EXPECT_EQ(field(SETUP_VIEWER), "less.exe");
        SetDlgItemText(dialog(), SETUP_EDITOR, "");
    };
    script("check open\nkey RETURN\n");
    EXPECT_EQ(SetupCommand(HWND(), SETUP_FROM_MENU), 1);
    // OK skips an emptied program field, so the earlier value stays instead of being overwritten
    // with a blank.
    EXPECT_EQ(winIni("EDIT"), "ed.exe");
    EXPECT_EQ(winIni("VIEW"), "less.exe");
    // The existing file is opened, not truncated.
    EXPECT_EQ(readFile("c/zan.ini"), "[ZO Zod 3]\nCONFIRM=5\n");
}

TEST_F(SetupDialogTest, CancelFromTheMenuWritesNothing) {
    writeFile("win.ini", "[ZO Zod 3]\nSHORTDIR=c:\\zan.ini\n");
    checks["open"] = [&] { SetDlgItemText(dialog(), SETUP_SETTINGS_PATH, "c:\\other.ini"); };
    script("check open\nkey ESCAPE\n");
    EXPECT_EQ(SetupCommand(HWND(), SETUP_FROM_MENU), 0);
    // Comparing the whole file also catches a key added or rewritten on the way out.
    EXPECT_EQ(readFile("win.ini"), "[ZO Zod 3]\nSHORTDIR=c:\\zan.ini\n");
    EXPECT_FALSE(std::filesystem::exists(c + "/other.ini"));
}

TEST_F(SetupDialogTest, OkWithoutAUsableFileBeepsAndStays) {
    checks["empty"] = [&] { SetDlgItemText(dialog(), SETUP_SETTINGS_PATH, ""); };
    checks["unreachable"] = [&] {
        // OK takes over the field before it rejects it: the proposal that stood here at opening is
        // gone, yet SHORTDIR is not written for an empty path.
        EXPECT_EQ(app.privateSettingsPath[0], '\0');
        EXPECT_EQ(display().beeps().size(), 1u);
        EXPECT_EQ(winIni("SHORTDIR"), "(none)");
        SetDlgItemText(dialog(), SETUP_SETTINGS_PATH, "c:\\missing\\zan.ini");
    };
    checks["still"] = [&] {
        EXPECT_EQ(display().beeps().size(), 2u);
        // The new path is already kept, although its file could not be made.
        EXPECT_STREQ(app.privateSettingsPath, "c:\\missing\\zan.ini");
        EXPECT_EQ(winIni("SHORTDIR"), "c:\\missing\\zan.ini");
        // The program names are written only after the settings file could be opened, so a failure
        // there leaves EDIT unset.
        EXPECT_EQ(winIni("EDIT"), "(none)");
    };
    // Each callback prepares the field for the Enter that follows it and checks the Enter before
    // it. Escape then ends the dialog with 0, even in the start mode, where the Cancel button is
    // disabled.
    script("check empty\nkey RETURN\ncheck unreachable\nkey RETURN\ncheck still\nkey ESCAPE\n");
    EXPECT_EQ(SetupCommand(HWND(), SETUP_AT_START), 0);
    EXPECT_EQ(checksRun, (std::vector<std::string>{"empty", "unreachable", "still"}));
}

TEST_F(SetupDialogTest, HelpAsksForContext269) {
    std::strcpy(app.helpPath, "c:\\ZAN.HLP");
    // The recorded requests live outside the fixture, so those of an earlier test would spoil the
    // count of one below.
    winhelp::testing::clearRequests();
    // The click is only queued here; the dialog's own loop handles it after the callback returns,
    // and Escape follows once the program is idle again.
    checks["help"] = [&] { clickOn(GetDlgItem(dialog(), DIALOG_HELP)); };
    script("check help\nkey ESCAPE\n");
    EXPECT_EQ(SetupCommand(HWND(), SETUP_FROM_MENU), 0);
    ASSERT_EQ(winhelp::testing::requests().size(), 1u);
    EXPECT_EQ(winhelp::testing::requests()[0].command, HELP_CONTEXT);
    EXPECT_EQ(winhelp::testing::requests()[0].data, SETUP_HELP_CONTEXT);
    EXPECT_EQ(winhelp::testing::requests()[0].file, "c:\\ZAN.HLP");
    EXPECT_FALSE(app.helpUsed);
}

}  // namespace
}  // namespace shelltest
