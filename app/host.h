// The host entry of ZAN30E: the command-line options of the host, the drive map, the display and
// the start of the program's WinMain.
#pragma once

#include <iosfwd>
#include <string>
#include <utility>
#include <vector>

struct HostOptions {
    std::vector<std::pair<char, std::string>> drives;  // --drive L=PATH, in the order given
    std::string winIni;                                // --win-ini PATH
    bool headless = false;                             // --headless
    int width = 0;                                     // --size WxH (0: the display's default)
    int height = 0;
    std::string script;      // --script FILE
    std::string screenshot;  // --screenshot FILE, written when the run ends
    bool help = false;       // --help
    bool version = false;    // --version
};

// The usage text of --help.
extern const char* const hostUsage;
// The text of --version: the program's name and version.
extern const char* const hostVersion;

// Reads the options; false with a message for the user when one is unknown or malformed.
bool parseHostOptions(const std::vector<std::string>& args, HostOptions& options, std::string& error);

// Makes the DOS current drive and directory those of the host folder `hostFolder` when it lies on
// a mapped drive (the drive with the deepest matching folder wins) and every folder on the way has
// a DOS name; otherwise the root of C:. Returns whether the host folder was taken.
bool selectHostFolder(const std::string& hostFolder);

// Runs the program with the options: WIN.INI, the drive map (WIN.INI [Drives], then --drive),
// the current directory, the program's resources, the display, the script, WinMain, the
// screenshot. Messages for the user go to `err`, dumps of the script to `out`. Returns the exit
// code: WinMain's, 1 when no display is available, a screenshot cannot be written or a script step
// failed, 2 for a bad option value or an unreadable script.
int runHost(const HostOptions& options, std::ostream& out, std::ostream& err);
