// File find as a user waits for it: the whole program (zan30e beside this benchmark, headless)
// started on a script that opens File Find, types the template, presses Search, waits until the
// search has ended and closes the program; timed from the start of the process to its end,
// beside the host tools on the same folders, alternating, in one run.
//
// The searches, on folders made once under /tmp/zan-find-bench and then reused:
//   - "*.txt" over a tree of 100,000 files in 1,000 directories (10 folders of 99 subfolders,
//     each of the 1,000 holding 99 .DAT files and one .TXT), beside `find TREE -iname '*.txt'`,
//     without and with "Search Archives";
//   - "member00.txt" with "Search Archives" over 1,000 ZIP archives of 100 members each (made by
//     the zip tool), beside `find` plus one `unzip -l` over every archive, cold (the archives'
//     pages dropped from the page cache before each side, POSIX_FADV_DONTNEED) and warm.
// The directory and inode caches stay warm: both sides list the same directories. A run of the
// program that opens and closes File Find without a search is timed too, so that the search's
// own share shows (the whole run less that). Each program run's window dump is checked for the
// count the search must report. Prints medians and ratios; asserts nothing.
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench/bench_support.h"

namespace {

namespace fs = std::filesystem;

const std::string benchRoot = "/tmp/zan-find-bench";
constexpr int TOP_FOLDERS = 10;
constexpr int SUBFOLDERS = 99;
constexpr int FILES_PER_DIRECTORY = 100;
constexpr int ARCHIVES = 1000;
constexpr int MEMBERS = 100;

// One directory of the tree: 99 .DAT files and README.TXT.
void fillDirectory(const std::string& folder) {
    fs::create_directories(folder);
    for (int i = 0; i < FILES_PER_DIRECTORY - 1; ++i) {
        char name[16];
        std::snprintf(name, sizeof name, "F%02d.DAT", i);
        std::ofstream(folder + "/" + name) << i;
    }
    std::ofstream(folder + "/README.TXT") << "read me";
}

std::string ensureTree() {
    const std::string tree = benchRoot + "/tree";
    if (fs::exists(tree + ".done")) return tree;
    std::printf("making the tree of %d files (once)...\n", (TOP_FOLDERS * (SUBFOLDERS + 1)) * FILES_PER_DIRECTORY);
    std::fflush(stdout);
    for (int top = 0; top < TOP_FOLDERS; ++top) {
        char folder[32];
        std::snprintf(folder, sizeof folder, "/D%02d", top);
        fillDirectory(tree + folder);
        for (int sub = 0; sub < SUBFOLDERS; ++sub) {
            char subfolder[16];
            std::snprintf(subfolder, sizeof subfolder, "/S%02d", sub);
            fillDirectory(tree + folder + subfolder);
        }
    }
    std::ofstream(tree + ".done") << 1;
    return tree;
}

std::string archiveName(int i) {
    char name[16];
    std::snprintf(name, sizeof name, "A%04d.ZIP", i);
    return name;
}

// One archive of MEMBER00.TXT ... MEMBER99.DAT made by zip, copied to 1,000 names.
std::string ensureArchives() {
    const std::string zips = benchRoot + "/zips";
    if (fs::exists(zips + ".done")) return zips;
    std::printf("making %d archives of %d members (once)...\n", ARCHIVES, MEMBERS);
    std::fflush(stdout);
    const std::string members = benchRoot + "/members";
    fs::create_directories(members);
    fs::create_directories(zips);
    for (int m = 0; m < MEMBERS; ++m) {
        char name[32];
        std::snprintf(name, sizeof name, "MEMBER%02d.%s", m, m % 10 == 0 ? "TXT" : "DAT");
        std::ofstream(members + "/" + name) << std::string(200 + 37 * m, static_cast<char>('a' + m % 26));
    }
    const std::string first = zips + "/" + archiveName(0);
    if (std::system(("cd '" + members + "' && zip -q '" + first + "' *").c_str()) != 0) {
        std::fprintf(stderr, "zip failed\n");
        std::exit(1);
    }
    for (int i = 1; i < ARCHIVES; ++i) fs::copy_file(first, zips + "/" + archiveName(i));
    std::system("sync");
    std::ofstream(zips + ".done") << 1;
    return zips;
}

void dropFromCache(const std::string& zips) {
    for (int i = 0; i < ARCHIVES; ++i) bench::dropFromPageCache(zips + "/" + archiveName(i));
}

// The program beside this benchmark in the build tree.
std::string programPath() {
    return (fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "zan30e").string();
}

// WIN.INI and the settings drive D for a run on drive C = `folder`.
std::string writeSettings(const std::string& folder) {
    const std::string settings = benchRoot + "/settings";
    fs::create_directories(settings + "/d");
    std::ofstream(settings + "/d/zan.ini") << "[ZO Zod 3]\nCONFIRM=4\n";
    std::ofstream(settings + "/win.ini") << "[ZO Zod 3]\nSHORTDIR=d:\\zan.ini\n[Drives]\nc=" << folder
                                         << "\nd=" << settings << "/d\n";
    return settings + "/win.ini";
}

// The script: File Find from the Special menu, "Search &Archives" when asked (its box takes the
// focus; six tabs lead on to the name field), the template, Alt+C from the extension field
// presses "Sear&ch"; once the dialog waits again, its windows are dumped and the program ends.
std::string writeScript(const std::string& name, const std::string& extension, bool archives, bool search) {
    const std::string path =
        benchRoot + "/script-" + (search ? (name == "*" ? "all" : name) : "none") + (archives ? "-a" : "");
    std::ofstream script(path);
    script << "key alt+S\nkey F\n";
    if (search) {
        if (archives) script << "key alt+A\nkey TAB\nkey TAB\nkey TAB\nkey TAB\nkey TAB\nkey TAB\n";
        script << "type " << name << ".\ntype " << extension << "\nkey alt+C\nwait idle\ndump windows\n";
    }
    script << "key ESCAPE\n";
    return path;
}

// Runs the program on drive C = `folder` with `script`; its wall time in ms, and the text of
// control 403 (the count) from its window dump.
double runProgram(const std::string& winIni, const std::string& script, std::string& count) {
    int out[2];
    if (::pipe(out) != 0) std::exit(1);
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = ::fork();
    if (child == 0) {
        ::dup2(out[1], STDOUT_FILENO);
        ::close(out[0]);
        const int quiet = ::open("/dev/null", O_WRONLY);
        ::dup2(quiet, STDERR_FILENO);
        const std::string program = programPath();
        ::execl(program.c_str(), "zan30e", "--headless", "--win-ini", winIni.c_str(), "--script", script.c_str(),
                static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(out[1]);
    std::string dump;
    char buffer[65536];
    for (ssize_t n; (n = ::read(out[0], buffer, sizeof buffer)) > 0;) dump.append(buffer, static_cast<size_t>(n));
    ::close(out[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "the program ended with status %d\n", status);
        std::exit(1);
    }
    count.clear();
    const size_t at = dump.find("id=403 text=\"");
    if (at != std::string::npos) {
        const size_t begin = at + std::strlen("id=403 text=\"");
        count = dump.substr(begin, dump.find('"', begin) - begin);
    }
    return ms;
}

double runTool(const std::string& command) {
    return bench::medianMs(1, [&] {
        if (std::system(("( " + command + " ) >/dev/null 2>&1").c_str()) != 0)
            std::fprintf(stderr, "failed: %s\n", command.c_str());
    });
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

struct Search {
    const char* what;
    std::string folder;
    const char* name;
    const char* extension;
    bool archives;
    bool cold;
    std::string anchor;
    const char* anchorText;
    const char* expected;  // the count the dialog must show
};

}  // namespace

int main(int argc, char** argv) {
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    if (!fs::exists(programPath())) {
        std::fprintf(stderr, "no program at %s\n", programPath().c_str());
        return 1;
    }
    const std::string tree = ensureTree();
    const std::string zips = ensureArchives();
    const Search searches[] = {
        {"*.txt, 100,000 files in 1,000 directories", tree, "*", "txt", false, false,
         "find '" + tree + "' -iname '*.txt'", "find -iname '*.txt'", "1000 Files"},
        {"*.txt with Search Archives (three more searches per directory), the same tree", tree, "*", "txt", true, false,
         "find '" + tree + "' -iname '*.txt'", "find -iname '*.txt'", "1000 Files"},
        {"member00.txt in 1,000 ZIP archives, cold", zips, "member00", "txt", true, true,
         "find '" + zips + "' -iname '*.zip' && unzip -l '" + zips + "/*.ZIP'", "find + unzip -l", "2000 Files"},
        {"member00.txt in 1,000 ZIP archives, warm", zips, "member00", "txt", true, false,
         "find '" + zips + "' -iname '*.zip' && unzip -l '" + zips + "/*.ZIP'", "find + unzip -l", "2000 Files"},
    };
    std::printf(
        "the whole program (%s, headless, one process per run) vs the host tools; median of %d "
        "alternating runs\n",
        programPath().c_str(), rounds);
    for (const Search& s : searches) {
        const std::string winIni = writeSettings(s.folder);
        const std::string withSearch = writeScript(s.name, s.extension, s.archives, true);
        const std::string withoutSearch = writeScript(s.name, s.extension, s.archives, false);
        std::string count;
        runProgram(winIni, withSearch, count);  // one run first, so that both sides find warm caches
        if (count != s.expected) {
            std::fprintf(stderr, "%s: the dialog showed \"%s\", not \"%s\"\n", s.what, count.c_str(), s.expected);
            return 1;
        }
        std::vector<double> whole, bare, tool;
        for (int round = 0; round < rounds; ++round) {
            if (s.cold) dropFromCache(zips);
            whole.push_back(runProgram(winIni, withSearch, count));
            bare.push_back(runProgram(winIni, withoutSearch, count));
            if (s.cold) dropFromCache(zips);
            tool.push_back(runTool(s.anchor));
        }
        const double w = median(whole), b = median(bare), t = median(tool);
        std::printf("%s\n", s.what);
        std::printf("  program with the search   %8.1f ms   ratio %.2f to %s (%.1f ms)\n", w, w / t, s.anchorText, t);
        std::printf("  program without a search  %8.1f ms   (start, File Find opened and closed, end)\n", b);
        std::printf("  the search's own share    %8.1f ms   ratio %.2f\n", w - b, (w - b) / t);
    }
    return 0;
}
