// Drive kinds from host file system types.
#include "platform/dos/drive_kind.h"

#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/sysmacros.h>

#include <fstream>
#include <sstream>

namespace dos {

// Names are compared whole and case-sensitively. An unlisted type, and also the empty string that
// fileSystemTypeOf returns when it finds nothing, counts as a fixed disk.
DosDriveKind driveKindForFileSystem(std::string_view type) {
    static constexpr std::string_view kRemote[] = {
        "nfs",       "nfs4",         "cifs",           "smb3",           "smbfs",  "9p",    "afs",        "ceph",
        "coda",      "ncpfs",        "davfs",          "glusterfs",      "lustre", "sshfs", "fuse.sshfs", "fuse.rclone",
        "fuse.s3fs", "fuse.gcsfuse", "fuse.glusterfs", "fuse.curlftpfs",
    };
    static constexpr std::string_view kMemory[] = {"tmpfs", "ramfs"};
    for (std::string_view remote : kRemote)
        if (type == remote) return DOS_DRIVE_REMOTE;
    for (std::string_view memory : kMemory)
        if (type == memory) return DOS_DRIVE_RAM;
    return DOS_DRIVE_FIXED;
}

namespace {

// Finds the type by the device number, written in decimal as the table writes it, such as "8:1".
// The result is empty when the table cannot be opened or has no line for the device.
std::string typeFromMountTable(dev_t device) {
    std::ifstream table("/proc/self/mountinfo");
    const std::string wanted = std::to_string(major(device)) + ":" + std::to_string(minor(device));
    std::string line;
    std::string found;
    // Fields: id, parent id, major:minor, root, mount point, options, optional fields, "-",
    // type, source, super options. The last mount of a device wins, as it covers the others.
    while (std::getline(table, line)) {
        std::istringstream fields(line);
        std::string id, parent, numbers;
        fields >> id >> parent >> numbers;
        if (numbers != wanted) continue;
        // The number of optional fields varies from line to line, so the type is found after the
        // lone dash and not by counting. The table writes spaces inside paths as \040, so a folder
        // name cannot imitate the separator. From "40 28 0:45 / /mnt rw shared:7 - nfs4 host:/x
        // rw" the type read is nfs4.
        const size_t separator = line.find(" - ");
        if (separator == std::string::npos) continue;
        std::istringstream rest(line.substr(separator + 3));
        rest >> found;
    }
    return found;
}

// The names returned must be spelled as in the lists of driveKindForFileSystem; a number added
// here with an unlisted name would still give a fixed disk.
std::string typeFromMagic(int fd) {
    struct statfs info {};
    if (::fstatfs(fd, &info) != 0) return "";
    switch (static_cast<unsigned long>(info.f_type)) {
    case 0x6969: return "nfs";
    case 0xFF534D42: return "cifs";
    case 0xFE534D42: return "smb3";
    case 0x517B: return "smbfs";
    case 0x01021997: return "9p";
    case 0x5346414F: return "afs";
    case 0x00C36400: return "ceph";
    case 0x01021994: return "tmpfs";
    case 0x858458F6: return "ramfs";
    default: return "";
    }
}

}  // namespace

std::string fileSystemTypeOf(int fd) {
    struct stat st {};
    if (::fstat(fd, &st) != 0) return "";
    // The mount table is asked first because it tells FUSE file systems apart, such as fuse.sshfs,
    // while they all share one magic number.
    std::string type = typeFromMountTable(st.st_dev);
    return type.empty() ? typeFromMagic(fd) : type;
}

}  // namespace dos
