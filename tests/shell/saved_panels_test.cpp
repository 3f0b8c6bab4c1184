// A hand-edited NUMPANELS: the program starts thousands of saved panels with work that grows in
// step with their number, and a number beyond the windows the platform can make starts as many
// as it can. Each start runs the whole program (its host entry, headless) in a child process.
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>

#include "app/host.h"
#include "bitmap_library.h"
#include "platform/user/window_testing.h"
#include "shell_fixture.h"

namespace shelltest {
namespace {

// What one start reported: the window manager's work and the panels the dump showed.
struct Start {
    uint64_t lookups = 0;
    int panels = 0;
    int activeSections = 0;  // panels dumped as active
    int exitCode = -1;
};

class SavedPanels : public ::testing::Test {
protected:
    std::string dir;
    void SetUp() override {
        char pattern[] = "/tmp/zan-panels-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
        std::filesystem::create_directories(dir + "/c");
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    // Starts the program with `count` saved panels (at most `windows` windows, 0 for no limit) and
    // lets it run until it is idle; the child reports through a pipe.
    Start start(int count, size_t windows = 0) {
        std::ofstream(dir + "/win.ini") << "[ZO Zod 3]\nSHORTDIR=c:\\zan.ini\n[Drives]\nc=" << dir << "/c\n";
        {
            // The settings as a run with that many panels leaves them: a section for each.
            std::ofstream settings(dir + "/c/zan.ini");
            settings << "[ZO Zod 3]\nNUMPANELS=" << count << "\n";
            for (int k = 0; k < std::min(count, 2000); ++k) settings << "\n[FL" << k << "]\nDISPOPT=255\n";
        }
        std::ofstream(dir + "/script") << "dump panels\n";
        int report[2];
        EXPECT_EQ(::pipe(report), 0);
        const pid_t child = ::fork();
        if (child == 0) {
            ::close(report[0]);
            testsupport::LoadedBitmapLibrary::findBesideTheProgram();
            user::testing::limitWindows(windows);
            HostOptions options;
            options.winIni = dir + "/win.ini";
            options.headless = true;
            options.script = dir + "/script";
            std::ostringstream out, err;
            const uint64_t before = user::testing::windowLookups();
            const int code = runHost(options, out, err);
            const uint64_t lookups = user::testing::windowLookups() - before;
            int panels = 0, active = 0;
            std::istringstream dump(out.str());
            for (std::string line; std::getline(dump, line);) {
                if (line.rfind("panel ", 0) != 0) continue;
                ++panels;
                if (line.find(" active=1 ") != std::string::npos) ++active;
            }
            char text[128];
            const int n = std::snprintf(text, sizeof text, "%llu %d %d %d", static_cast<unsigned long long>(lookups),
                                        panels, active, code);
            const bool written = ::write(report[1], text, static_cast<size_t>(n)) == n;
            ::_exit(written ? 0 : 1);
        }
        ::close(report[1]);
        std::string text;
        char chunk[128];
        for (ssize_t got; (got = ::read(report[0], chunk, sizeof chunk)) > 0;)
            text.append(chunk, static_cast<size_t>(got));
        ::close(report[0]);
        int status = 0;
        ::waitpid(child, &status, 0);
        Start s;
        unsigned long long lookups = 0;
        EXPECT_EQ(std::sscanf(text.c_str(), "%llu %d %d %d", &lookups, &s.panels, &s.activeSections, &s.exitCode), 4)
            << "the start reported nothing";
        s.lookups = lookups;
        return s;
    }
};

// Start-up time grew as about N^2.75 (500 panels 0.6 s, 1,000 2.2 s, 2,000 14.9 s): choosing the
// target panel walked every panel, the window list was rebuilt for each new panel, and the search
// for the next window to paint and each visible region looked at all the panels before it. The
// window manager's work per panel must not grow with their number. (The time, the reading of
// thousands of panel sections included, is the benchmark bench_panels_bench's to measure.)
TEST_F(SavedPanels, TheWorkPerSavedPanelStaysTheSameFromFiveHundredToTwoThousand) {
    const Start small = start(500);
    const Start large = start(2000);
    ASSERT_EQ(small.panels, 500);
    ASSERT_EQ(large.panels, 2000);
    EXPECT_EQ(large.activeSections, 1);
    EXPECT_EQ(large.exitCode, 0);
    const double perPanelSmall = static_cast<double>(small.lookups) / small.panels;
    const double perPanelLarge = static_cast<double>(large.lookups) / large.panels;
    // Work in step with the panels keeps the ratio near 1; work that grows with them gives 4.
    EXPECT_LT(perPanelLarge, 1.5 * perPanelSmall)
        << perPanelSmall << " lookups per panel for 500, " << perPanelLarge << " for 2,000";
}

// A NUMPANELS beyond the windows the platform can make (32767 never finished starting) opens
// as many panels as there are windows for, and the start ends normally; a window table of 400
// stands in for the whole one (the benchmark bench_panels_bench starts 32767 against it).
TEST_F(SavedPanels, MoreSavedPanelsThanWindowsStartAsManyAsThereAreWindows) {
    const Start s = start(32767, 400);
    EXPECT_EQ(s.exitCode, 0);
    // Two windows each, beside the frame, its client, the drive list and the bars.
    EXPECT_GE(s.panels, 190);
    EXPECT_LE(s.panels, 200);
    EXPECT_EQ(s.activeSections, 1);
}

}  // namespace
}  // namespace shelltest
