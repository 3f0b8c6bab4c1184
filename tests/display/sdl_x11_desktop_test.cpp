// The SDL display on X11 offers the X server's desktop, and once it is installed the window
// manager mirrors that desktop by itself: a private Xvfb with xmessage. Skipped where Xvfb,
// xmessage or SDL's X11 video is missing.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/display/sdl_display.h"
#include "platform/user/desktop_mirror.h"
#include "platform/win16.h"
#include "test_windows.h"
#include "xvfb.h"

namespace {

// SDL's X11 video leaves allocations behind in the libraries it loads and unloads again (libdbus,
// libX11), which the leak check cannot tell from ours: a process that opened it is not checked.
bool openedSdlOnX11 = false;

}  // namespace

extern "C" int __lsan_is_turned_off() { return openedSdlOnX11 ? 1 : 0; }

namespace {

TEST(SdlX11Desktop, TheInstalledDisplaysDesktopIsMirroredWithoutOurHostWindow) {
    std::string why;
    if (!testsupport::onPath("xmessage")) GTEST_SKIP() << "no xmessage";
    testsupport::XvfbServer server;
    if (!server.start(why)) GTEST_SKIP() << why;
    setenv("DISPLAY", server.display().c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    SdlDisplayOptions options;
    options.width = 320;
    options.height = 240;
    options.zoom = 1;
    options.title = "Our host window";
    openedSdlOnX11 = true;
    std::unique_ptr<SdlDisplay> display = SdlDisplay::open(options, why);
    if (!display) GTEST_SKIP() << "no SDL video on X11: " << why;
    installDisplay(std::move(display));
    ASSERT_TRUE(server.run({"xmessage", "-title", "ZAN probe", "hello"}));
    MSG msg;
    EXPECT_TRUE(testsupport::waitUntil([] { return testsupport::topLevelTitled("ZAN probe").value != 0; },
                                       [&] { PeekMessage(&msg, HWND(), 0, 0, PM_REMOVE); }));
    EXPECT_TRUE(user::desktopMirrored());
    EXPECT_FALSE(testsupport::topLevelTitled("Our host window"));
    installDisplay(nullptr);
    PeekMessage(&msg, HWND(), 0, 0, PM_REMOVE);
    EXPECT_FALSE(user::desktopMirrored());
}

}  // namespace
