// The help viewer in a host window of its own on an X server: WinHelp of a program that runs in a
// window (not headless) starts it there, hands it the next request while it waits for its own
// input, and HELP_QUIT closes its window.
#include <gtest/gtest.h>
#include <stdlib.h>

#include "help_viewer.h"
#include "platform/kernel/winhelp_testing.h"
#include "platform/win16.h"
#include "x11_client.h"
#include "xvfb.h"

namespace {

TEST(ViewerOnX11, OpensItsWindowServesTheNextRequestAndClosesOnHelpQuit) {
    testsupport::XvfbServer server;
    std::string why;
    if (!server.start(why)) GTEST_SKIP() << why;
    ::setenv("DISPLAY", server.display().c_str(), 1);
    testsupport::BuiltHelpViewer::use();
    testsupport::X11Client client(server.display());
    ASSERT_TRUE(client.connected());

    ASSERT_TRUE(WinHelp(HWND(), "ZAN.HLP", HELP_CONTEXT, 205));
    EXPECT_EQ(winhelp::testing::lastAnswer(), "ok chooser\t");
    unsigned long window = 0;
    EXPECT_TRUE(testsupport::waitUntil([&] { return (window = client.windowTitled("Help - ZAN.HLP")) != 0; }, [] {}));
    // The viewer now waits for input in its own loop; the request reaches it there.
    ASSERT_TRUE(WinHelp(HWND(), "ZAN.HLP", HELP_CONTEXT, 300));
    EXPECT_EQ(winhelp::testing::lastAnswer(), "ok keys\t");

    EXPECT_TRUE(WinHelp(HWND(), "ZAN.HLP", HELP_QUIT, 0));
    EXPECT_EQ(winhelp::testing::viewerProcess(), 0);
    EXPECT_TRUE(testsupport::waitUntil([&] { return client.windowTitled("Help - ZAN.HLP") == 0; }, [] {}));
    testsupport::BuiltHelpViewer::forget();
}

}  // namespace
