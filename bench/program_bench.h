// What the benchmarks of the file operations share: the program started in this process as its
// host entry starts it (headless, drives C and D on a folder), panels shown on directories, an
// operation timed from its start to the end of the painting after it, the tools run as processes,
// cold data and medians.
#pragma once

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "core/app_state.h"
#include "panels/panel_window.h"
#include "platform/automation.h"
#include "platform/dos.h"
#include "platform/dos/drive_map.h"
#include "platform/kernel/module_paths.h"
#include "platform/kernel/profile_paths.h"
#include "platform/win16.h"
#include "resources/command_ids.h"
#include "resources/program_resources.h"
#include "shell/win_main.h"

extern char** environ;

namespace bench {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

inline double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

inline double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

// Runs a tool and returns its wall time in milliseconds (negative when it failed).
inline double runTool(const std::vector<std::string>& argv) {
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    const Clock::time_point start = Clock::now();
    pid_t child = 0;
    if (posix_spawnp(&child, args[0], nullptr, nullptr, args.data(), environ) != 0) return -1;
    int status = 0;
    waitpid(child, &status, 0);
    const double ms = msSince(start);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? ms : -1;
}

// Drops the cached pages of every file under `path` (the whole tree), after writing back what is
// dirty, so that the next reader reads cold data.
inline void dropFromCache(const fs::path& path) {
    ::sync();
    auto drop = [](const fs::path& file) {
        const int fd = ::open(file.c_str(), O_RDONLY);
        if (fd < 0) return;
        ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
        ::close(fd);
    };
    if (fs::is_regular_file(path)) drop(path);
    else
        for (const auto& e : fs::recursive_directory_iterator(path))
            if (e.is_regular_file()) drop(e.path());
}

inline void emptyFolder(const fs::path& folder) {
    fs::remove_all(folder);
    fs::create_directories(folder);
    ::sync();
}

// The program, started as its host entry starts it, with drives C and D on `folder`/c and
// `folder`/d and the confirmation switches `confirm`.
class Program {
public:
    explicit Program(const std::string& folder, int confirm = 4) : session_(1024, 768) {
        const std::string win = folder + "/win.ini";
        std::ofstream(win) << "[Drives]\nc=" << folder << "/c\nd=" << folder
                           << "/d\n[ZO Zod 3]\nSHORTDIR=c:\\zan.ini\n";
        std::ofstream(folder + "/c/zan.ini") << "[ZO Zod 3]\nCONFIRM=" << confirm << "\n";
        profile::setWinIniPath(win);
        module::setModuleSearchFolder(ZANBMP_FOLDER);
        dosLoadDriveMapFromProfile();
        const HINSTANCE instance = registerProgramResources();
        if (!RegisterWindowClasses(instance) || !StartProgram(instance, SW_SHOWMAXIMIZED, accelerators_)) std::exit(2);
        session_.pump();
    }

    // Shows `source` in the active panel and `target` in the target panel ("c:\small\").
    void show(const char* source, const char* target) {
        const HWND sourcePanel = app.activePanel, targetPanel = app.targetPanel;
        showIn(targetPanel, target);
        showIn(sourcePanel, source);
    }

    // Selects every file of the active panel (`all`), or nothing.
    void selectAll(bool all) {
        SendMessage(app.frame, WM_COMMAND, all ? CMD_SELECT_ALL : CMD_UNSELECT_ALL, 0);
        session_.pump();
    }

    // Runs `operation` on the active and the target panel's states, timed from its start to the
    // end of the painting after it.
    double timed(const std::function<void(PanelState& source, PanelState& target)>& operation) {
        const Clock::time_point start = Clock::now();
        {
            LockedPanelState source(app.activePanelState);
            LockedPanelState target(app.targetPanelState);
            operation(*source.get(), *target.get());
        }
        session_.pump();
        const double ms = msSince(start);
        for (const std::string& starved : session_.starvations())
            std::fprintf(stderr, "starved: %s\n", starved.c_str());
        return ms;
    }

    void pump() { session_.pump(); }

private:
    // Activates `panel` and gives it `directory` ("d:\path\"), which becomes current.
    void showIn(HWND panel, const char* directory) {
        SendMessage(app.mdiClient, WM_MDIACTIVATE, panel.value, 0);
        {
            LockedPanelState state(app.activePanelState);
            state->drive = directory[0];
            std::snprintf(state->path, sizeof state->path, "%.63s", directory + 2);
        }
        dosSelectDisk(directory[0] - 'a');
        std::string dir = directory + 2;
        if (dir.size() > 1) dir.pop_back();
        dosChangeDirectory(dir.c_str());
        SendMessage(panel, FLM_REREAD, 0, 0);
        session_.pump();
    }

    HeadlessSession session_;
    HACCEL accelerators_;
};

}  // namespace bench
