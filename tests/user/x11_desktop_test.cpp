// The desktop of a real X server, mirrored: a private Xvfb with xmessage and windows the test
// makes itself, whose states it sets as a window manager would. Skipped where Xvfb or xmessage
// is missing.
#include <gtest/gtest.h>
#include <unistd.h>

#include "platform/automation.h"
#include "platform/display/x11_desktop.h"
#include "platform/user/desktop_mirror.h"
#include "platform/win16.h"
#include "test_windows.h"
#include "x11_client.h"
#include "xvfb.h"

namespace {

using testsupport::topLevelTitled;

class X11Desktop : public ::testing::Test {
protected:
    void SetUp() override {
        std::string why;
        if (!testsupport::onPath("xmessage")) GTEST_SKIP() << "no xmessage";
        if (!server.start(why)) GTEST_SKIP() << why;
        client = std::make_unique<testsupport::X11Client>(server.display());
        ASSERT_TRUE(client->connected());
    }
    void TearDown() override { user::installDesktopMirror(nullptr); }
    // Waits, taking messages, for `done`.
    template <typename Done>
    bool waitFor(Done done) {
        return testsupport::waitUntil([&] { return static_cast<bool>(done()); }, [this] { session.pump(); });
    }

    HeadlessSession session{640, 480};
    testsupport::XvfbServer server;
    std::unique_ptr<testsupport::X11Client> client;
};

TEST_F(X11Desktop, TheServersWindowsAreMirroredAndKeptCurrent) {
    const unsigned long own = client->makeWindow("Our host window");
    std::string error;
    std::unique_ptr<HostDesktop> desktop = openX11Desktop(server.display().c_str(), own, error);
    ASSERT_TRUE(desktop) << error;
    user::installDesktopMirror(std::move(desktop));
    ASSERT_TRUE(server.run({"xmessage", "-name", "zanprobe", "-title", "ZAN probe", "hello"}));
    HWND probe;
    ASSERT_TRUE(waitFor([&] { return (probe = topLevelTitled("ZAN probe")); }));
    char cls[32] = {};
    GetClassName(probe, cls, sizeof cls);
    EXPECT_STREQ(cls, "Xmessage");
    EXPECT_TRUE(IsWindowVisible(probe));
    EXPECT_FALSE(IsIconic(probe));
    EXPECT_FALSE(IsZoomed(probe));
    // Its widgets are its child windows, read from the window tree.
    const HWND child = GetWindow(probe, GW_CHILD);
    ASSERT_TRUE(child);
    EXPECT_EQ(GetParent(child), probe);
    EXPECT_TRUE(IsWindowVisible(child));

    // Our host window, a window of this process and a popup are left out.
    const unsigned long ours = client->makeWindow("A window of ours");
    client->setLongs(ours, "_NET_WM_PID", "CARDINAL", {static_cast<long>(::getpid())});
    client->makeWindow("A popup", true);
    const unsigned long other = client->makeWindow("Other");
    ASSERT_TRUE(waitFor([] { return topLevelTitled("Other"); }));
    EXPECT_FALSE(topLevelTitled("Our host window"));
    EXPECT_FALSE(topLevelTitled("A window of ours"));
    EXPECT_FALSE(topLevelTitled("A popup"));

    // A UTF-8 title comes in the display's set.
    client->setUtf8Title(other,
                         "Gr\xc3\xbc\xc3\x9f"
                         "e");
    HWND renamed;
    ASSERT_TRUE(waitFor([&] {
        return (renamed = topLevelTitled("Gr\xfc\xdf"
                                         "e"));
    }));

    // The states a window manager gives: an icon (WM_STATE), maximised (_NET_WM_STATE).
    const unsigned long xprobe = client->windowTitled("ZAN probe");
    ASSERT_TRUE(xprobe);
    client->setLongs(xprobe, "WM_STATE", "WM_STATE", {3, 0});
    EXPECT_TRUE(waitFor([&] { return IsIconic(probe); }));
    client->setLongs(xprobe, "WM_STATE", "WM_STATE", {1, 0});
    client->setAtoms(xprobe, "_NET_WM_STATE", {"_NET_WM_STATE_MAXIMIZED_VERT", "_NET_WM_STATE_MAXIMIZED_HORZ"});
    EXPECT_TRUE(waitFor([&] { return IsZoomed(probe) && !IsIconic(probe); }));
    EXPECT_EQ(topLevelTitled("ZAN probe"), probe) << "the handle stays";

    // Hidden on the server, then shown through ShowWindow: mapped again, the focus where it was.
    client->unmap(xprobe);
    ASSERT_TRUE(waitFor([&] { return !IsWindowVisible(probe); }));
    const unsigned long focusBefore = client->focus();
    EXPECT_FALSE(ShowWindow(probe, SW_SHOWNOACTIVATE));
    EXPECT_TRUE(waitFor([&] { return client->viewable(xprobe); }));
    EXPECT_TRUE(waitFor([&] { return IsWindowVisible(probe) != FALSE; }));
    EXPECT_EQ(client->focus(), focusBefore);

    // A window that goes is gone from the mirror; the others stay, with their children.
    client->destroy(other);
    EXPECT_TRUE(waitFor([&] { return !IsWindow(renamed); }));
    EXPECT_TRUE(IsWindow(probe));
    EXPECT_TRUE(IsWindow(child));
}

TEST(X11DesktopOpen, AServerThatIsNotThereIsReported) {
    std::string error;
    EXPECT_FALSE(openX11Desktop(":4711", 0, error));
    EXPECT_NE(error.find(":4711"), std::string::npos) << error;
}

}  // namespace
