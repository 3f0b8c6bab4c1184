// FAT images through the DOS layer against mtools doing the same.
//
// Copy: 1,000 files of 1 KiB from a host folder (drive C) into the directory \FILES of an empty
// 1.44 MB image (drive A), through the DOS services as the copy engine uses them (open, read,
// create, write, set the date, close), the image mapped and unmapped in each run; beside it
// `mcopy` copying the same files into a fresh copy of the same empty image. Listing: a directory
// of 500 entries read as a panel reads it (readDirectory, sorted by name), beside `mdir` of it;
// also with the image mapped in each run, as mdir opens it each time. Both sides alternate, and
// each figure is the median of the runs.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench/bench_support.h"
#include "core/app_state.h"
#include "core/listing_read.h"
#include "core/message_service.h"
#include "platform/dos.h"
#include "platform/dos/drive_map.h"
#include "resources/program_resources.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

const std::string benchRoot = "/tmp/zan-fat-bench";

int run(std::vector<std::string> args, bool quiet = true) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (quiet) posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    int status = -1;
    if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0) waitpid(pid, &status, 0);
    posix_spawn_file_actions_destroy(&actions);
    return status;
}

void copyFile(const std::string& from, const std::string& to) {
    fs::copy_file(from, to, fs::copy_options::overwrite_existing);
}

// One file copied as the copy engine copies it, through DOS handles.
bool dosCopy(const std::string& from, const std::string& to) {
    uint16_t in = 0, out = 0;
    if (dosOpen(from.c_str(), DOS_ACCESS_READ, in) != 0) return false;
    if (dosCreate(to.c_str(), FA_NORMAL, out) != 0) return dosClose(in), false;
    char buffer[10240];
    uint16_t got = 0, put = 0;
    bool ok = true;
    while (ok && dosRead(in, buffer, sizeof buffer, got) == 0 && got > 0)
        ok = dosWrite(out, buffer, got, put) == 0 && put == got;
    uint16_t date = 0, time = 0;
    dosGetFileDateTime(in, date, time);
    dosSetFileDateTime(out, date, time);
    dosClose(in);
    return dosClose(out) == 0 && ok;
}

int countMessage(HWND, int, LPCSTR) { return MESSAGE_OK; }

}  // namespace

int main(int argc, char** argv) {
    SetMessageService(countMessage);
    app.instance = registerProgramResources();
    const int repetitions = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;
    ::setenv("MTOOLS_SKIP_CHECK", "1", 1);
    fs::remove_all(benchRoot);
    fs::create_directories(benchRoot + "/src");
    std::vector<std::string> names;
    const std::string kib(1024, 'k');
    for (int i = 0; i < 1000; ++i) {
        char name[16];
        std::snprintf(name, sizeof name, "F%07d.DAT", i);
        names.push_back(name);
        std::ofstream(benchRoot + "/src/" + name) << kib;
    }
    const std::string empty = benchRoot + "/empty.img";
    const std::string image = benchRoot + "/work.img";
    if (run({"mkfs.fat", "-C", empty, "1440"}) != 0 || run({"mmd", "-i", empty, "::/FILES"}) != 0) {
        std::fprintf(stderr, "mkfs.fat or mmd failed\n");
        return 1;
    }

    std::vector<std::string> mcopyArgs{"mcopy", "-i", image};
    for (const std::string& name : names) mcopyArgs.push_back(benchRoot + "/src/" + name);
    mcopyArgs.push_back("::/FILES/");
    bool failed = false;
    const auto ours = [&] {
        copyFile(empty, image);
        dosResetDrives();
        if (!dosMapDrive('c', benchRoot + "/src") || !dosMapDrive('a', "image:" + image)) failed = true;
        for (const std::string& name : names)
            if (!dosCopy("c:\\" + name, "a:\\files\\" + name)) failed = true;
        dosResetDrives();
    };
    const auto theirs = [&] {
        copyFile(empty, image);
        if (run(mcopyArgs) != 0) failed = true;
    };
    // Where the time goes: the same copy between two host folders, and the image side alone
    // (the files' data from memory).
    const auto hostToHost = [&] {
        fs::remove_all(benchRoot + "/dst");
        fs::create_directories(benchRoot + "/dst");
        dosResetDrives();
        if (!dosMapDrive('c', benchRoot + "/src") || !dosMapDrive('d', benchRoot + "/dst")) failed = true;
        for (const std::string& name : names)
            if (!dosCopy("c:\\" + name, "d:\\" + name)) failed = true;
        dosResetDrives();
    };
    const auto imageAlone = [&] {
        copyFile(empty, image);
        dosResetDrives();
        if (!dosMapDrive('a', "image:" + image)) failed = true;
        for (const std::string& name : names) {
            uint16_t out = 0, put = 0;
            if (dosCreate(("a:\\files\\" + name).c_str(), FA_NORMAL, out) != 0) failed = true;
            dosWrite(out, kib.data(), uint16_t(kib.size()), put);
            dosSetFileDateTime(out, 0x1F98, 0x8000);
            if (dosClose(out) != 0 || put != kib.size()) failed = true;
        }
        dosResetDrives();
    };
    std::vector<double> oursMs, theirsMs, hostMs, aloneMs;
    for (int i = 0; i < repetitions; ++i) {
        oursMs.push_back(bench::medianMs(1, ours));
        theirsMs.push_back(bench::medianMs(1, theirs));
        hostMs.push_back(bench::medianMs(1, hostToHost));
        aloneMs.push_back(bench::medianMs(1, imageAlone));
    }
    for (auto* v : {&oursMs, &theirsMs, &hostMs, &aloneMs}) std::sort(v->begin(), v->end());
    std::printf("copy 1,000 files of 1 KiB into an empty 1.44 MB image (median of %d, alternating):\n", repetitions);
    std::printf("  DOS layer (map, copy, unmap) %8.2f ms   mcopy %8.2f ms   ratio %.2f%s\n", oursMs[oursMs.size() / 2],
                theirsMs[theirsMs.size() / 2], oursMs[oursMs.size() / 2] / theirsMs[theirsMs.size() / 2],
                failed ? "  (FAILED)" : "");
    std::printf(
        "  beside: host folder to host folder %8.2f ms, the image side alone (create, write, date, close) %8.2f ms\n",
        hostMs[hostMs.size() / 2], aloneMs[aloneMs.size() / 2]);

    // A directory of 500 entries: the first 500 files copied above, by mcopy.
    copyFile(empty, image);
    std::vector<std::string> fiveHundred(mcopyArgs.begin(), mcopyArgs.begin() + 3 + 500);
    fiveHundred.push_back("::/FILES/");
    run(fiveHundred);
    PanelState state{};
    state.displayOptions = 0xFF;
    state.sortOrder = SORT_NAME | SORT_ASCENDING;
    const auto list = [&] {
        char text[32];
        std::strcpy(text, "a:\\files\\");
        readDirectory(state, text);
        if (state.entries) LocalFree(state.entries);
        state.entries = 0;
    };
    std::vector<double> mappedMs, coldMs, mdirMs;
    dosResetDrives();
    dosMapDrive('a', "image:" + image);
    for (int i = 0; i < repetitions; ++i) {
        mappedMs.push_back(bench::medianMs(1, list));
        coldMs.push_back(bench::medianMs(1, [&] {
            dosResetDrives();
            dosMapDrive('a', "image:" + image);
            list();
        }));
        mdirMs.push_back(bench::medianMs(1, [&] { run({"mdir", "-i", image, "::/FILES"}); }));
    }
    for (auto* v : {&mappedMs, &coldMs, &mdirMs}) std::sort(v->begin(), v->end());
    const double mdir = mdirMs[mdirMs.size() / 2];
    std::printf("list a directory of 500 entries (%u listed; median of %d, alternating):\n", state.entryCount,
                repetitions);
    std::printf("  readDirectory, image mapped %8.2f ms   ratio %.2f\n", mappedMs[mappedMs.size() / 2],
                mappedMs[mappedMs.size() / 2] / mdir);
    std::printf("  map + readDirectory         %8.2f ms   ratio %.2f\n", coldMs[coldMs.size() / 2],
                coldMs[coldMs.size() / 2] / mdir);
    std::printf("  mdir                        %8.2f ms\n", mdir);
    std::printf("goal: at most mcopy's and mdir's time (ratio <= 1)\n");
    dosResetDrives();
    return failed ? 1 : 0;
}
