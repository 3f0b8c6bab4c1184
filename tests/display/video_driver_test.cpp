// The video driver a host window is opened with, chosen from the environment so that no driver
// without a display is tried (the Wayland library complained on standard error then).
#include <gtest/gtest.h>

#include "platform/display/sdl_video_driver.h"

namespace {

using Drivers = std::vector<std::string>;

TEST(VideoDriver, OnlyDriversWithADisplayAreTried) {
    struct Case {
        VideoEnvironment environment;
        Drivers drivers;
    };
    const Case cases[] = {
        {{"", "", "", ""}, {}},  // no session at all: nothing to try
        {{"", "", "", "/run/user/1000"}, {}},
        {{"", ":0", "", ""}, {"x11"}},
        {{"", ":0", "wayland-0", "/run/user/1000"}, {"x11", "wayland"}},
        {{"", "", "wayland-0", "/run/user/1000"}, {"wayland"}},
        {{"", "", "wayland-0", ""}, {}},                  // the library would complain and fail
        {{"", "", "wayland-0", "relative"}, {}},          // so would it here
        {{"", "", "/run/w/wayland-1", ""}, {"wayland"}},  // an absolute socket needs no directory
        {{"dummy", "", "", ""}, {"dummy"}},               // what the user asks for, as it is
        {{"wayland", ":0", "", ""}, {"wayland"}},
    };
    for (const Case& c : cases) {
        const VideoEnvironment& e = c.environment;
        EXPECT_EQ(videoDriversToTry(e), c.drivers)
            << "'" << e.requested << "' '" << e.x11Display << "' '" << e.waylandDisplay << "' '" << e.runtimeDir << "'";
    }
}

}  // namespace
