// Searching archives: ListArchiveMembers over 1,000 ZIP archives of 100 members each, against
// one `unzip -l` and one `zipinfo -1` run over the same files.
//
// Creates (once, then reuses) the archives with the zip tool under /tmp/zan-archive-bench, maps
// their folder as drive c and makes it current. Per round it times, alternating, the readers over
// every archive (the found list emptied before each archive, as it would otherwise fill; the
// template "*.TXT" matches 10 members of each archive, "*.*" all 100) and the two tools (spawned
// through sh, output to /dev/null). Cold runs drop the archives' pages from the page cache before
// each side (POSIX_FADV_DONTNEED; the directory and inode caches stay warm), as a user's first
// search after the archives were written out finds them; warm runs read them from memory.
// Prints the medians and the ratios; asserts nothing.
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench/bench_support.h"
#include "core/app_state.h"
#include "platform/automation.h"
#include "platform/dos.h"
#include "platform/dos/drive_map.h"
#include "platform/win16.h"
#include "resources/dialogs.h"
#include "resources/program_resources.h"
#include "tools/archive_members.h"

namespace {

namespace fs = std::filesystem;

constexpr int ARCHIVES = 1000;
constexpr int MEMBERS = 100;
const char* benchRoot = "/tmp/zan-archive-bench";

std::string archiveName(int i) {
    char name[16];
    std::snprintf(name, sizeof name, "A%04d.ZIP", i);
    return name;
}

// The archives' folder: made once with the zip tool (its default extra fields included).
std::string ensureArchives() {
    const std::string folder = std::string(benchRoot) + "/zips";
    const std::string marker = folder + ".done";
    if (fs::exists(marker)) return folder;
    const std::string members = std::string(benchRoot) + "/members";
    fs::create_directories(members);
    fs::create_directories(folder);
    for (int m = 0; m < MEMBERS; ++m) {
        char name[32];
        std::snprintf(name, sizeof name, "MEMBER%02d.%s", m, m % 10 == 0 ? "TXT" : "DAT");
        std::ofstream(members + "/" + name) << std::string(200 + 37 * m, static_cast<char>('a' + m % 26));
    }
    std::printf("making %d archives of %d members with zip (once)...\n", ARCHIVES, MEMBERS);
    std::fflush(stdout);
    for (int i = 0; i < ARCHIVES; ++i) {
        const std::string command = "cd '" + members + "' && zip -q '" + folder + "/" + archiveName(i) + "' *";
        if (std::system(command.c_str()) != 0) {
            std::fprintf(stderr, "zip failed: %s\n", command.c_str());
            std::exit(1);
        }
    }
    std::system("sync");
    std::ofstream(marker) << ARCHIVES;
    return folder;
}

// Drops the archives' pages from the page cache.
void dropFromCache(const std::string& folder) {
    for (int i = 0; i < ARCHIVES; ++i) bench::dropFromPageCache(folder + "/" + archiveName(i));
}

struct FindList {
    HWND dialog;
    HWND list;
};

FindList makeFindList() {
    app = AppState{};
    app.instance = registerProgramResources();
    WNDCLASS wc{};
    wc.lpfnWndProc = DefWindowProc;
    wc.hInstance = app.instance;
    wc.lpszClassName = "BenchFind";
    RegisterClass(&wc);
    FindList f;
    f.dialog = CreateWindow("BenchFind", "", WS_POPUP, 0, 0, 400, 300, HWND(), HMENU(), app.instance, nullptr);
    f.list = CreateWindow("LISTBOX", "", WS_CHILD | LBS_NOTIFY | LBS_USETABSTOPS, 0, 0, 380, 280, f.dialog,
                          HMENU(FIND_FOUND_LIST), app.instance, nullptr);
    return f;
}

// Every archive's members that match `templ`; the number of member lines.
long listAll(const FindList& f, const std::vector<std::string>& names, const char* templ) {
    long lines = 0;
    char line[MEMBER_LINE_SIZE];
    for (const std::string& name : names) {
        SendMessage(f.list, LB_RESETCONTENT, 0, 0);
        std::snprintf(line, sizeof line, "%-13s\tc:\\", name.c_str());
        lines += ListArchiveMembers(f.dialog, name.c_str(), templ, line);
    }
    return lines;
}

void runTool(const std::string& folder, const char* tool) {
    const std::string command = "cd '" + folder + "' && " + tool + " '*.ZIP' >/dev/null 2>&1";
    if (std::system(command.c_str()) != 0) std::fprintf(stderr, "%s failed\n", tool);
}

struct Timed {
    double ours, unzip, zipinfo;
};

}  // namespace

int main(int argc, char** argv) {
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    const std::string folder = ensureArchives();
    HeadlessSession session;
    dosResetDrives();
    if (!dosMapDrive('c', folder)) {
        std::fprintf(stderr, "cannot map %s\n", folder.c_str());
        return 1;
    }
    dosSelectDisk(2);
    dosChangeDirectory("c:\\");
    const FindList f = makeFindList();
    std::vector<std::string> names;
    for (int i = 0; i < ARCHIVES; ++i) names.push_back(archiveName(i));

    std::printf("%d ZIP archives of %d members each (zip 3.0, default extra fields) in %s\n", ARCHIVES, MEMBERS,
                folder.c_str());
    std::printf(
        "ListArchiveMembers over every archive vs one unzip -l / zipinfo -1 over all; median of %d "
        "alternating runs\n",
        rounds);
    std::printf("%-5s %-6s %8s %12s %11s %7s %13s %7s\n", "cache", "templ", "lines", "readers ms", "unzip -l ms",
                "ratio", "zipinfo -1 ms", "ratio");
    for (const bool cold : {true, false}) {
        for (const char* templ : {"*.TXT", "*.*"}) {
            long lines = 0;
            std::vector<double> ours, unzip, zipinfo;
            for (int round = 0; round < rounds; ++round) {
                if (cold) dropFromCache(folder);
                ours.push_back(bench::medianMs(1, [&] { lines = listAll(f, names, templ); }));
                if (cold) dropFromCache(folder);
                unzip.push_back(bench::medianMs(1, [&] { runTool(folder, "unzip -l"); }));
                if (cold) dropFromCache(folder);
                zipinfo.push_back(bench::medianMs(1, [&] { runTool(folder, "zipinfo -1"); }));
            }
            const auto median = [](std::vector<double> v) {
                std::sort(v.begin(), v.end());
                return v[v.size() / 2];
            };
            const double o = median(ours), u = median(unzip), z = median(zipinfo);
            std::printf("%-5s %-6s %8ld %12.1f %11.1f %7.2f %13.1f %7.2f\n", cold ? "cold" : "warm", templ, lines, o, u,
                        o / u, z, o / z);
        }
    }
    std::printf("ratio: readers' time / tool's time (below 1: the readers are faster)\n");
    dosResetDrives();
    return 0;
}
