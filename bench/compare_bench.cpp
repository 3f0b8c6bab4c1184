// Compare (Directories, Compare..., by name) of two panels of many files, against finding the
// common names with `comm -12` of two `ls` listings, spawned through bash.
//
// Creates (once, then reuses) two folders of 2,000, 10,000 and 30,000 files each under /tmp (the
// same names, every tenth left out of the second), reads both into panels as the program does and
// prints, per size, the median time of CompareDirectories with the other panel sorted alike
// (ascending by name) and sorted the other way (descending), and of the comm pipeline; the two
// sides run alternately. The reading itself is not timed: it is the same for both panels' use.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/bench_support.h"
#include "core/app_state.h"
#include "core/listing_read.h"
#include "core/listing_selection.h"
#include "core/listing_sort.h"
#include "core/locked_entries.h"
#include "core/message_service.h"
#include "fileops/compare_directories.h"
#include "platform/dos.h"
#include "platform/dos/drive_map.h"
#include "resources/program_resources.h"

extern char** environ;

namespace {

const char* benchRoot = "/tmp/zan-compare-bench";

// The second folder leaves out every tenth file.
int keptNumber(int i) { return i + i / 9; }

void runComm(const std::string& a, const std::string& b) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    std::string line = "comm -12 <(ls '" + a + "') <(ls '" + b + "')";
    char bash[] = "bash";
    char dashC[] = "-c";
    char* argv[] = {bash, dashC, line.data(), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, "bash", &actions, nullptr, argv, environ) == 0) {
        int status = 0;
        waitpid(pid, &status, 0);
    }
    posix_spawn_file_actions_destroy(&actions);
}

double msSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double median(std::vector<double> times) {
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

void read(PanelState& state, const std::string& directory, BYTE sortOrder) {
    state.displayOptions = 0xFF;
    state.sortOrder = sortOrder;
    char text[128];
    std::snprintf(text, sizeof text, "%s", directory.c_str());
    readDirectory(state, text);
}

int messagesShown = 0;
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
    std::printf("%-7s %9s %9s %14s %14s %10s %7s\n", "files", "entries", "matched", "alike ms", "reversed ms",
                "comm ms", "ratio");
    for (int count : {2000, 10000, 30000}) {
        const std::string name = std::to_string(count);
        const std::string a = bench::ensureFileFolder(benchRoot, "a" + name, count, "f%07d.dat");
        const std::string b =
            bench::ensureFileFolder(benchRoot, "b" + name, count - count / 10, "f%07d.dat", keptNumber);
        if (!dosMapDrive('c', benchRoot)) {
            std::fprintf(stderr, "cannot map %s\n", benchRoot);
            return 1;
        }
        PanelState active{}, alike{}, reversed{};
        read(active, "c:\\a" + name + "\\", SORT_NAME | SORT_ASCENDING);
        read(alike, "c:\\b" + name + "\\", SORT_NAME | SORT_ASCENDING);
        read(reversed, "c:\\b" + name + "\\", SORT_NAME);
        std::vector<double> alikeMs, reversedMs, commMs;
        for (int r = 0; r < repetitions; ++r) {
            auto start = std::chrono::steady_clock::now();
            CompareDirectories(active, alike, {});
            alikeMs.push_back(msSince(start));
            start = std::chrono::steady_clock::now();
            runComm(a, b);
            commMs.push_back(msSince(start));
            start = std::chrono::steady_clock::now();
            CompareDirectories(active, reversed, {});
            reversedMs.push_back(msSince(start));
        }
        std::printf("%-7d %9u %9u %14.2f %14.2f %10.2f %7.2f%s\n", count, active.entryCount, active.selectedCount,
                    median(alikeMs), median(reversedMs), median(commMs), median(alikeMs) / median(commMs),
                    messagesShown ? "  (Not enough memory!)" : "");
        for (PanelState* state : {&active, &alike, &reversed})
            if (state->entries) LocalFree(state->entries);
    }
    std::printf("ratio: CompareDirectories with both panels sorted alike / comm -12 of two ls listings\n");
    return 0;
}
