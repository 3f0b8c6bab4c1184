// Reading and sorting a big directory through the DOS layer, against `ls -l` of the same folder.
//
// Creates (once, then reuses) folders of 2,000, 10,000 and 50,000 files under /tmp, maps them as
// drive c and prints, per folder, the median time of readDirectory (sorted by name) and of
// `ls -l` (spawned, output to /dev/null), and their ratio, with the directory search alone over
// every file and the sort of that many entries beside them, to show where the time goes.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "bench/bench_support.h"
#include "core/app_state.h"
#include "core/listing_read.h"
#include "core/listing_sort.h"
#include "core/message_service.h"
#include "platform/dos.h"
#include "platform/dos/drive_map.h"
#include "resources/program_resources.h"

extern char** environ;

namespace {

int messagesShown = 0;

const char* benchRoot = "/tmp/zan-listing-bench";

std::string ensureFolder(int count) {
    return bench::ensureFileFolder(benchRoot, "f" + std::to_string(count), count, "f%07d.dat");
}

using bench::medianMs;

void runLs(const std::string& folder) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    std::string path = folder;
    char ls[] = "ls";
    char dashL[] = "-l";
    char* argv[] = {ls, dashL, path.data(), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, "ls", &actions, nullptr, argv, environ) == 0) {
        int status = 0;
        waitpid(pid, &status, 0);
    }
    posix_spawn_file_actions_destroy(&actions);
}

// The directory search alone: every item of the folder, as readDirectory asks for them.
int searchOnly(const char* searchPath) {
    DosFindData found{};
    int items = 0;
    for (int error = dosFindFirst(searchPath, FA_DIREC | FA_HIDDEN | FA_SYSTEM, found); error == 0;
         error = dosFindNext(found)) {
        ++items;
    }
    return items;
}

// The messages the program would show are counted, not shown.
int countMessage(HWND, int, LPCSTR) {
    ++messagesShown;
    return MESSAGE_OK;
}

}  // namespace

int main(int argc, char** argv) {
    SetMessageService(countMessage);
    const int repetitions = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;
    app.instance = registerProgramResources();
    dosResetDrives();
    std::filesystem::create_directories(benchRoot);
    std::printf("%-8s %9s %12s %10s %7s | %12s %10s\n", "files", "entries", "readDir ms", "ls -l ms", "ratio",
                "search ms", "sort ms");
    for (int count : {2000, 10000, 50000}) {
        const std::string folder = ensureFolder(count);
        if (!dosMapDrive('c', benchRoot)) {
            std::fprintf(stderr, "cannot map %s\n", benchRoot);
            return 1;
        }
        dosSelectDisk(2);
        const std::string directory = "c:\\f" + std::to_string(count) + "\\";

        PanelState state{};
        state.displayOptions = 0xFF;
        state.sortOrder = SORT_NAME | SORT_ASCENDING;
        messagesShown = 0;
        const double readMs = medianMs(repetitions, [&] {
            char text[128];
            std::strcpy(text, directory.c_str());
            readDirectory(state, text);
        });
        const double lsMs = medianMs(repetitions, [&] { runLs(folder); });

        const std::string searchPath = directory + "*.*";
        int items = 0;
        const double searchMs = medianMs(repetitions, [&] { items = searchOnly(searchPath.c_str()); });
        // The sort of a full listing of that many entries, from the search order.
        std::vector<FileEntry> entries(static_cast<size_t>(items));
        for (size_t i = 0; i < entries.size(); ++i) {
            const unsigned number = static_cast<unsigned>((i * 7919) % entries.size()) % 10000000u;
            std::snprintf(entries[i].name, sizeof entries[i].name, "f%07u", number);
            std::memcpy(entries[i].extension, "dat", 4);
        }
        const double sortMs = medianMs(repetitions, [&] {
            std::vector<FileEntry> copy = entries;
            sortEntryArray(copy.data(), copy.size(), SORT_NAME | SORT_ASCENDING);
        });

        std::printf("%-8d %9u %12.2f %10.2f %7.2f | %12.2f %10.2f%s\n", count, state.entryCount, readMs, lsMs,
                    readMs / lsMs, searchMs, sortMs, messagesShown ? "  (Not enough memory!)" : "");
        if (state.entries) LocalFree(state.entries);
    }
    std::printf("goal: readDirectory + sort at most 1.5 x ls -l\n");
    return 0;
}
