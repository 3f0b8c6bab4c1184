// The stand-in windows of started programs: a foreign top-level window titled with the command
// line while the program runs, shaped by the show mode, gone once the message loop has seen the
// program end.
#include "platform/user/winexec.h"
#include "winexec_fixture.h"

namespace usertest {
namespace {

class StandIn : public ExecTest {
protected:
    void SetUp() override {
        ExecTest::SetUp();
        release = base / "release";
        writeWaiter(drive / "w.exe", release);
    }
    void TearDown() override {
        writeFile(release, "");  // no waiter outlives the test
        ExecTest::TearDown();
    }
    fs::path release;
};

TEST_F(StandIn, ExistsWhileTheProgramRunsAndVanishesAfterItEnded) {
    const UINT instance = WinExec("w.exe =\x81", SW_SHOWNORMAL);
    ASSERT_GE(instance, 32u);
    // The title is the command line in the display's set (OEM 0x81 is ANSI 0xFC).
    HWND standIn = topLevelTitled("w.exe =\xFC");
    ASSERT_TRUE(standIn);
    EXPECT_TRUE(IsWindowVisible(standIn));
    EXPECT_FALSE(IsIconic(standIn));
    // Taking messages while the program runs keeps it.
    for (int i = 0; i < 20; ++i) pump();
    EXPECT_TRUE(IsWindow(standIn));
    ASSERT_EQ(user::startedPrograms().size(), 1u);
    EXPECT_EQ(user::startedPrograms()[0].instance, instance);

    writeFile(release, "");
    pumpUntilGone(standIn);
    EXPECT_FALSE(IsWindow(standIn));
    EXPECT_TRUE(user::startedPrograms().empty());
}

TEST_F(StandIn, ShowModesShapeTheStandInAndEachProgramHasItsOwnInstance) {
    struct Case {
        const char* commandLine;
        UINT show;
        bool visible;
        bool iconic;
        bool zoomed;
    };
    const Case cases[] = {
        {"w.exe -normal", SW_SHOWNORMAL, true, false, false},
        {"w.exe -icon", SW_SHOWMINNOACTIVE, true, true, false},
        {"w.exe -minimized", SW_SHOWMINIMIZED, true, true, false},
        {"w.exe -maximized", SW_SHOWMAXIMIZED, true, false, true},
        {"w.exe -hidden", SW_HIDE, false, false, false},
    };
    std::vector<UINT> instances;
    std::vector<HWND> standIns;
    for (const Case& c : cases) {
        const UINT instance = WinExec(c.commandLine, c.show);
        ASSERT_GE(instance, 32u) << c.commandLine;
        ASSERT_LE(instance, 0xFFFFu) << c.commandLine;
        EXPECT_EQ(std::count(instances.begin(), instances.end(), instance), 0) << c.commandLine;
        instances.push_back(instance);
        HWND h = topLevelTitled(c.commandLine);
        ASSERT_TRUE(h) << c.commandLine;
        EXPECT_EQ(IsWindowVisible(h) != FALSE, c.visible) << c.commandLine;
        EXPECT_EQ(IsIconic(h) != FALSE, c.iconic) << c.commandLine;
        EXPECT_EQ(IsZoomed(h) != FALSE, c.zoomed) << c.commandLine;
        standIns.push_back(h);
    }
    EXPECT_EQ(user::startedPrograms().size(), std::size(cases));

    writeFile(release, "");
    for (HWND h : standIns) pumpUntilGone(h);
    for (HWND h : standIns) EXPECT_FALSE(IsWindow(h));
    EXPECT_TRUE(user::startedPrograms().empty());
}

TEST_F(StandIn, AFailedStartLeavesNoStandIn) {
    EXPECT_LT(WinExec("c:\\nothing.exe", SW_SHOWNORMAL), 32u);
    EXPECT_FALSE(topLevelTitled("c:\\nothing.exe"));
    EXPECT_TRUE(user::startedPrograms().empty());
}

}  // namespace
}  // namespace usertest
