// The host entry's run: WIN.INI, the drive map, the current directory, the resources, the
// display, the script, WinMain and the screenshot.
#include "app/host.h"

#include <filesystem>
#include <memory>
#include <ostream>
#include <system_error>

#include "platform/automation.h"
#include "platform/host.h"
#include "platform/win16.h"
#include "resources/program_resources.h"
#include "resources/string_ids.h"
#include "shell/win_main.h"

namespace {

constexpr int kHeadlessWidth = 640;
constexpr int kHeadlessHeight = 480;
constexpr WORD kFirstModuleHandle = 32;

// The drives of WIN.INI [Drives], then those of the command line over them. A user who names
// drives on the command line has chosen them: no sample floppy is added.
bool mapDrives(const HostOptions& options, std::ostream& err) {
    for (const std::string& refused : host::mapDrivesFromWinIni(options.drives.empty()))
        err << "zan30e: " << refused << "\n";
    for (const auto& [letter, folder] : options.drives) {
        std::string error;
        if (!host::mapDrive(letter, folder, error)) {
            err << "zan30e: --drive " << static_cast<char>(letter - 'a' + 'A') << "=" << folder << ": " << error
                << "\n";
            return false;
        }
        if (!error.empty()) err << "zan30e: " << error << "\n";  // an image mapped read-only
    }
    return true;
}

bool installHostDisplay(const HostOptions& options, std::ostream& err) {
    if (options.headless) {
        host::installHeadlessDisplay(options.width ? options.width : kHeadlessWidth,
                                     options.height ? options.height : kHeadlessHeight);
        return true;
    }
    SdlDisplayOptions sdl;
    sdl.width = options.width;
    sdl.height = options.height;
    sdl.title = "ZAN";
    std::string error;
    if (!host::installSdlDisplay(sdl, error)) {
        err << "zan30e: no display available (" << error << "); run with --headless for a virtual screen\n";
        return false;
    }
    return true;
}

// The program runs without its pictures when the library is missing; the user hears of it once.
// The library stays loaded for WinMain, which loads it again and frees it at the end.
HINSTANCE probeBitmapLibrary(std::ostream& err) {
    HINSTANCE library = LoadLibrary("ZANBMP.DLL");
    if (library.value < kFirstModuleHandle)
        err << "zan30e: ZANBMP.DLL not found beside the program: running without pictures"
               " (drive letters only, no symbols, no function bar)\n";
    return library;
}

}  // namespace

int runHost(const HostOptions& options, std::ostream& out, std::ostream& err) {
    if (!options.winIni.empty()) host::setWinIniPath(options.winIni);
    if (!mapDrives(options, err)) return 2;
    std::error_code ec;
    selectHostFolder(std::filesystem::current_path(ec).string());
    const HINSTANCE instance = registerProgramResources();
    // The default viewer and editor is notiz beside the program; without it files open with the
    // desktop's own choice of program. WIN.INI [Programs] may name another host command.
    char defaultViewer[16] = {};
    if (LoadString(instance, STR_DEFAULT_VIEWER, defaultViewer, sizeof defaultViewer) > 0)
        host::setDefaultHostCommand(defaultViewer, "xdg-open");
    if (!installHostDisplay(options, err)) return 1;
    std::unique_ptr<ScriptRunner> runner;
    if (!options.script.empty()) {
        std::string error;
        runner = startScriptFile(options.script, out, error);
        if (!runner) {
            err << "zan30e: " << error << "\n";
            host::removeDisplay();
            return 2;
        }
    }
    const HINSTANCE library = probeBitmapLibrary(err);
    char commandLine[] = "";
    int exitCode = WinMain(instance, HINSTANCE(), commandLine, SW_SHOWNORMAL);
    if (library.value >= kFirstModuleHandle) FreeLibrary(library);
    if (!options.screenshot.empty() && !host::writeScreenshot(options.screenshot)) {
        err << "zan30e: cannot write " << options.screenshot << "\n";
        exitCode = 1;
    }
    if (runner && !runner->error().empty()) exitCode = 1;
    runner.reset();
    host::removeDisplay();
    return exitCode;
}
