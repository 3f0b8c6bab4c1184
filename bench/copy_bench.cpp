// Copying and moving files with the program against cp, cp -r and mv on the same data, in one
// run: one big file, and many small files in one folder, copied from drive C to drive D; then the
// small files moved into another folder of drive C.
//
// The program runs in this process as a user has it: its real start-up (headless), two panels
// on the source and the target folder, everything selected, then the operation as a drop starts
// it (without the target dialog): the progress window with its texts, the idle loop, the copy
// through the DOS layer, the notices and the target panel reading its directory again. The time
// runs from the start of the operation to the end of the painting that follows it. The tools run
// as processes on the same data. Both sides alternate; before each run the target is emptied,
// the disk is synced and the source files' pages are dropped from the cache (posix_fadvise), so
// that both read cold data. Prints figures; asserts nothing.
//
//   bench_copy_bench [--big-mib N] [--files N] [--rounds N] [--folder PATH] [--only big|small|move]
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "core/app_state.h"
#include "core/operation_word.h"
#include "fileops/copy_move.h"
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

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

struct Options {
    size_t bigMiB = 1024;
    int files = 10000;
    int rounds = 3;
    std::string folder = "/tmp/zan-copy-bench";
    std::string only;  // "big", "small" or "move": that part alone
};

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

// Runs a tool and returns its wall time in milliseconds (negative when it failed).
double runTool(const std::vector<std::string>& argv) {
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

// Drops the cached pages of every file under `path`, after writing back what is dirty.
void dropFromCache(const fs::path& path) {
    ::sync();
    auto drop = [](const fs::path& file) {
        const int fd = ::open(file.c_str(), O_RDONLY);
        if (fd < 0) return;
        ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
        ::close(fd);
    };
    if (fs::is_regular_file(path)) drop(path);
    else
        for (const auto& e : fs::directory_iterator(path)) drop(e.path());
}

void emptyFolder(const fs::path& folder) {
    fs::remove_all(folder);
    fs::create_directories(folder);
    ::sync();
}

void makeData(const Options& o) {
    const fs::path c = fs::path(o.folder) / "c";
    fs::create_directories(c / "small");
    fs::create_directories(fs::path(o.folder) / "d");
    const fs::path big = c / "big" / "big.dat";
    if (!fs::exists(big) || fs::file_size(big) != o.bigMiB << 20) {
        fs::create_directories(big.parent_path());
        std::ofstream out(big, std::ios::binary);
        std::vector<char> block(1 << 20);
        for (size_t i = 0; i < o.bigMiB; ++i) {
            for (size_t j = 0; j < block.size(); j += 64) block[j] = static_cast<char>(i + j / 64);
            out.write(block.data(), static_cast<std::streamsize>(block.size()));
        }
    }
    size_t present = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(c / "small")) ++present;
    if (present != static_cast<size_t>(o.files)) {
        fs::remove_all(c / "small");
        fs::create_directories(c / "small");
        const std::string content(4096, 'z');
        for (int i = 0; i < o.files; ++i) {
            char name[16];
            std::snprintf(name, sizeof name, "f%05d.dat", i);
            std::ofstream(c / "small" / name, std::ios::binary) << content;
        }
    }
}

// The program, started as its host entry starts it, with drives C and D on the data.
class Program {
public:
    explicit Program(const Options& o) : session_(1024, 768) {
        const std::string win = o.folder + "/win.ini";
        std::ofstream(win) << "[Drives]\nc=" << o.folder << "/c\nd=" << o.folder
                           << "/d\n[ZO Zod 3]\nSHORTDIR=c:\\zan.ini\n";
        std::ofstream(o.folder + "/c/zan.ini") << "[ZO Zod 3]\nCONFIRM=4\n";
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

    // The operation on every file of the active panel (or on the cursor file when `all` is off),
    // timed from its start to the end of the painting after it.
    double operate(WORD command, bool all) {
        if (all) SendMessage(app.frame, WM_COMMAND, CMD_SELECT_ALL, 0);
        else SendMessage(app.frame, WM_COMMAND, CMD_UNSELECT_ALL, 0);
        session_.pump();
        const Clock::time_point start = Clock::now();
        {
            LockedPanelState source(app.activePanelState);
            LockedPanelState target(app.targetPanelState);
            CopyMoveFiles(app.frame, *source.get(), *target.get(), command | OPERATION_NO_TARGET_DIALOG,
                          app.confirmations);
        }
        session_.pump();
        const double ms = msSince(start);
        for (const std::string& starved : session_.starvations())
            std::fprintf(stderr, "starved: %s\n", starved.c_str());
        return ms;
    }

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

size_t filesIn(const fs::path& folder) {
    size_t n = 0;
    for (const auto& e : fs::directory_iterator(folder)) n += e.is_regular_file();
    return n;
}

// A run that did not do its work is no measurement.
void expectFiles(const fs::path& folder, size_t count, const char* what) {
    if (filesIn(folder) == count) return;
    std::fprintf(stderr, "%s: %zu files in %s, not %zu\n", what, filesIn(folder), folder.c_str(), count);
    std::exit(3);
}

void report(const char* what, const std::vector<double>& zan, const std::vector<double>& tool, const char* toolName) {
    const double z = median(zan), t = median(tool);
    std::printf("  %-44s zan %8.1f ms   %-6s %8.1f ms   time ratio %.2f (goal: at most 1.25)\n", what, z, toolName, t,
                z / t);
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (!std::strcmp(argv[i], "--big-mib")) o.bigMiB = std::strtoul(argv[i + 1], nullptr, 10);
        else if (!std::strcmp(argv[i], "--files")) o.files = std::atoi(argv[i + 1]);
        else if (!std::strcmp(argv[i], "--rounds")) o.rounds = std::atoi(argv[i + 1]);
        else if (!std::strcmp(argv[i], "--folder")) o.folder = argv[i + 1];
        else if (!std::strcmp(argv[i], "--only")) o.only = argv[i + 1];
    }
    makeData(o);
    const fs::path c = fs::path(o.folder) / "c", d = fs::path(o.folder) / "d";
    Program program(o);
    std::printf(
        "copy and move through the program's whole operation (headless) and through the tools,\n"
        "source data cold, median of %d alternating rounds\n",
        o.rounds);

    // One big file from C to D: the program copies the cursor file.
    std::vector<double> zanBig, cpBig;
    for (int round = 0; round < o.rounds && (o.only.empty() || o.only == "big"); ++round) {
        for (int side = 0; side < 2; ++side) {
            emptyFolder(d);
            dropFromCache(c / "big");
            if ((round + side) % 2 == 0) {
                program.show("c:\\big\\", "d:\\");
                // The cursor on the file, after "..".
                SendMessage(panelList(app.activePanel), WM_KEYDOWN, VK_DOWN, 0);
                zanBig.push_back(program.operate(CMD_COPY, false));
                expectFiles(d, 1, "the program's copy");
            } else {
                cpBig.push_back(runTool({"cp", (c / "big" / "big.dat").string(), d.string()}));
            }
        }
    }

    // The small files from C to D.
    std::vector<double> zanSmall, cpSmall;
    for (int round = 0; round < o.rounds && (o.only.empty() || o.only == "small"); ++round) {
        for (int side = 0; side < 2; ++side) {
            emptyFolder(d);
            dropFromCache(c / "small");
            if ((round + side) % 2 == 0) {
                program.show("c:\\small\\", "d:\\");
                zanSmall.push_back(program.operate(CMD_COPY, true));
                expectFiles(d, static_cast<size_t>(o.files), "the program's copy");
            } else {
                cpSmall.push_back(runTool({"cp", "-r", (c / "small").string(), (d / "small").string()}));
            }
        }
    }

    // The small files moved within drive C, and back again untimed.
    std::vector<double> zanMove, mvMove;
    const fs::path moved = c / "moved";
    for (int round = 0; round < o.rounds && (o.only.empty() || o.only == "move"); ++round) {
        for (int side = 0; side < 2; ++side) {
            emptyFolder(moved);
            if ((round + side) % 2 == 0) {
                program.show("c:\\small\\", "c:\\moved\\");
                zanMove.push_back(program.operate(CMD_RENAME, true));
                expectFiles(moved, static_cast<size_t>(o.files), "the program's move");
            } else {
                std::vector<std::string> args = {"mv", "-t", moved.string()};
                for (const auto& e : fs::directory_iterator(c / "small")) args.push_back(e.path().string());
                mvMove.push_back(runTool(args));
                expectFiles(moved, static_cast<size_t>(o.files), "mv");
            }
            for (const auto& e : fs::directory_iterator(moved)) fs::rename(e.path(), c / "small" / e.path().filename());
        }
    }

    std::printf("\n");
    char what[96];
    std::snprintf(what, sizeof what, "one file of %zu MiB, C to D", o.bigMiB);
    if (!zanBig.empty()) report(what, zanBig, cpBig, "cp");
    std::snprintf(what, sizeof what, "%d files of 4 KiB, C to D", o.files);
    if (!zanSmall.empty()) report(what, zanSmall, cpSmall, "cp -r");
    std::snprintf(what, sizeof what, "%d files of 4 KiB moved within C", o.files);
    if (!zanMove.empty()) report(what, zanMove, mvMove, "mv");
    return 0;
}
