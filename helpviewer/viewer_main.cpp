// zanhelp: the help viewer. WinHelp starts it with a channel to take its requests on; started by
// hand it shows a help file:
//   zanhelp [--headless [WxH]] [--script FILE] [--screenshot FILE] [--context N] [HELPFILE]
//   zanhelp --channel FD [--headless WxH]
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>

#include "helpviewer/help_window.h"
#include "platform/automation.h"
#include "platform/host.h"
#include "platform/win16.h"

namespace {

// A channel of -1 means that none was given, which is how main() tells a start by hand from one
// that serves requests.
struct ViewerOptions {
    bool headless = false;
    int width = 560;
    int height = 480;
    std::string script;
    std::string screenshot;
    int channel = -1;
    bool haveContext = false;
    uint32_t context = 0;
    std::string file;
};

constexpr const char* kUsage =
    "usage: zanhelp [--headless [WxH]] [--script FILE] [--screenshot FILE] [--context N] [HELPFILE]\n"
    "       zanhelp --channel FD [--headless WxH]\n";

bool parseSize(const std::string& text, int& width, int& height) {
    // Both numbers must be there and within 200 to 4096 across and 150 to 4096 down.
    return std::sscanf(text.c_str(), "%dx%d", &width, &height) == 2 && width >= 200 && height >= 150 && width <= 4096 &&
           height <= 4096;
}

bool parseOptions(int argc, char** argv, ViewerOptions& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const bool more = i + 1 < argc;
        if (a == "--headless") {
            o.headless = true;
            // The size is optional: the next argument is used up only when it parses as one, so in
            // "--headless guide.hlp" the name is left for the next round and becomes the help
            // file.
            if (more && parseSize(argv[i + 1], o.width, o.height)) ++i;
        } else if (a == "--script" && more) {
            o.script = argv[++i];
        } else if (a == "--screenshot" && more) {
            o.screenshot = argv[++i];
        } else if (a == "--channel" && more) {
            o.channel = std::atoi(argv[++i]);
        } else if (a == "--context" && more) {
            o.haveContext = true;
            o.context = static_cast<uint32_t>(std::strtoul(argv[++i], nullptr, 10));
        } else if (!a.empty() && a[0] != '-' && o.file.empty()) {
            o.file = a;
        } else {
            // Unknown options, an option lacking its value and a second file all end here, and
            // main() prints the usage.
            return false;
        }
    }
    // A script or a screenshot runs without a real display even when --headless is not given.
    if (!o.script.empty() || !o.screenshot.empty()) o.headless = true;
    return o.channel >= 0 || !o.file.empty();
}

bool installDisplay(const ViewerOptions& o) {
    if (o.headless) {
        host::installHeadlessDisplay(o.width, o.height);
        return true;
    }
    SdlDisplayOptions so;
    so.width = o.width;
    so.height = o.height;
    so.title = "Help";
    std::string error;
    if (host::installSdlDisplay(so, error)) return true;
    std::cerr << "zanhelp: " << error << "\n";
    return false;
}

int runLoop() {
    MSG msg;
    // GetMessage returns 0 on WM_QUIT, whose wParam carries the exit code.
    while (GetMessage(&msg, HWND(), 0, 0)) {
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
    return static_cast<int>(msg.wParam);
}

}  // namespace

int main(int argc, char** argv) {
    ViewerOptions o;
    if (!parseOptions(argc, argv, o)) {
        std::cerr << kUsage;
        return 2;
    }
    // The display is installed before the first window is made, and it stays until the screenshot
    // has been written.
    if (!installDisplay(o)) return 1;
    const HINSTANCE instance = HINSTANCE(1);
    if (!help::registerHelpWindow(instance)) return 1;
    HWND window = help::createHelpWindow(instance, 0, 0, o.width, o.height);
    if (!window) return 1;

    // Declared outside the branch because the script's runner has to live through runLoop() and is
    // asked for its error afterwards.
    std::unique_ptr<ScriptRunner> runner;
    if (o.channel >= 0) {
        // The window shows with the first request; until then the viewer only listens.
        host::serveHelpRequests(o.channel, [window](const host::HelpRequest& r, std::string& text) {
            // The handler can be called after the window has gone; the request is then refused and
            // text stays as it was.
            if (!IsWindow(window)) return false;
            // Quitting is handled before anything else, so it neither opens a help file nor shows
            // the window.
            if (r.command == HELP_QUIT) {
                DestroyWindow(window);
                text = "closed";
                return true;
            }
            // A file that cannot be read is shown too: the status line says why.
            const bool shown = help::carryOutHelp(window, r.hostPath, r.command, r.data, text);
            ShowWindow(window, SW_SHOWMAXIMIZED);
            host::raiseHostWindow();
            return shown;
        });
    } else {
        std::string text;
        const bool shown =
            help::carryOutHelp(window, o.file, o.haveContext ? HELP_CONTEXT : HELP_INDEX, o.context, text);
        // A help file that cannot be opened does not end the viewer: the window still appears,
        // with the reason in its status line.
        if (!shown) std::cerr << "zanhelp: " << text << "\n";
        ShowWindow(window, SW_SHOWMAXIMIZED);
        UpdateWindow(window);
        if (!o.script.empty()) {
            std::string error;
            // The script starts after the first topic has been shown, so its first step finds the
            // window filled. One that cannot be started ends the program with 2.
            runner = startScriptFile(o.script, std::cout, error);
            if (!runner) {
                std::cerr << "zanhelp: " << error << "\n";
                return 2;
            }
        }
    }
    int code = runLoop();
    // An error in the script or a failed screenshot replaces the exit code of the message loop
    // with 1.
    if (runner && !runner->error().empty()) {
        std::cerr << "zanhelp: " << runner->error() << "\n";
        code = 1;
    }
    if (!o.screenshot.empty() && !host::writeScreenshot(o.screenshot)) {
        std::cerr << "zanhelp: cannot write " << o.screenshot << "\n";
        code = 1;
    }
    host::removeDisplay();
    return code;
}
