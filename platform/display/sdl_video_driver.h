// Which SDL video driver a host window is opened with. Left to itself SDL tries every driver it
// has; on a machine without a desktop session the Wayland library then prints "XDG_RUNTIME_DIR
// is invalid or not set" on standard error. So the drivers are chosen from what the environment
// offers, and none is tried when it offers none.
#pragma once

#include <string>
#include <vector>

// The environment that decides it.
struct VideoEnvironment {
    std::string requested;       // SDL_VIDEODRIVER: the user's choice, taken as it is
    std::string x11Display;      // DISPLAY
    std::string waylandDisplay;  // WAYLAND_DISPLAY
    std::string runtimeDir;      // XDG_RUNTIME_DIR
};
VideoEnvironment currentVideoEnvironment();

// The drivers to try, in order: the requested one alone; else X11 where DISPLAY is set and
// Wayland where a Wayland display can be reached (an absolute WAYLAND_DISPLAY, or one with an
// absolute XDG_RUNTIME_DIR); empty when there is no display at all.
std::vector<std::string> videoDriversToTry(const VideoEnvironment& environment);
