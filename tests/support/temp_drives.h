// Temporary host folders mapped as DOS drives, and the files and folders of drive C.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "temp_folders.h"

namespace testsupport {

class TempDrives {
public:
    // Empties the drive map and maps drive C to a new folder (or to `c` when given); C becomes the
    // current drive.
    void setUp(const std::string& c = "");
    // Private settings files named by DOS paths are found on the drives from now on, as the
    // program's host entry arranges.
    static void findSettingsOnDrives();
    // Empties the drive map.
    void tearDown();

    // Maps drive `letter` to a new folder and returns the folder.
    std::string map(char letter);
    // Maps drive `letter` to an existing host folder.
    void mapFolder(char letter, const std::string& hostFolder);
    // Empties the drive map.
    static void reset();
    // The host folder of drive C.
    const std::string& c() const { return c_; }
    // A new folder that no drive shows.
    std::string makeFolder() { return folders_.make("drive"); }

    // A file of `size` bytes, or a folder, on drive C (host path relative to its root; the
    // folders on the way are made).
    void file(const std::string& path, size_t size = 0) const;
    void folder(const std::string& path) const;
    // A sparse file of `size` bytes (a few gigabytes cost no disk); false when the file system
    // cannot hold one.
    bool sparseFile(const std::string& path, uint64_t size) const;
    // Sets the modification time of a host file on drive C to a local date and time.
    void touch(const std::string& path, int year, int month, int day, int hour, int minute) const;

private:
    TempFolders folders_;
    std::string c_;
};

// A test on drive C. `c_` is its host folder.
class DriveFixture : public ::testing::Test {
protected:
    void SetUp() override {
        drives.setUp();
        c_ = drives.c();
    }
    void TearDown() override { drives.tearDown(); }

    std::string makeFolder() { return drives.makeFolder(); }
    void file(const std::string& path, size_t size = 0) const { drives.file(path, size); }
    void folder(const std::string& path) const { drives.folder(path); }
    bool sparseFile(const std::string& path, uint64_t size) const { return drives.sparseFile(path, size); }
    void touch(const std::string& path, int year, int month, int day, int hour, int minute) const {
        drives.touch(path, year, month, day, hour, minute);
    }

    TempDrives drives;
    std::string c_;
};

}  // namespace testsupport
