// Temporary drives.
#include "temp_drives.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <ctime>
#include <filesystem>
#include <fstream>

#include "dos_times.h"
#include "platform/dos.h"
#include "platform/dos/drive_map.h"

namespace testsupport {

namespace fs = std::filesystem;

// Maps temporary host folders as DOS drives and makes files on drive C. setUp starts from an empty
// drive map, maps C and selects it; the file methods join their relative paths to c_, so they need
// setUp first. tearDown empties the map but deletes no folder.
void TempDrives::setUp(const std::string& c) {
    reset();
    if (c.empty()) {
        c_ = map('c');
    } else {
        fs::create_directories(c);
        c_ = c;
        mapFolder('c', c);
    }
    // Drives count from 0 for A, so 2 is C.
    dosSelectDisk(2);
}

void TempDrives::findSettingsOnDrives() { dosInstallProfileResolver(); }

void TempDrives::tearDown() { reset(); }

void TempDrives::reset() { dosResetDrives(); }

std::string TempDrives::map(char letter) {
    const std::string folder = folders_.make("drive");
    mapFolder(letter, folder);
    return folder;
}

void TempDrives::mapFolder(char letter, const std::string& hostFolder) {
    EXPECT_TRUE(dosMapDrive(letter, hostFolder)) << letter << " " << hostFolder;
}

void TempDrives::file(const std::string& path, size_t size) const {
    fs::create_directories(fs::path(c_ + "/" + path).parent_path());
    std::ofstream out(c_ + "/" + path);
    EXPECT_TRUE(out) << path;
    // These bytes are really written; sparseFile suits huge sizes.
    out << std::string(size, 'x');
}

bool TempDrives::sparseFile(const std::string& path, uint64_t size) const {
    fs::create_directories(fs::path(c_ + "/" + path).parent_path());
    const int fd = ::open((c_ + "/" + path).c_str(), O_CREAT | O_WRONLY | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    // Sets the length without writing data. The result is kept so that the descriptor is closed on
    // failure too.
    const bool sized = ::ftruncate(fd, static_cast<off_t>(size)) == 0;
    ::close(fd);
    return sized;
}

void TempDrives::folder(const std::string& path) const { fs::create_directories(c_ + "/" + path); }

void TempDrives::touch(const std::string& path, int year, int month, int day, int hour, int minute) const {
    const std::time_t when = localTime(year, month, day, hour, minute);
    // Access and modification time both get this whole second.
    struct timespec times[2] = {{when, 0}, {when, 0}};
    EXPECT_EQ(utimensat(AT_FDCWD, (c_ + "/" + path).c_str(), times, 0), 0) << path;
}

}  // namespace testsupport
