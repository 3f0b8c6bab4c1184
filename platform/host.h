// The host entry's door to the platform: what a program's main() sets up on the host before
// WinMain runs and takes down after it (WIN.INI's place, the drive map, the display, the
// screenshot, host commands for DOS program names). A public header of the platform, beside
// win16.h, dos.h and automation.h. Each function forwards to the layer that owns the piece, in the
// file host_entry.cpp of platform/kernel, platform/dos, platform/display and platform/user.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// The host window of the SDL display.
struct SdlDisplayOptions {
    int width = 0;  // logical screen size; 0: 1024x768, or less when the host's usable area is smaller
    int height = 0;
    int zoom = 0;  // 1-8; 0: WIN.INI [Display] Zoom=, else 2 on hosts at least twice the logical size
    std::string title = "ZAN";
};

namespace host {

// ----- WIN.INI

// Places WIN.INI at a host path (a --win-ini option); an empty path restores the default place.
void setWinIniPath(const std::string& hostPath);

// ----- Drives

// Maps the drives of WIN.INI [Drives] (without the section: C: = the home folder) with their
// [Labels] and the [DOS] code page; returns a message for the user for every refused entry.
// Without the section, a new user also gets the sample floppy as A: (when `sampleFloppy`).
std::vector<std::string> mapDrivesFromWinIni(bool sampleFloppy = true);
// Maps drive `letter` (either case) to a host folder over any earlier mapping (a --drive option);
// false, with a message for the user in `error` and the map unchanged, when it is refused. A
// FAT disk image ("image:PATH", "image-ro:PATH") mapped read-only against the wish leaves the
// reason in `error` and gives true.
bool mapDrive(char letter, const std::string& hostFolder, std::string& error);
// The host path of a DOS path (OEM text); nothing when it cannot be reached.
std::optional<std::string> hostPathOf(const std::string& dosPath);

// ----- The display

// Installs a headless display of this size: a virtual screen and clock, input from scripts only.
void installHeadlessDisplay(int width, int height);
// Opens the SDL display (a host window) and installs it; false with the reason in `error` when the
// host offers no video device.
bool installSdlDisplay(const SdlDisplayOptions& options, std::string& error);
// Removes the display of the run.
void removeDisplay();
// Writes the screen as an 8-bit RGB PNG file; false (and no file left behind) when it cannot.
bool writeScreenshot(const std::string& path);
// Brings the host window in front of the other programs' windows (the help viewer, asked for a
// topic while it lies behind the program); headless, nothing happens.
void raiseHostWindow();

// ----- Programs

// The host command WinExec runs for a DOS program name (such as the program's default viewer)
// that WIN.INI [Programs] does not name; an entry there wins.
void setDefaultHostCommand(const std::string& dosName, const std::string& hostCommand);

// ----- The help viewer's side of WinHelp

// A request of WinHelp: the help command (HELP_CONTEXT, HELP_INDEX, HELP_HELPONHELP, HELP_QUIT),
// its data (the context number) and the host path of the help file ("-" with HELP_QUIT).
struct HelpRequest {
    unsigned command = 0;
    uint32_t data = 0;
    std::string hostPath;
};
// Answers one request: true when it is shown, with a short text for the caller's records.
using HelpAnswerer = std::function<bool(const HelpRequest& request, std::string& text)>;
// Serves the requests arriving on the channel descriptor WinHelp started the viewer with: each is
// answered inside the message loop, and when the channel closes the loop ends. Headless, the
// channel is the only input.
void serveHelpRequests(int channel, HelpAnswerer answer);

}  // namespace host
