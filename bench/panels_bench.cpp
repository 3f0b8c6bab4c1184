// Start-up with many saved panels: the program zan30e (headless, a script that dumps the panels)
// started with NUMPANELS from 500 to 32767 and a panel section for each, timed from the start of its process to its
// end, with the panels it opened. The goals: 2,000 panels within 2 s, time in step with the panels, and a NUMPANELS
// beyond the platform's windows opening as many panels as there are windows for. Run it on a plain build:
// build/release/bench/bench_panels_bench [NUMPANELS...]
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

#include "bench_support.h"

namespace {

constexpr int kRuns = 3;

struct Run {
    double ms = 0;
    int panels = 0;
    int exitCode = -1;
};

// One start of the program with `count` saved panels in `folder`: the settings file as a run
// with that many panels leaves it, a section FLk with the display word for each.
Run startWith(const std::string& folder, int count) {
    {
        std::ofstream settings(folder + "/c/zan.ini");
        settings << "[ZO Zod 3]\nNUMPANELS=" << count << "\nCONFIRM=4\n";
        for (int k = 0; k < count; ++k) settings << "\n[FL" << k << "]\nDISPOPT=255\n";
    }
    const std::string dump = folder + "/dump";
    Run run;
    std::fflush(stdout);  // the child's own output goes to the dump, never this text again
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = ::fork();
    if (child == 0) {
        if (!std::freopen(dump.c_str(), "w", stdout) || !std::freopen("/dev/null", "w", stderr)) ::_exit(126);
        const std::string winIni = folder + "/win.ini", script = folder + "/script";
        ::execl(ZAN30E_PROGRAM, "zan30e", "--headless", "--win-ini", winIni.c_str(), "--script", script.c_str(),
                static_cast<char*>(nullptr));
        ::_exit(127);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    run.ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream in(dump);
    for (std::string line; std::getline(in, line);)
        if (line.rfind("panel ", 0) == 0) ++run.panels;
    return run;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<int> counts;
    for (int i = 1; i < argc; ++i) counts.push_back(std::atoi(argv[i]));
    if (counts.empty()) counts = {500, 1000, 2000, 4000, 8000, 16000, 32767};
    char pattern[] = "/tmp/zan-panels-bench-XXXXXX";
    if (!::mkdtemp(pattern)) return 1;
    const std::string folder = pattern;
    std::filesystem::create_directories(folder + "/c");
    std::ofstream(folder + "/win.ini") << "[ZO Zod 3]\nSHORTDIR=c:\\zan.ini\n[Drives]\nc=" << folder << "/c\n";
    std::ofstream(folder + "/script") << "dump panels\n";

    std::printf("zan30e --headless started with NUMPANELS saved panels: process start to end (the script\n");
    std::printf("dumps the panels, then the program goes idle and ends), median of %d runs\n", kRuns);
    std::printf("  NUMPANELS   opened   exit      time    per panel\n");
    bool ok = true;
    for (int count : counts) {
        std::vector<Run> runs;
        for (int i = 0; i < kRuns; ++i) runs.push_back(startWith(folder, count));
        std::sort(runs.begin(), runs.end(), [](const Run& a, const Run& b) { return a.ms < b.ms; });
        const Run& median = runs[runs.size() / 2];
        ok = ok && median.exitCode == 0;
        std::printf("  %9d  %7d  %4d  %8.0f ms  %6.1f us\n", count, median.panels, median.exitCode, median.ms,
                    median.panels ? 1000.0 * median.ms / median.panels : 0.0);
        std::fflush(stdout);
    }
    std::printf("goal: 2000 panels within 2000 ms; the time per panel about the same for every count\n");
    std::filesystem::remove_all(folder);
    return ok ? 0 : 1;
}
