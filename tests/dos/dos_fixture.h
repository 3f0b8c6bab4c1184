// A temporary host folder mapped as drive C, with helpers to shape the host side.
#pragma once

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "platform/dos.h"
#include "platform/dos/drive_map.h"

namespace dostest {

namespace fs = std::filesystem;

class TempFolder {
public:
    TempFolder() {
        std::string pattern = (fs::temp_directory_path() / "zan-dos-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        path_ = pattern;
    }
    ~TempFolder() {
        std::error_code ignored;
        // Read-only entries must not stop the clean-up.
        for (auto it = fs::recursive_directory_iterator(path_, ignored); it != fs::recursive_directory_iterator(); ++it)
            if (!it->is_symlink()) ::chmod(it->path().c_str(), it->is_directory() ? 0755 : 0644);
        fs::remove_all(path_, ignored);
    }
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

inline void writeHostFile(const fs::path& path, const std::string& content = "") {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << content;
}

// File systems stamp birth times with a coarse clock (a tick of up to 10 ms): files made within
// one tick are of one age. Waiting this long between two makes the second the younger.
inline void waitForANewBirthTime() { std::this_thread::sleep_for(std::chrono::milliseconds(20)); }

inline std::string readHostFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Names in the host folder, sorted.
inline std::set<std::string> hostNames(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
    return names;
}

// Whether the file system of `folder` keeps user extended attributes.
inline bool keepsUserXattrs(const fs::path& folder) {
    const fs::path probe = folder / ".xattr-probe";
    writeHostFile(probe);
    const bool ok = ::setxattr(probe.c_str(), "user.zan-probe", "1", 1, 0) == 0;
    fs::remove(probe);
    return ok;
}

struct Found {
    std::string name;
    uint8_t attribute;
    uint64_t size;  // the full size (dosFoundSize)
    bool operator==(const Found&) const = default;
};

// Every match of a search, in order.
inline std::vector<Found> findAll(const char* searchPath, uint8_t attributes, int* firstError = nullptr) {
    std::vector<Found> found;
    DosFindData data{};
    int error = dosFindFirst(searchPath, attributes, data);
    if (firstError) *firstError = error;
    while (error == 0) {
        found.push_back({data.name, data.attribute, dosFoundSize(data)});
        error = dosFindNext(data);
    }
    return found;
}

inline std::vector<std::string> findNames(const char* searchPath, uint8_t attributes) {
    std::vector<std::string> names;
    for (const Found& f : findAll(searchPath, attributes)) names.push_back(f.name);
    return names;
}

// Drive C shows a fresh temporary folder.
class DosTest : public ::testing::Test {
protected:
    void SetUp() override {
        dosResetDrives();
        std::string error;
        ASSERT_TRUE(dosMapDrive('c', root().string(), &error)) << error;
    }
    void TearDown() override { dosResetDrives(); }

    const fs::path& root() const { return folder_.path(); }

    // Reads a whole DOS file, or "<error N>".
    static std::string readDosFile(const char* path) {
        uint16_t handle = 0;
        if (const int error = dosOpen(path, DOS_ACCESS_READ, handle)) return "<error " + std::to_string(error) + ">";
        std::string content;
        char buffer[512];
        uint16_t got = 0;
        while (dosRead(handle, buffer, sizeof buffer, got) == 0 && got > 0) content.append(buffer, got);
        dosClose(handle);
        return content;
    }

    static int writeDosFile(const char* path, const std::string& content, uint8_t attributes = FA_NORMAL) {
        uint16_t handle = 0;
        if (const int error = dosCreate(path, attributes, handle)) return error;
        uint16_t written = 0;
        const int error = dosWrite(handle, content.data(), static_cast<uint16_t>(content.size()), written);
        dosClose(handle);
        return error ? error : (written == content.size() ? 0 : -1);
    }

private:
    TempFolder folder_;
};

}  // namespace dostest
