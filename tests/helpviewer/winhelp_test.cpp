// WinHelp with the real viewer: started at the first request, the same one for the next, closed
// by HELP_QUIT; the user's help file beside the settings before the installed copy; no viewer,
// no file and a damaged file each a failure.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include "help_viewer.h"
#include "helpviewer/help_file.h"
#include "helpviewer/help_source.h"
#include "platform/automation.h"
#include "platform/kernel/winhelp_testing.h"
#include "platform/user/help_paths.h"
#include "platform/win16.h"
#include "temp_drives.h"
#include "xvfb.h"

namespace {

using testsupport::BuiltHelpViewer;

class WinHelpTest : public ::testing::Test {
protected:
    void SetUp() override {
        drives.setUp();
        BuiltHelpViewer::use();
        winhelp::testing::clearRequests();
    }
    void TearDown() override {
        WinHelp(HWND(), "", HELP_QUIT, 0);
        BuiltHelpViewer::forget();
        drives.tearDown();
    }

    // A help file of one topic, compiled into `path` on drive C.
    void writeOwnHelpFile(const std::string& path) {
        help::HelpFile file;
        std::vector<std::string> errors;
        ASSERT_TRUE(help::compileHelpSource({{"own.hlps", ":topic mine My own help\n:contents\n:context 205\nMine.\n"}},
                                            file, errors));
        testsupport::writeTextFile(drives.c() + "/" + path, help::writeHelpFile(file));
    }
    static std::string answer() { return winhelp::testing::lastAnswer(); }

    HeadlessSession session{640, 480};
    testsupport::TempDrives drives;
};

TEST_F(WinHelpTest, OneViewerServesEveryRequestUntilHelpQuit) {
    ASSERT_TRUE(WinHelp(HWND(), "C:\\ZAN\\ZAN.HLP", HELP_CONTEXT, 222));
    EXPECT_EQ(answer(), "ok copy\t");
    const int viewer = winhelp::testing::viewerProcess();
    ASSERT_GT(viewer, 0);

    // An unknown number shows the contents and says so in the status line.
    ASSERT_TRUE(WinHelp(HWND(), "C:\\ZAN\\ZAN.HLP", HELP_CONTEXT, 9999));
    EXPECT_EQ(answer(), "ok contents\tThere is no topic for context number 9999: here are the contents.");
    ASSERT_TRUE(WinHelp(HWND(), "ZAN.HLP", HELP_HELPONHELP, 0));
    EXPECT_EQ(answer(), "ok helponhelp\t");
    ASSERT_TRUE(WinHelp(HWND(), "ZAN.HLP", HELP_INDEX, 0));
    EXPECT_EQ(answer(), "ok contents\t");
    EXPECT_EQ(winhelp::testing::viewerProcess(), viewer);

    EXPECT_TRUE(WinHelp(HWND(), "ZAN.HLP", HELP_QUIT, 0));
    EXPECT_EQ(winhelp::testing::viewerProcess(), 0);
    // The viewer has ended and been collected: its process id names nothing of ours any more.
    EXPECT_EQ(::waitpid(viewer, nullptr, WNOHANG), -1);
}

TEST_F(WinHelpTest, AViewerThatEndedIsStartedAgain) {
    ASSERT_TRUE(WinHelp(HWND(), "ZAN.HLP", HELP_CONTEXT, 300));
    const int first = winhelp::testing::viewerProcess();
    // The viewer ends (the user closed its window): the program's loop collects it.
    ::kill(first, SIGTERM);
    EXPECT_TRUE(
        testsupport::waitUntil([] { return winhelp::testing::viewerProcess() == 0; }, [this] { session.pump(); }));
    ASSERT_TRUE(WinHelp(HWND(), "ZAN.HLP", HELP_CONTEXT, 300));
    EXPECT_EQ(answer(), "ok keys\t");
    EXPECT_NE(winhelp::testing::viewerProcess(), first);
}

TEST_F(WinHelpTest, TheUsersHelpFileBesideTheSettingsWinsOverTheInstalledOne) {
    writeOwnHelpFile("zan/zan.hlp");
    ASSERT_TRUE(WinHelp(HWND(), "C:\\ZAN\\ZAN.HLP", HELP_CONTEXT, 205));
    EXPECT_EQ(answer(), "ok mine\t");
    // Elsewhere the installed copy answers, through the same viewer.
    ASSERT_TRUE(WinHelp(HWND(), "C:\\OTHER\\ZAN.HLP", HELP_CONTEXT, 205));
    EXPECT_EQ(answer(), "ok chooser\t");
}

TEST_F(WinHelpTest, FailsWithoutViewerOrFileAndOnADamagedFile) {
    testsupport::writeTextFile(drives.c() + "/bad.hlp", "ZANHLP1\nnot really");
    EXPECT_FALSE(WinHelp(HWND(), "C:\\BAD.HLP", HELP_CONTEXT, 205));
    EXPECT_EQ(answer(), "fail The help file is damaged.");
    // No help file of that name anywhere.
    EXPECT_FALSE(WinHelp(HWND(), "C:\\NONE.HLP", HELP_CONTEXT, 205));
    // Only the requests the program makes are carried.
    EXPECT_FALSE(WinHelp(HWND(), "ZAN.HLP", HELP_KEY, 0));

    WinHelp(HWND(), "", HELP_QUIT, 0);
    // A help file but no viewer: help fails honestly.
    const std::string folder = drives.makeFolder();
    testsupport::writeTextFile(folder + "/ZAN.HLP", testsupport::readTextFile(ZAN_HELP_FILE));
    user::setHelpSearchFolder(folder);
    EXPECT_FALSE(WinHelp(HWND(), "ZAN.HLP", HELP_CONTEXT, 205));
    EXPECT_EQ(winhelp::testing::viewerProcess(), 0);
}

}  // namespace
