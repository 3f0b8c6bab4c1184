// notiz, the viewer and editor of text files: its host entry. It reads the host's options, maps
// the DOS drives of WIN.INI (for a file named by a DOS path), chooses the display and runs the
// frame on the file named on the command line.
#include <cctype>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <memory>
#include <optional>
#include <string>

#include "notiz/notiz_window.h"
#include "platform/automation.h"
#include "platform/host.h"

namespace {

const char* const kUsage =
    "usage: notiz [--help] [--headless] [--size WxH] [--script FILE] [--screenshot FILE] [--win-ini PATH] [FILE]\n"
    "  FILE  a host path, or a DOS path on a drive of WIN.INI [Drives]\n";

// Width and height are used for the headless screen; the SDL display is installed without them.
struct Options {
    bool help = false;
    bool headless = false;
    int width = 640;
    int height = 480;
    std::string script, screenshot, winIni, file;
};

bool parse(int argc, char** argv, Options& o, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Takes the argument after the option and moves i past it, so the loop does not see it
        // again. It is taken whatever it looks like: after --script even "--help" counts as a file
        // name.
        auto value = [&](std::string& into) {
            if (i + 1 >= argc) {
                error = a + " needs a value";
                return false;
            }
            into = argv[++i];
            return true;
        };
        if (a == "--help") {
            // Parsing goes on after --help, so a fault further along the line still wins and
            // main() returns 2 instead of printing the help.
            o.help = true;
        } else if (a == "--headless") {
            o.headless = true;
        } else if (a == "--size") {
            std::string size;
            if (!value(size) || std::sscanf(size.c_str(), "%dx%d", &o.width, &o.height) != 2) {
                // Replaces the message value() may have set, so a missing size and a malformed one
                // read the same.
                error = "--size takes WIDTHxHEIGHT";
                return false;
            }
        } else if (a == "--script" || a == "--screenshot" || a == "--win-ini") {
            if (!value(a == "--script" ? o.script : a == "--screenshot" ? o.screenshot : o.winIni)) return false;
        } else if (a.size() > 1 && a[0] == '-' && a[1] == '-') {
            error = "unknown option " + a;
            return false;
        } else if (!o.file.empty()) {
            error = "only one file at a time";
            return false;
        } else {
            o.file = a;
        }
    }
    return true;
}

// A DOS path (with a drive letter) of a mapped drive becomes its host path; anything else is a
// host path already.
std::string hostFile(const std::string& file) {
    // "C:\NOTE.TXT" counts as a DOS path, "notes/c:x" does not. The cast is needed because isalpha
    // is undefined for negative values, which a plain char can have.
    bool dosPath = file.size() >= 2 && file[1] == ':' && std::isalpha(static_cast<unsigned char>(file[0]));
    if (!dosPath) return file;
    // The drives are mapped only when a DOS path asks for them. A path that maps to nothing is
    // handed on unchanged, so opening it reports the fault.
    host::mapDrivesFromWinIni();
    std::optional<std::string> path = host::hostPathOf(file);
    return path ? *path : file;
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    std::string error;
    if (!parse(argc, argv, o, error)) {
        std::cerr << "notiz: " << error << "\n" << kUsage;
        return 2;
    }
    if (o.help) {
        std::cout << kUsage;
        return 0;
    }
    // Has to come before hostFile() below, which maps the drives from WIN.INI.
    if (!o.winIni.empty()) host::setWinIniPath(o.winIni);
    if (o.headless) {
        host::installHeadlessDisplay(o.width, o.height);
    } else {
        SdlDisplayOptions sdl;
        sdl.title = "Notiz";
        if (!host::installSdlDisplay(sdl, error)) {
            std::cerr << "notiz: no display available (" << error << "); run with --headless for a virtual screen\n";
            return 1;
        }
    }
    std::unique_ptr<ScriptRunner> runner;
    if (!o.script.empty()) {
        // The runner is started before runNotiz(), which returns only when the frame is done.
        runner = startScriptFile(o.script, std::cout, error);
        if (!runner) {
            std::cerr << "notiz: " << error << "\n";
            // From here on the display is installed, so this early return has to remove it as
            // well.
            host::removeDisplay();
            return 2;
        }
    }
    int code = notiz::runNotiz(hostFile(o.file));
    // The screenshot is taken while the display is still there.
    if (!o.screenshot.empty() && !host::writeScreenshot(o.screenshot)) {
        std::cerr << "notiz: cannot write " << o.screenshot << "\n";
        code = 1;
    }
    if (runner && !runner->error().empty()) code = 1;
    // The runner goes before the display it was started on.
    runner.reset();
    host::removeDisplay();
    return code;
}
