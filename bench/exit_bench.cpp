// Leaving the program: zan30e (headless) with ten saved panels is asked to end (Alt+F4) and the
// question is answered with OK, which saves the settings and ends the process; its anchor is the
// same start answered with Cancel, after which the script ends and the process ends without
// saving. Each run starts from the settings of a first run (the panels' sections hold only their
// paths), so the save writes every key. Both sides alternate; the medians and their difference,
// the time the user waits after OK, are printed (goal: under 100 ms).
// Run it on a plain build: build/release/bench/bench_exit_bench [PROGRAM]
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr int kRuns = 15;
constexpr int kPanels = 10;

// One whole run of `program` over `script` in `folder`, from the fork to the end of the process.
double runOnce(const char* program, const std::string& folder, const std::string& script) {
    {
        std::ofstream settings(folder + "/c/zan.ini");
        settings << "[ZO Zod 3]\nNUMPANELS=" << kPanels << "\n";
        for (int k = 0; k < kPanels; ++k) settings << "\n[FL" << k << "]\nPATH=c:\\d" << k << "\\\n";
    }
    std::fflush(stdout);
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = ::fork();
    if (child == 0) {
        if (!std::freopen("/dev/null", "w", stdout) || !std::freopen("/dev/null", "w", stderr)) ::_exit(126);
        const std::string winIni = folder + "/win.ini", path = folder + "/" + script;
        ::execl(program, "zan30e", "--headless", "--win-ini", winIni.c_str(), "--script", path.c_str(),
                static_cast<char*>(nullptr));
        ::_exit(127);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        std::printf("  (a run of %s ended with %d)\n", script.c_str(), status);
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double median(std::vector<double> times) {
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    const char* program = argc > 1 ? argv[1] : ZAN30E_PROGRAM;
    // On the disk of the build folder, where a user's settings would be, not in a memory file system.
    const std::string folder = std::filesystem::absolute("zan-exit-bench").string();
    std::filesystem::remove_all(folder);
    for (int k = 0; k < kPanels; ++k) std::filesystem::create_directories(folder + "/c/d" + std::to_string(k));
    std::ofstream(folder + "/win.ini") << "[ZO Zod 3]\nSHORTDIR=c:\\zan.ini\nOPTIONS=200\n[Drives]\nc=" << folder
                                       << "/c\n";
    std::ofstream(folder + "/ok") << "key alt+F4\nkey RETURN\n";
    std::ofstream(folder + "/cancel") << "key alt+F4\nkey ESCAPE\n";

    std::vector<double> ok, cancel;
    for (int i = 0; i < kRuns; ++i) {
        ok.push_back(runOnce(program, folder, "ok"));
        cancel.push_back(runOnce(program, folder, "cancel"));
    }
    const double okMs = median(ok), cancelMs = median(cancel);
    std::printf("%s --headless with %d saved panels, whole process, median of %d runs each, alternating:\n", program,
                kPanels, kRuns);
    std::printf("  Alt+F4, OK (saves the settings, ends)      %8.1f ms\n", okMs);
    std::printf("  Alt+F4, Cancel (the script ends, no save)  %8.1f ms\n", cancelMs);
    std::printf("  the wait after OK (the difference)         %8.1f ms   goal: under 100 ms\n", okMs - cancelMs);
    std::filesystem::remove_all(folder);
    return 0;
}
