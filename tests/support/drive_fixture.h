// Temporary folders mapped as DOS drives for the tests that read directories.
#pragma once

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/dos.h"
#include "platform/dos/drive_map.h"

namespace listing_test {

class DriveFixture : public ::testing::Test {
protected:
    void SetUp() override {
        dosResetDrives();
        c_ = makeFolder();
        ASSERT_TRUE(dosMapDrive('c', c_));
        dosSelectDisk(2);
    }
    void TearDown() override {
        dosResetDrives();
        for (const std::string& folder : folders_) {
            // Read-only folders would keep their contents.
            for (auto& e : std::filesystem::recursive_directory_iterator(folder)) {
                std::filesystem::permissions(e.path(), std::filesystem::perms::owner_all,
                                             std::filesystem::perm_options::add);
            }
            std::filesystem::remove_all(folder);
        }
    }

    std::string makeFolder() {
        char pattern[] = "/tmp/zan-drive-XXXXXX";
        EXPECT_NE(mkdtemp(pattern), nullptr);
        folders_.push_back(pattern);
        return pattern;
    }

    // Creates a file of `size` bytes on drive c (host path relative to its root).
    void file(const std::string& path, size_t size = 0) const {
        std::ofstream out(c_ + "/" + path);
        ASSERT_TRUE(out) << path;
        out << std::string(size, 'x');
    }
    void folder(const std::string& path) const { std::filesystem::create_directories(c_ + "/" + path); }

    // Sets the modification time of a host file on drive c to a local date and time.
    void touch(const std::string& path, int year, int month, int day, int hour, int minute) const {
        std::tm t{};
        t.tm_year = year - 1900;
        t.tm_mon = month - 1;
        t.tm_mday = day;
        t.tm_hour = hour;
        t.tm_min = minute;
        t.tm_isdst = -1;
        const std::time_t when = std::mktime(&t);
        struct timespec times[2] = {{when, 0}, {when, 0}};
        ASSERT_EQ(utimensat(AT_FDCWD, (c_ + "/" + path).c_str(), times, 0), 0);
    }

    std::string c_;
    std::vector<std::string> folders_;
};

}  // namespace listing_test
