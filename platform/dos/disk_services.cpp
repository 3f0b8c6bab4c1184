// DOS services on drives and directory entries: disks, free space, IOCTL, directories,
// delete, rename and attributes.
#include <algorithm>
#include <cctype>
#include <cstring>

#include "platform/dos.h"
#include "platform/dos/disk_testing.h"
#include "platform/dos/drives.h"
#include "platform/dos/path.h"

using namespace dos;

namespace {

// DOS reports free space in 512-byte sectors and at most 65535 clusters; clusters grow from the
// host's block size up to 64 sectors (32 KiB), as DOS did for disks up to 2 GiB.
constexpr uint32_t kSectorSize = 512;
// 64 sectors of 512 bytes make the largest cluster reported, 32768 bytes.
constexpr uint32_t kMaxSectorsPerCluster = 64;
// The cluster counts are returned in 16-bit fields, so a larger number would wrap around.
constexpr uint64_t kMaxClusters = 0xFFFF;

// Allocation units that tests set in place of the volumes' own, by drive; 0 for none.
uint32_t allocationUnits[kDriveCount] = {};

// The volume's space and allocation unit, with the unit a test set for the drive.
int volumeSpace(int index, DosDiskSpace& space, uint32_t& unit) {
    // The index must belong to a mapped drive, because driveAt is dereferenced unchecked; callers
    // get it from driveIndexOfNumber. On an error the test's unit is not applied.
    if (const int error = driveAt(index)->volume->space(space, unit)) return error;
    if (allocationUnits[index] != 0) unit = allocationUnits[index];
    return 0;
}

// Compares whole components, not characters: A is a prefix of A\B but not of AB. A path is a
// prefix of itself, and the empty path (the root) is a prefix of every path.
bool startsWith(const DosPath& path, const DosPath& prefix) {
    return prefix.size() <= path.size() && std::equal(prefix.begin(), prefix.end(), path.begin());
}

}  // namespace

// An unmapped drive leaves the current one unchanged, and the caller is not told here. The result
// is the number of the highest mapped drive, counted from A = 1, but at least 5: with only C
// mapped it is 5, with H mapped it is 8.
int dosSelectDisk(int drive) {
    selectDrive(drive);
    int last = 5;
    for (int i = 0; i < kDriveCount; ++i)
        if (driveAt(i)) last = std::max(last, i + 1);
    return last;
}

int dosGetCurrentDisk() { return currentDrive(); }

namespace dos::testing {

// Characters other than letters are ignored, which also keeps the index inside the table.
void setAllocationUnit(char letter, uint32_t bytes) {
    const int c = std::tolower(static_cast<unsigned char>(letter));
    if (c >= 'a' && c <= 'z') allocationUnits[c - 'a'] = bytes;
}

}  // namespace dos::testing

int dosGetDiskSpace(int drive, DosDiskSpace& space) {
    const int index = driveIndexOfNumber(drive);
    if (index < 0) return DOSERR_INVALID_DRIVE;
    uint32_t unit = 0;
    if (const int error = volumeSpace(index, space, unit)) return error;
    space.clusterBytes = unit;
    return 0;
}

// Fits the volume into 16-bit cluster counts by doubling the cluster size, first up to the
// allocation unit and then until the count fits. For 1 GiB with a 4096-byte unit, the first loop
// stops at 8 sectors. The second goes on to 64, because 32 sectors would still give 65536
// clusters, one too many; the result is 32768 clusters of 32 KiB.
int dosGetDiskFree(int drive, DosDiskFree& info) {
    const int index = driveIndexOfNumber(drive);
    if (index < 0) return DOSERR_INVALID_DRIVE;
    DosDiskSpace space{};
    uint32_t unit = 0;
    if (const int error = volumeSpace(index, space, unit)) return error;
    uint32_t sectors = 1;
    while (sectors < kMaxSectorsPerCluster && sectors * kSectorSize < unit) sectors *= 2;
    while (sectors < kMaxSectorsPerCluster && space.totalBytes / (sectors * kSectorSize) > kMaxClusters) sectors *= 2;
    const uint64_t cluster = uint64_t(sectors) * kSectorSize;
    // At 64 sectors the clusters cannot grow further, so the count is capped instead: a 4 GiB
    // volume has 131072 such clusters and is reported as 65535, just under 2 GiB.
    const uint64_t total = std::min(space.totalBytes / cluster, kMaxClusters);
    // Free space is limited by the capped total, so a program that subtracts the two never gets a
    // negative used size.
    const uint64_t free = std::min(space.freeBytes / cluster, total);
    info.sectorsPerCluster = static_cast<uint16_t>(sectors);
    info.bytesPerSector = static_cast<uint16_t>(kSectorSize);
    info.totalClusters = static_cast<uint16_t>(total);
    info.availableClusters = static_cast<uint16_t>(free);
    return 0;
}

int dosMakeDirectory(const char* path) {
    ResolvedPath resolved;
    const int error = resolvePath(path, PathRole::NewDirectory, resolved);
    // kBadLastName is resolvePath's own marker for a last component that cannot be a name, not a
    // code for the program. Each service turns it into the DOS error that suits it: path not found
    // here, file not found in dosDelete.
    if (error) return error == kBadLastName ? DOSERR_PATH_NOT_FOUND : error;
    return resolved.volume->makeDirectory(resolved.components);
}

int dosRemoveDirectory(const char* path) {
    ResolvedPath resolved;
    if (const int error = resolvePath(path, PathRole::Directory, resolved)) return error;
    // No components means the root, which cannot be removed.
    if (resolved.components.empty()) return DOSERR_ACCESS_DENIED;
    if (resolved.components == driveAt(resolved.drive)->current) return DOSERR_CURRENT_DIRECTORY;
    return resolved.volume->removeDirectory(resolved.components);
}

int dosChangeDirectory(const char* path) {
    ResolvedPath resolved;
    if (const int error = resolvePath(path, PathRole::Directory, resolved)) return error;
    // The directory is checked before the assignment, so a failed change leaves the drive's old
    // current directory in place. Only the drive named in the path is affected; the current drive
    // stays the same.
    if (const int error = resolved.volume->checkDirectory(resolved.components)) return error;
    driveAt(resolved.drive)->current = std::move(resolved.components);
    return 0;
}

int dosGetCurrentDirectory(int drive, char* buffer) {
    const int index = driveIndexOfNumber(drive);
    if (index < 0) return DOSERR_INVALID_DRIVE;
    // The path fits: every directory that becomes current is at most 64 characters long.
    const std::string text = pathText(driveAt(index)->current).substr(1);
    // The caller's buffer must hold 64 bytes whatever the path's length, since the last byte is
    // written even for a short path. The root gives an empty string, because the leading separator
    // was dropped above.
    std::memcpy(buffer, text.c_str(), std::min<size_t>(text.size() + 1, 64));
    buffer[63] = '\0';
    return 0;
}

int dosDelete(const char* path) {
    ResolvedPath resolved;
    const int error = resolvePath(path, PathRole::Entry, resolved);
    if (error) return error == kBadLastName ? DOSERR_FILE_NOT_FOUND : error;
    return resolved.volume->deleteFile(resolved.components);
}

// Both paths are resolved before anything is decided, and the order of the checks sets which error
// wins: an unreachable path first, then different drives, then a bad last name. A bad name is
// therefore held back until the drives have been compared.
int dosRename(const char* oldPath, const char* newPath) {
    ResolvedPath from;
    const int fromError = resolvePath(oldPath, PathRole::Entry, from);
    if (fromError && fromError != kBadLastName) return fromError;
    ResolvedPath to;
    const int toError = resolvePath(newPath, PathRole::Entry, to);
    if (toError && toError != kBadLastName) return toError;
    if (from.drive != to.drive) return DOSERR_NOT_SAME_DEVICE;
    // A malformed old name cannot belong to an existing file, so it counts as not found, while a
    // malformed new name is refused as access denied.
    if (fromError == kBadLastName) return DOSERR_FILE_NOT_FOUND;
    if (toError == kBadLastName) return DOSERR_ACCESS_DENIED;
    // The drive's current directory must stay where it is.
    if (!from.components.empty() && startsWith(driveAt(from.drive)->current, from.components))
        return DOSERR_CURRENT_DIRECTORY;
    // A directory cannot move into itself.
    if (startsWith(to.components, from.components)) return DOSERR_ACCESS_DENIED;
    // The root never gets here as the source: its empty path is a prefix of every target, so the
    // check above refuses it. The same check refuses a target equal to the source.
    return from.volume->rename(from.components, to.components);
}

int dosGetAttributes(const char* path, uint8_t& attributes) {
    ResolvedPath resolved;
    const int error = resolvePath(path, PathRole::Entry, resolved);
    if (error) return error == kBadLastName ? DOSERR_FILE_NOT_FOUND : error;
    return resolved.volume->getAttributes(resolved.components, attributes);
}

int dosSetAttributes(const char* path, uint8_t attributes) {
    ResolvedPath resolved;
    const int error = resolvePath(path, PathRole::Entry, resolved);
    if (error) return error == kBadLastName ? DOSERR_FILE_NOT_FOUND : error;
    // The label bit marks a volume label and cannot be given to a file or directory. The path is
    // resolved first, so a bad path reports its own error even when this bit is set.
    if (attributes & FA_LABEL) return DOSERR_ACCESS_DENIED;
    return resolved.volume->setAttributes(resolved.components, attributes);
}

DosDriveKind dosDriveKind(char letter) {
    const int c = std::tolower(static_cast<unsigned char>(letter));
    if (c < 'a' || c > 'z') return DOS_DRIVE_NONE;
    Drive* drive = driveAt(c - 'a');
    if (!drive) return DOS_DRIVE_NONE;
    // A and B are the floppy drives whatever folder they show.
    return c <= 'b' ? DOS_DRIVE_FLOPPY : drive->volume->kind();
}

// Bit 0 stands for A, bit 1 for B and so on: with A and C mapped the mask is 5.
uint32_t dosMappedDrives() {
    uint32_t mask = 0;
    for (int i = 0; i < kDriveCount; ++i)
        if (driveAt(i)) mask |= 1u << i;
    return mask;
}

int dosIoctlRemovable(int drive, uint16_t& answer) {
    const int index = driveIndexOfNumber(drive);
    if (index < 0) return DOSERR_INVALID_DRIVE;
    // DOS answers 0 for a removable drive and 1 for a fixed one. Only A and B count as removable
    // here, so network and RAM drives answer 1.
    answer = dosDriveKind(static_cast<char>('a' + index)) == DOS_DRIVE_FLOPPY ? 0 : 1;
    return 0;
}

int dosIoctlRemote(int drive, uint16_t& attributes) {
    const int index = driveIndexOfNumber(drive);
    if (index < 0) return DOSERR_INVALID_DRIVE;
    switch (dosDriveKind(static_cast<char>('a' + index))) {
    case DOS_DRIVE_REMOTE: attributes = DOS_DEVATTR_REMOTE; break;
    case DOS_DRIVE_SUBST: attributes = DOS_DEVATTR_SUBST; break;
    // A RAM drive answers the removable query but knows no generic IOCTL.
    case DOS_DRIVE_RAM: attributes = DOS_DEVATTR_REMOVABLE_QUERY; break;
    // Fixed disks and the floppy letters A and B end here and report both abilities.
    default: attributes = DOS_DEVATTR_REMOVABLE_QUERY | DOS_DEVATTR_GENERIC_IOCTL; break;
    }
    return 0;
}
