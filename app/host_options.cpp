// The host's command-line options.
#include <cctype>
#include <cstdio>

#include "app/host.h"

// Turns the argument strings into a HostOptions in one left-to-right pass and holds the texts for
// help and version. Nothing is printed or started here: the caller shows the message or the texts.
// Parsing stops at the first bad argument, and options read before it stay set, so the result
// counts only when parsing returns true.
const char* const hostUsage =
    "usage: zan30e [--drive L=PATH]... [--win-ini PATH] [--headless] [--size WxH]\n"
    "              [--script FILE] [--screenshot FILE] [--help] [--version]\n"
    "  --drive L=PATH    show the host folder PATH as DOS drive L (after WIN.INI [Drives])\n"
    "  --win-ini PATH    use PATH as WIN.INI (default $ZAN_HOME/win.ini or ~/.config/zan/win.ini)\n"
    "  --headless        run without a window, on a virtual screen (for scripts)\n"
    "  --size WxH        the screen size in pixels\n"
    "  --script FILE     feed the steps of FILE as input (headless)\n"
    "  --screenshot FILE write the screen as a PNG when the run ends\n"
    "  --help            show this text\n"
    "  --version         show the program's version\n";

// The build sets the version (cmake/install.cmake); a build without it says so.
#ifndef ZAN_VERSION
#define ZAN_VERSION "(unversioned build)"
#endif
// Joined from adjacent literals while compiling, so ZAN_VERSION must be defined as a quoted
// string.
const char* const hostVersion = "zan30e (ZAN) " ZAN_VERSION "\n";

namespace {

bool parseSize(const std::string& text, int& width, int& height) {
    char x = 0, rest = 0;
    // Exactly three conversions must succeed: "640x480" gives 3, "640x" gives 2, and "640x480p"
    // gives 4 because the last %c catches trailing text. The outputs are written even when the
    // range check then fails.
    return std::sscanf(text.c_str(), "%d%c%d%c", &width, &x, &height, &rest) == 3 && (x == 'x' || x == 'X') &&
           width >= 320 && height >= 200 && width <= 8192 && height <= 8192;
}

bool parseDrive(const std::string& text, std::pair<char, std::string>& drive) {
    // At least three characters, so "C=" with no folder is refused. The cast matters because
    // isalpha is undefined for negative char values.
    if (text.size() < 3 || text[1] != '=' || !std::isalpha(static_cast<unsigned char>(text[0]))) return false;
    // "C=/home/me" becomes 'c' and "/home/me"; runHost counts on the lower-case letter when it
    // prints the drive.
    drive = {static_cast<char>(std::tolower(static_cast<unsigned char>(text[0]))), text.substr(2)};
    return true;
}

}  // namespace

bool parseHostOptions(const std::vector<std::string>& args, HostOptions& options, std::string& error) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& option = args[i];
        // Each option that reads args[++i] below must be listed here, or the read could run past
        // the end.
        const bool takesValue = option == "--drive" || option == "--win-ini" || option == "--size" ||
                                option == "--script" || option == "--screenshot";
        if (takesValue && i + 1 >= args.size()) {
            error = option + " needs a value";
            return false;
        }
        if (option == "--help") {
            options.help = true;
        } else if (option == "--version") {
            options.version = true;
        } else if (option == "--headless") {
            options.headless = true;
        } else if (option == "--drive") {
            std::pair<char, std::string> drive;
            if (!parseDrive(args[++i], drive)) {
                // The index has already advanced, so args[i] is the refused value.
                error = "--drive " + args[i] + ": expected a letter, \"=\" and a folder (--drive C=/home/me)";
                return false;
            }
            // Repeated drives add up in order; for the other valued options the last one wins.
            options.drives.push_back(drive);
        } else if (option == "--win-ini") {
            options.winIni = args[++i];
        } else if (option == "--size") {
            if (!parseSize(args[++i], options.width, options.height)) {
                error = "--size " + args[i] + ": expected WIDTHxHEIGHT from 320x200 to 8192x8192";
                return false;
            }
        } else if (option == "--script") {
            options.script = args[++i];
        } else if (option == "--screenshot") {
            options.screenshot = args[++i];
        } else {
            error = "unknown option " + option;
            return false;
        }
    }
    // Checked after the loop so that --headless may come before or after --script.
    if (!options.script.empty() && !options.headless) {
        error = "--script needs --headless";
        return false;
    }
    return true;
}
