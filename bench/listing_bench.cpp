// Listing a big folder in the whole program, against `ls -l` of the same folder.
//
// Each measurement is a fresh process, from its start to its end, its output to /dev/null: the
// program zan30e headless with drive C on the folder and a script that dumps the panels (so the
// time runs to the painted, sorted panels; a message box at start-up is closed by the script's
// first steps), and `ls -l FOLDER`. The two sides alternate run by run, so both see the same
// caches; every run of the program starts with nothing cached (its name tables are cold). Two
// panels on C (a new user's start), and one panel on C with the other on an empty drive D. The
// start-up floor, the same runs on an empty folder, is printed apart; the peak memory is the
// program's largest resident set in the runs. One untimed run per folder checks what the panels
// show: entries listed, sorted by name, and the messages shown at start-up.
//
// build/release/bench/bench_listing_bench [RUNS]   (folders of 1,000, 10,000 and 100,000 files
// are made once under /tmp/zan-listing-bench and reused; ZAN_PROGRAM=PATH measures another build)
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench/bench_support.h"

namespace {

const std::string benchRoot = "/tmp/zan-listing-bench";

struct Sample {
    double ms = 0;
    long peakKb = 0;
    int exitCode = -1;
};

// Runs `argv` with standard output to `output` and standard error to /dev/null.
Sample runProcess(const std::vector<std::string>& argv, const std::string& output = "/dev/null") {
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    std::fflush(stdout);
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = ::fork();
    if (child == 0) {
        const int out = ::open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int quiet = ::open("/dev/null", O_WRONLY);
        ::dup2(out, STDOUT_FILENO);
        ::dup2(quiet, STDERR_FILENO);
        ::execvp(args[0], args.data());
        ::_exit(127);
    }
    int status = 0;
    struct rusage usage {};
    ::wait4(child, &status, 0, &usage);
    Sample sample;
    sample.ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    sample.peakKb = usage.ru_maxrss;
    sample.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return sample;
}

// A start-up setting: WIN.INI and the settings file (on drive D, so that the folder on C holds
// only its files), with two panels on C or one on C and one on D.
struct Setup {
    std::string winIni;
    std::string script;
};

Setup makeSetup(const std::string& folder, bool twoOnC) {
    const std::string home = benchRoot + (twoOnC ? "/home2" : "/home1");
    std::filesystem::create_directories(home + "/d");
    Setup setup{home + "/win.ini", home + "/script"};
    // The default options with Save Directory, so that each panel opens where its section says.
    std::ofstream(setup.winIni) << "[ZO Zod 3]\nSHORTDIR=d:\\zan.ini\nOPTIONS=393\n[Drives]\nc=" << folder
                                << "\nd=" << home << "/d\n";
    std::ofstream(home + "/d/zan.ini")
        << "[ZO Zod 3]\nNUMPANELS=2\nCONFIRM=4\n[FL0]\nDISPOPT=255\nSORT=128\nPATH=c:\\\n"
        << "[FL1]\nDISPOPT=255\nSORT=128\nPATH=" << (twoOnC ? "c:\\" : "d:\\") << "\n";
    // Escape closes a message box shown at start-up and does nothing in a panel.
    std::ofstream(setup.script) << "key ESCAPE\nkey ESCAPE\ndump panels\n";
    std::ofstream(home + "/check") << "dump windows\nkey ESCAPE\ndump windows\nkey ESCAPE\ndump panels\n";
    return setup;
}

// The program measured: the one built beside this benchmark, or $ZAN_PROGRAM (an older build, to
// compare).
std::string program() {
    const char* other = std::getenv("ZAN_PROGRAM");
    return other && *other ? other : ZAN30E_PROGRAM;
}

std::vector<std::string> programArgs(const Setup& setup, const std::string& script) {
    return {program(), "--headless", "--win-ini", setup.winIni, "--script", script};
}

// What one untimed run shows: the entries of the first panel on C, whether they are in name
// order, and the message boxes seen at start-up.
struct Check {
    int exitCode = -1;
    long entries = 0;
    bool sorted = true;
    int notEnoughMemory = 0;
    int notAllItems = 0;
    int panelsOnC = 0;
};

Check check(const Setup& setup) {
    const std::string dump = benchRoot + "/check.out";
    const std::string script = std::filesystem::path(setup.script).parent_path() / "check";
    Check result;
    result.exitCode = runProcess(programArgs(setup, script), dump).exitCode;
    std::ifstream in(dump);
    bool inFirst = false, seenPanel = false;
    std::string previous;
    for (std::string line; std::getline(in, line);) {
        if (line.find("Not enough memory!") != std::string::npos) ++result.notEnoughMemory;
        if (line.find("Could not display all items") != std::string::npos) ++result.notAllItems;
        if (line.rfind("panel ", 0) == 0) {
            if (line.find(" drive=c ") != std::string::npos) ++result.panelsOnC;
            inFirst = !seenPanel;
            seenPanel = true;
            const size_t at = line.find(" entries=");
            if (inFirst && at != std::string::npos) result.entries = std::atol(line.c_str() + at + 9);
        } else if (inFirst && line.rfind("  entry name=", 0) == 0) {
            const std::string name = line.substr(0, line.find(" size="));
            if (!previous.empty() && name < previous) result.sorted = false;
            previous = name;
        }
    }
    return result;
}

struct Row {
    double ls = 0, two = 0, one = 0;
    long peakKb = 0;
    bool failed = false;
};

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// `runs` rounds of: ls -l, the program with two panels on C, ls -l, the program with one.
Row measure(const std::string& folder, int runs) {
    const Setup two = makeSetup(folder, true), one = makeSetup(folder, false);
    const std::vector<std::string> ls = {"ls", "-l", folder};
    std::vector<double> lsMs, twoMs, oneMs;
    Row row;
    for (int i = 0; i < runs; ++i) {
        lsMs.push_back(runProcess(ls).ms);
        Sample s = runProcess(programArgs(two, two.script));
        twoMs.push_back(s.ms);
        row.peakKb = std::max(row.peakKb, s.peakKb);
        row.failed = row.failed || s.exitCode != 0;
        lsMs.push_back(runProcess(ls).ms);
        s = runProcess(programArgs(one, one.script));
        oneMs.push_back(s.ms);
        row.peakKb = std::max(row.peakKb, s.peakKb);
        row.failed = row.failed || s.exitCode != 0;
    }
    row.ls = median(lsMs);
    row.two = median(twoMs);
    row.one = median(oneMs);
    return row;
}

}  // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 11;
    std::filesystem::create_directories(benchRoot + "/empty");
    std::printf("whole program (%s --headless, process start to the dumped panels, output to /dev/null)\n",
                program().c_str());
    std::printf("against ls -l FOLDER (output to /dev/null), alternating, fresh processes, medians of %d runs\n\n",
                runs);

    const Row floor = measure(benchRoot + "/empty", runs);
    std::printf("start-up floor, empty folder: two panels %.1f ms, one panel %.1f ms; ls -l %.1f ms\n\n", floor.two,
                floor.one, floor.ls);

    std::printf("%8s | %8s | %9s %6s | %9s %6s | %8s | %s\n", "files", "ls -l ms", "two on C", "ratio", "one on C",
                "ratio", "peak MB", "what the first panel shows");
    for (int count : {1000, 10000, 100000}) {
        const std::string folder = bench::ensureFileFolder(benchRoot, "f" + std::to_string(count), count, "f%07d.dat");
        const Check c = check(makeSetup(folder, true));
        const Check one = check(makeSetup(folder, false));
        if (c.panelsOnC != 2 || one.panelsOnC != 1) {
            std::fprintf(stderr, "the panels are not where the settings put them (%d and %d on C)\n", c.panelsOnC,
                         one.panelsOnC);
            return 1;
        }
        const Row row = measure(folder, count >= 100000 ? std::max(1, runs / 2) : runs);
        std::printf(
            "%8d | %8.1f | %9.1f %6.2f | %9.1f %6.2f | %8.1f | %ld entries%s, %s; boxes: %d \"Not enough "
            "memory!\", %d \"Could not display all items\"%s\n",
            count, row.ls, row.two, row.two / row.ls, row.one, row.one / row.ls, row.peakKb / 1024.0, c.entries,
            c.exitCode == 0 ? "" : " (the run failed)", c.sorted ? "sorted" : "NOT sorted", c.notEnoughMemory,
            c.notAllItems, row.failed ? "; a timed run failed" : "");
    }
    std::printf("\ngoals: two panels on one folder of 10,000 and of 100,000 files within 1.2 x ls -l\n");
    return 0;
}
