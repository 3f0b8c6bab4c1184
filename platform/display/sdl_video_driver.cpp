// The choice of the SDL video driver from the environment.
#include "platform/display/sdl_video_driver.h"

#include <cstdlib>

namespace {

std::string environmentValue(const char* name) {
    const char* value = std::getenv(name);
    // A null pointer must not reach std::string, so an unset variable reads the same as an empty
    // one.
    return value ? value : "";
}

}  // namespace

VideoEnvironment currentVideoEnvironment() {
    // Filled by position: the order must follow the fields of VideoEnvironment, as a swap of these
    // strings would still compile.
    return {environmentValue("SDL_VIDEODRIVER"), environmentValue("DISPLAY"), environmentValue("WAYLAND_DISPLAY"),
            environmentValue("XDG_RUNTIME_DIR")};
}

std::vector<std::string> videoDriversToTry(const VideoEnvironment& environment) {
    if (!environment.requested.empty()) return {environment.requested};
    std::vector<std::string> drivers;
    if (!environment.x11Display.empty()) drivers.push_back("x11");
    const auto absolute = [](const std::string& path) { return !path.empty() && path.front() == '/'; };
    // "wayland-0" counts with a runtime directory of "/run/user/1000", but not with an empty or
    // relative one.
    if (!environment.waylandDisplay.empty() &&
        (absolute(environment.waylandDisplay) || absolute(environment.runtimeDir)))
        drivers.push_back("wayland");
    return drivers;
}
