// The display: where the screen surface is shown and where input comes from. Two backends:
// SdlDisplay (a real host window) and HeadlessDisplay (no window; scripted input, virtual clock).
// The window manager (platform/user) pulls input events from the current display and turns
// them into messages; nothing else talks to a display.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/display/host_desktop.h"

struct Surface;

// One input event in Windows terms: virtual keys (VK_ values), screen coordinates of the logical
// screen (zoom already taken out), ANSI characters.
struct InputEvent {
    enum class Type {
        None,
        KeyDown,     // vk; ch = the ANSI character this keystroke types, 0 if none (Return 13,
                     // Escape 27, Tab 9, Backspace 8 and Ctrl+A..Z 1..26 included)
        KeyUp,       // vk
        Char,        // ch typed without a key of its own (composed or pasted text)
        MouseMove,   // x, y
        ButtonDown,  // button, x, y
        ButtonUp,    // button, x, y
        Wheel,       // wheel (positive = away from the user, in notches), x, y
        Resize,      // width, height: the host window now has this logical size (the window
                     // manager resizes the screen surface and the desktop to it)
        Minimize,    // the host window was minimised
        Restore,     // the host window was restored
        Quit,        // the user closed the host window
    };
    enum Button { Left = 1, Right = 2, Middle = 3 };

    Type type = Type::None;
    int vk = 0;
    uint8_t ch = 0;
    bool extended = false;  // the key is on the extended part of the keyboard (cursor block, keypad Enter)
    int button = 0;
    int x = 0;
    int y = 0;
    int wheel = 0;
    int width = 0;
    int height = 0;
};

// The shapes a cursor can have for the display: a system shape or a colour image with a hot spot.
struct CursorImage {
    int width = 0;
    int height = 0;
    int hotX = 0;
    int hotY = 0;
    // 0xAARRGGBB pixels, alpha 0 = transparent; an XOR (inverting) pixel is 0x01000000. Valid
    // only during the call to setCursor; null (and id 0) hides the cursor.
    const uint32_t* pixels = nullptr;
    int id = 0;  // the cursor's resource id or system id, for tests and logs
};

class Display {
public:
    virtual ~Display() = default;

    // Logical screen size (the desktop window's size).
    virtual int width() const = 0;
    virtual int height() const = 0;

    // Takes the next input event, waiting at most `timeoutMs` milliseconds (0 = do not wait,
    // kWaitForever = until an event comes). Returns false when none arrived. A headless display
    // never sleeps: when it has nothing, its virtual clock moves on by `timeoutMs` instead (not
    // for kWaitForever) and it returns false at once.
    virtual bool nextEvent(InputEvent& event, uint32_t timeoutMs) = 0;
    static constexpr uint32_t kWaitForever = 0xFFFFFFFF;

    // True when no input will ever come again (a headless script that ran out): a loop that would
    // wait for input then ends the run with a failure instead of hanging.
    virtual bool inputEnded() const { return false; }

    // Shows the surface if it changed since the last call, and clears its `changed` flag.
    virtual void present(Surface& surface) = 0;

    // Milliseconds since the display started. Virtual time on a headless display.
    virtual uint32_t now() const = 0;

    virtual void setCursor(const CursorImage& cursor) = 0;
    // The host's mouse position in logical screen coordinates.
    virtual void mousePosition(int& x, int& y) const = 0;
    // Plays the beep of a MessageBeep type (MB_ICONHAND, ..., 0 or 0xFFFF for the simple beep).
    virtual void beep(unsigned type) = 0;

    // The host clipboard as ANSI text.
    virtual std::string clipboardText() const = 0;
    virtual void setClipboardText(const std::string& ansi) = 0;

    // Minimises or restores the host window with the program's frame.
    virtual void setMinimized(bool minimized) = 0;

    // The host window's title: the caption of the program's main window (ANSI). Called often; a
    // display acts only on a change.
    virtual void setTitle(const std::string& ansi) = 0;
    // Brings the host window to the front of the other programs' windows (restoring it when it
    // is minimised); a display without a host window does nothing.
    virtual void raise() {}

    // The other programs' windows of the window system the host window lives in, where the
    // display can read them (the SDL display on X11); null otherwise.
    virtual std::unique_ptr<HostDesktop> openHostDesktop() { return nullptr; }
};

// The display of the run; null until one is installed.
Display* currentDisplay();
// A number that changes whenever a display is installed or uninstalled.
uint32_t displayGeneration();
// Installs the display of the run (replacing and destroying any earlier one) and sizes the screen
// surface to it. A null display uninstalls.
void installDisplay(std::unique_ptr<Display> display);
