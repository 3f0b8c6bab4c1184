// DOS services on a host folder: listing a big directory, opening files in it and creating
// files in it, against what the host itself needs to list the same directory (readdir + lstat);
// and the DOS names of a directory alone (read and built with no table cached), for one of
// mixed names and one whose names all share their beginning and need aliases.
// The listing is find first/next over every entry: the first round builds the DOS names; the
// later ones find them cached (the folder is new, so each search reads the directory again to
// check them) and read every entry's details afresh, and then once more with the details that
// search gathered, as a second panel on the folder gets them.
// Prints figures; asserts nothing.
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "bench/bench_support.h"
#include "platform/dos.h"
#include "platform/dos/drive_map.h"
#include "platform/dos/host_details.h"
#include "platform/dos/name_table.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double hostListing(const fs::path& folder) {
    const Clock::time_point start = Clock::now();
    DIR* dir = ::opendir(folder.c_str());
    while (dirent* entry = ::readdir(dir)) {
        struct stat st {};
        ::fstatat(dirfd(dir), entry->d_name, &st, AT_SYMLINK_NOFOLLOW);
    }
    ::closedir(dir);
    return millisecondsSince(start);
}

}  // namespace

int main(int argc, char** argv) {
    const int files = argc > 1 ? std::atoi(argv[1]) : 10000;
    char pattern[] = "/tmp/zan-dos-bench-XXXXXX";
    if (!::mkdtemp(pattern)) return 1;
    const fs::path root = pattern;
    fs::create_directory(root / "big");
    // Half the names are DOS names, half get aliases.
    for (int i = 0; i < files; ++i)
        std::ofstream(root / "big" / ("file" + std::to_string(i) + (i % 2 ? ".txt" : " with a long name.text")));
    dosResetDrives();
    dosMapDrive('c', root.string());

    std::printf("directory of %d files\n", files);
    for (int round = 0; round < 3; ++round) {
        const double host = hostListing(root / "big");
        dos::noteHostChange();  // no details shared from the round before
        int found = 0;
        const auto search = [&found] {
            const Clock::time_point start = Clock::now();
            DosFindData data{};
            found = 0;
            for (int error = dosFindFirst("c:\\big\\*.*", FA_DIREC, data); error == 0; error = dosFindNext(data))
                ++found;
            return millisecondsSince(start);
        };
        const double find = search();
        const double shared = search();

        Clock::time_point start = Clock::now();
        int opened = 0;
        for (int i = 1; i < files; i += 2) {
            char path[64];
            std::snprintf(path, sizeof path, "c:\\big\\file%d.txt", i);
            uint16_t handle = 0;
            if (dosOpen(path, DOS_ACCESS_READ, handle) == 0) {
                ++opened;
                dosClose(handle);
            }
        }
        const double open = millisecondsSince(start);
        std::printf(
            "  find first/next of %d entries %7.1f ms (host readdir+lstat %6.1f ms, ratio %.1f; details shared "
            "%5.1f ms); open+close %d files %7.1f ms (%.1f us each)\n",
            found, find, host, find / host, shared, opened, open, 1000.0 * open / opened);
    }

    fs::create_directory(root / "alike");
    for (int i = 0; i < files; ++i) {
        char name[64];
        std::snprintf(name, sizeof name, "Report %05d final.pdf", i);
        std::ofstream(root / "alike" / name);
    }
    for (const char* dir : {"big", "alike"}) {
        const std::string pattern = std::string("c:\\") + dir + "\\NOSUCH.XYZ";
        const double build = bench::medianMs(15, [&] {
            dos::forgetAllNameTables();
            DosFindData data{};
            dosFindFirst(pattern.c_str(), FA_DIREC, data);
        });
        std::printf("  DOS names of the %d entries of \\%s, nothing cached: %6.1f ms (median of 15)\n", files, dir,
                    build);
    }

    const Clock::time_point start = Clock::now();
    const int created = files / 5;
    for (int i = 0; i < created; ++i) {
        char path[64];
        std::snprintf(path, sizeof path, "c:\\big\\new%d.dat", i);
        uint16_t handle = 0;
        if (dosCreate(path, FA_NORMAL, handle) == 0) dosClose(handle);
    }
    const double create = millisecondsSince(start);
    std::printf("  create+close %d files in it %7.1f ms (%.1f us each)\n", created, create, 1000.0 * create / created);

    dosResetDrives();
    fs::remove_all(root);
    return 0;
}
