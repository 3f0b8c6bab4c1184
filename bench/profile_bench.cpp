// Profile costs: a cached read (what start-up does dozens of times), a read after the file
// changed on disk, and a durable write, on a settings file of typical size.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/kernel/profile_paths.h"
#include "platform/kernel/profile_testing.h"
#include "platform/win16.h"

namespace {

// A private settings file as a run with eight panels and 25 shortcuts leaves it.
std::filesystem::path makeSettings() {
    std::string pattern = (std::filesystem::temp_directory_path() / "zan-bench-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) std::abort();
    const std::filesystem::path folder = pattern;
    profile::setWinIniPath((folder / "win.ini").string());
    std::ofstream out(folder / "zan.ini");
    out << "[ZO Zod 3]\nCONFIRM=4\nNUMPANELS=8\nFUNCMENU=AIPKLLHINAAD\n\n[DSC]\n";
    for (int i = 0; i < 25; ++i) out << "short" << i << "=c:\\some\\directory\\number" << i << "\n";
    for (int k = 0; k < 8; ++k)
        out << "\n[FL" << k << "]\nDISPOPT=255\nSORT=-128\nPATH=c:\\windows\\system\\\nFILTER=2*.txt\n";
    return folder;
}

void cachedRead(benchmark::State& state) {
    const std::filesystem::path folder = makeSettings();
    char buffer[128];
    for (auto _ : state) {
        benchmark::DoNotOptimize(GetPrivateProfileString("FL7", "PATH", "", buffer, sizeof buffer, "zan.ini"));
        benchmark::DoNotOptimize(GetPrivateProfileInt("ZO Zod 3", "CONFIRM", 4, "zan.ini"));
    }
    state.SetItemsProcessed(state.iterations() * 2);
    std::filesystem::remove_all(folder);
}
BENCHMARK(cachedRead);

void readAfterChange(benchmark::State& state) {
    const std::filesystem::path folder = makeSettings();
    char buffer[128];
    for (auto _ : state) {
        profile::testing::clearCache();
        benchmark::DoNotOptimize(GetPrivateProfileString("FL7", "PATH", "", buffer, sizeof buffer, "zan.ini"));
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(readAfterChange);

void durableWrite(benchmark::State& state) {
    const std::filesystem::path folder = makeSettings();
    int n = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(
            WritePrivateProfileString("FL3", "DISPOPT", std::to_string(n++ & 255).c_str(), "zan.ini"));
    std::filesystem::remove_all(folder);
}
BENCHMARK(durableWrite)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
