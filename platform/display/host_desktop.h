// The host's own desktop: the top-level windows of the other programs of the window system our
// host window lives in, as the window list and Auto Show see them. A display that knows its
// window system opens one (the SDL display on X11); the window manager mirrors it as foreign
// windows (platform/user/desktop_mirror.h). Nothing else talks to a host desktop.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// One window of the host desktop, as the mirror shows it.
struct HostWindow {
    uint64_t id = 0;         // the window system's id of the window
    std::string title;       // in the ANSI set
    std::string className;   // in the ANSI set; empty when the window has none
    bool visible = false;    // mapped, or an icon
    bool iconic = false;     // minimised
    bool maximized = false;  // maximised in both directions
};

class HostDesktop {
public:
    virtual ~HostDesktop() = default;

    // Takes what the window system reported since the last call, without waiting. True when the
    // top-level windows may have changed; `windows` is then the list of them now, front to back.
    virtual bool update(std::vector<HostWindow>& windows) = 0;
    // The child windows of window `id`, front to back; none when it has none or is gone.
    virtual std::vector<HostWindow> children(uint64_t id) = 0;
    // Shows window `id` (an icon is restored) and puts it in front, without giving it the focus.
    virtual void show(uint64_t id) = 0;
};
