// Start-up time of the program in a real host window: from the start of the process to the first
// frame it presents, against a minimal SDL2 program that opens a window and presents one frame.
// Run it under an X server, for example: xvfb-run -a build/release/bench/bench_startup_bench
//
// Each measurement is a fresh process (this program run again in one of its modes): its start
// time is taken just before the exec, and the child reports the time of its first presented frame.
// Ten runs of each, alternating; the medians and their ratio are printed (goal: at most 2).
#include <SDL.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/automation.h"
#include "platform/display/sdl_display.h"
#include "platform/dos/drive_map.h"
#include "platform/kernel/module_paths.h"
#include "platform/kernel/profile_paths.h"
#include "platform/win16.h"
#include "resources/program_resources.h"
#include "shell/win_main.h"

namespace {

constexpr int kRuns = 10;

uint64_t nowNs() {
    timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<uint64_t>(t.tv_sec) * 1000000000u + static_cast<uint64_t>(t.tv_nsec);
}

// The child's report: the monotonic time of its first frame, and of its first complete frame
// (presented with nothing left to do), on standard output; then it ends at once.
[[noreturn]] void report(uint64_t first, uint64_t complete) {
    std::printf("%llu %llu\n", static_cast<unsigned long long>(first), static_cast<unsigned long long>(complete));
    std::fflush(stdout);
    _exit(0);
}

// --- The minimal SDL2 program

[[noreturn]] void minimalMode() {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) _exit(1);
    SDL_Window* window = SDL_CreateWindow("minimal", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1024, 768, 0);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
    if (!renderer) _exit(1);
    SDL_SetRenderDrawColor(renderer, 192, 192, 192, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    const uint64_t t = nowNs();
    report(t, t);
}

// --- The program, in its SDL window, timed at its presents

class TimedDisplay : public Display {
public:
    explicit TimedDisplay(std::unique_ptr<Display> inner) : inner_(std::move(inner)) {}
    int width() const override { return inner_->width(); }
    int height() const override { return inner_->height(); }
    bool nextEvent(InputEvent& e, uint32_t ms) override { return inner_->nextEvent(e, ms); }
    void present(Surface& surface) override {
        inner_->present(surface);
        const uint64_t t = nowNs();
        if (!first_) first_ = t;
        if (programIdle()) report(first_, t);
    }
    uint32_t now() const override { return inner_->now(); }
    void setCursor(const CursorImage& c) override { inner_->setCursor(c); }
    void mousePosition(int& x, int& y) const override { inner_->mousePosition(x, y); }
    void beep(unsigned type) override { inner_->beep(type); }
    std::string clipboardText() const override { return inner_->clipboardText(); }
    void setClipboardText(const std::string& t) override { inner_->setClipboardText(t); }
    void setMinimized(bool m) override { inner_->setMinimized(m); }
    void setTitle(const std::string& t) override { inner_->setTitle(t); }

private:
    std::unique_ptr<Display> inner_;
    uint64_t first_ = 0;
};

// The host entry's steps with the display wrapped: WIN.INI and drive C in `folder` (a settings
// file exists, so no setup dialog opens), the resources, the SDL window, WinMain.
[[noreturn]] void programMode(const std::string& folder) {
    profile::setWinIniPath(folder + "/win.ini");
    module::setModuleSearchFolder(ZANBMP_FOLDER);
    dosLoadDriveMapFromProfile();
    const HINSTANCE instance = registerProgramResources();
    std::string error;
    std::unique_ptr<SdlDisplay> sdl = SdlDisplay::open(SdlDisplayOptions{}, error);
    if (!sdl) _exit(1);
    installDisplay(std::make_unique<TimedDisplay>(std::move(sdl)));
    char commandLine[] = "";
    WinMain(instance, HINSTANCE(), commandLine, SW_SHOWNORMAL);
    _exit(1);  // reported and ended at its first complete frame
}

// --- The driver

struct Sample {
    double firstMs;
    double completeMs;
};

bool measure(const char* mode, const std::string& folder, Sample& sample) {
    int out[2];
    if (pipe(out) != 0) return false;
    const uint64_t start = nowNs();
    const pid_t child = fork();
    if (child == 0) {
        dup2(out[1], STDOUT_FILENO);
        close(out[0]);
        const int quiet = open("/dev/null", O_WRONLY);
        dup2(quiet, STDERR_FILENO);
        execl("/proc/self/exe", "startup_bench", mode, folder.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(out[1]);
    char text[128] = {};
    size_t got = 0;
    for (ssize_t n; got < sizeof text - 1 && (n = read(out[0], text + got, sizeof text - 1 - got)) > 0;)
        got += size_t(n);
    close(out[0]);
    int status = 0;
    waitpid(child, &status, 0);
    unsigned long long first = 0, complete = 0;
    if (std::sscanf(text, "%llu %llu", &first, &complete) != 2) return false;
    sample = Sample{(first - start) / 1e6, (complete - start) / 1e6};
    return true;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

int driver() {
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
        std::fprintf(stderr, "startup_bench: needs a display; run it as: xvfb-run -a %s\n", "bench_startup_bench");
        return 1;
    }
    char pattern[] = "/tmp/zan-startup-XXXXXX";
    if (!mkdtemp(pattern)) return 1;
    const std::string folder = pattern;
    std::filesystem::create_directories(folder + "/c");
    std::ofstream(folder + "/win.ini") << "[Drives]\nc=" << folder << "/c\n[ZO Zod 3]\nSHORTDIR=c:\\zan.ini\n";
    std::ofstream(folder + "/c/zan.ini") << "[ZO Zod 3]\nCONFIRM=4\n";
    // One run of each first, so that both start from warm file caches.
    Sample sample;
    if (!measure("--minimal", folder, sample) || !measure("--program", folder, sample)) {
        std::fprintf(stderr, "startup_bench: a run failed\n");
        return 1;
    }
    std::vector<double> minimal, first, complete;
    for (int i = 0; i < kRuns; ++i) {
        if (!measure("--minimal", folder, sample)) return 1;
        minimal.push_back(sample.completeMs);
        if (!measure("--program", folder, sample)) return 1;
        first.push_back(sample.firstMs);
        complete.push_back(sample.completeMs);
    }
    std::filesystem::remove_all(folder);
    const double m = median(minimal), f = median(first), c = median(complete);
    std::printf("process start to first presented frame, median of %d runs\n", kRuns);
    std::printf("  minimal SDL2 window        %8.1f ms\n", m);
    std::printf("  zan30e, first frame        %8.1f ms   ratio %.2f\n", f, f / m);
    std::printf("  zan30e, first idle frame   %8.1f ms   ratio %.2f  (goal: at most 2)\n", c, c / m);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc >= 2 && std::strcmp(argv[1], "--minimal") == 0) minimalMode();
    if (argc >= 3 && std::strcmp(argv[1], "--program") == 0) programMode(argv[2]);
    return driver();
}
