// What the benchmarks share: folders of many files made once and reused, and median timings.
#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace bench {

// The folder `root`/`name` holding `count` small files named by `nameFormat` (a printf format
// taking the file's number); made once, then reused while its marker file says it is complete.
inline std::string ensureFileFolder(const std::string& root, const std::string& name, int count, const char* nameFormat,
                                    int (*numberOf)(int) = nullptr) {
    const std::string folder = root + "/" + name;
    const std::string marker = folder + ".done";
    if (std::filesystem::exists(marker)) return folder;
    std::filesystem::create_directories(folder);
    for (int i = 0; i < count; ++i) {
        char file[64];
        std::snprintf(file, sizeof file, nameFormat, numberOf ? numberOf(i) : i);
        std::ofstream(folder + "/" + file) << (i % 97);
    }
    std::ofstream(marker) << count;
    return folder;
}

// Drops the pages of file `path` from the page cache (written out first), so that the next
// read finds it as a first run after it was written does.
inline void dropFromPageCache(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY);
    if (fd < 0) return;
    ::fdatasync(fd);
    ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
    ::close(fd);
}

// The median wall time of `repetitions` runs, in milliseconds.
inline double medianMs(int repetitions, const std::function<void()>& run) {
    std::vector<double> times;
    for (int i = 0; i < repetitions; ++i) {
        const auto start = std::chrono::steady_clock::now();
        run();
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

}  // namespace bench
