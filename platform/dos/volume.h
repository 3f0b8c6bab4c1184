// The volume interface: what a drive's backend (a host folder now, a FAT image later) offers to
// the DOS services. Paths arrive resolved: a list of upper-case 8.3 components from the root,
// with "." and ".." gone; the services have already checked drive, names and length.
#pragma once

#include <sys/stat.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/dos.h"
#include "platform/dos/names.h"
#include "platform/kernel/unique_fd.h"

namespace dos {

using DosPath = std::vector<std::string>;
using kernel::UniqueFd;

// An entry as the host sees it, reached from the volume's root one component at a time without
// following a symbolic link: its directory, open, and its host name there. Whoever works on it
// through `directory` (openat with O_NOFOLLOW, renameat) stays inside the volume even when the
// names on the way are swapped for links meanwhile.
struct HostEntry {
    enum class Kind { Missing, File, Directory, Special };
    UniqueFd directory;
    std::string directoryPath;  // the directory's host path
    std::string name;           // the entry's host name; empty for the volume's root itself
    Kind kind = Kind::Missing;
    struct stat st {};  // what the host says of an existing entry

    // The entry's host path.
    std::string path() const { return name.empty() ? directoryPath : directoryPath + "/" + name; }
    // Opens the entry (never through a symbolic link); -1 with errno set when it cannot.
    int open(int flags) const;
};

// What the directory search reports of one entry.
struct EntryInfo {
    uint8_t attributes = 0;
    uint64_t size = 0;
    uint16_t date = 0;
    uint16_t time = 0;
};

// The entries of one directory at the moment a search began, in DOS name order. A backend may
// read their details once for the whole search (as the host volume does) or as the search
// reaches them; an entry found gone when its details are read is skipped.
class DirectoryListing {
public:
    virtual ~DirectoryListing() = default;
    virtual size_t count() const = 0;
    virtual const Fcb& name(size_t index) const = 0;
    // The entry's details; false when it no longer exists.
    virtual bool info(size_t index, EntryInfo& out) = 0;
    // The details of the directory itself (for "." and ".."); false when it has vanished.
    virtual bool self(EntryInfo& out) = 0;
    // False when the entry is known to be no directory without its details being read.
    virtual bool mayBeDirectory(size_t index) const {
        (void)index;
        return true;
    }
    // The search wants directories only: the details of entries known to be none need not be read.
    virtual void limitToDirectories() {}
};

// One open file. The DOS file position lives in the handle; the file reads and writes at a given
// offset.
class OpenFile {
public:
    virtual ~OpenFile() = default;
    virtual int readAt(uint64_t offset, void* buffer, size_t count, size_t& done) = 0;
    // Writes as much as fits; a full disk gives a short count, not an error.
    virtual int writeAt(uint64_t offset, const void* buffer, size_t count, size_t& done) = 0;
    virtual int size(uint64_t& bytes) = 0;
    virtual int truncate(uint64_t bytes) = 0;
    virtual int getDateTime(uint16_t& date, uint16_t& time) = 0;
    virtual int setDateTime(uint16_t date, uint16_t time) = 0;
    // Called once before the file is destroyed. A date and time that were set stay, even when
    // data was written after they were set. 0, or the error of data that could not be stored.
    virtual int close() = 0;
    // Writes the file's data through to the disk (68h). A backend that cannot cannot promise it.
    virtual int commit() { return DOSERR_WRITE_FAULT; }
    // The identity of the file behind the handle (two handles on one file have the same), so
    // that buffers of handles on one file stay in step; false when the backend cannot tell.
    virtual bool identity(uint64_t& device, uint64_t& inode) {
        (void)device;
        (void)inode;
        return false;
    }
};

class Volume {
public:
    virtual ~Volume() = default;

    // 0 when `dir` is an existing directory, else 3.
    virtual int checkDirectory(const DosPath& dir) = 0;
    virtual int makeDirectory(const DosPath& dir) = 0;
    virtual int removeDirectory(const DosPath& dir) = 0;
    virtual int deleteFile(const DosPath& file) = 0;
    // Both paths are on this volume; `to` must not exist yet.
    virtual int rename(const DosPath& from, const DosPath& to) = 0;
    virtual int getAttributes(const DosPath& entry, uint8_t& attributes) = 0;
    virtual int setAttributes(const DosPath& entry, uint8_t attributes) = 0;
    virtual int create(const DosPath& file, uint8_t attributes, std::unique_ptr<OpenFile>& out) = 0;
    // `access` is DOS_ACCESS_READ, _WRITE or _READWRITE.
    virtual int open(const DosPath& file, uint8_t access, std::unique_ptr<OpenFile>& out) = 0;
    virtual int list(const DosPath& dir, std::unique_ptr<DirectoryListing>& out) = 0;
    // Opens the file as `open` does, only when `file` is its one name (no symbolic link, no other
    // hard link): 5 otherwise. A backend whose files have one name each opens it as `open`.
    virtual int openSoleName(const DosPath& file, uint8_t access, std::unique_ptr<OpenFile>& out) {
        return open(file, access, out);
    }
    // The longest run of subdirectory names below `dir`, each level counted as "\" and its name,
    // or more than `limit` when it passes that; a backend may count a name as long as it can be.
    // By default through the listings (tree_depth.cpp).
    virtual int treeDepth(const DosPath& dir, size_t limit, size_t& length);

    virtual int space(DosDiskSpace& space, uint32_t& allocationUnit) = 0;
    virtual DosDriveKind kind() = 0;
    // The label (OEM, upper case, at most 11 characters) when none is configured.
    virtual std::string defaultLabel() = 0;
    // The date and time the label entry carries.
    virtual EntryInfo rootInfo() = 0;
    // The host name of an existing entry (the last component of `entry`): 0, 2 or 3.
    virtual int entryHostName(const DosPath& entry, std::string& hostName) = 0;
    // The host side of an entry, or of the name a new entry would get in an existing directory.
    // A symbolic link that stands for a regular file inside the volume gives that file; any other
    // link gives 5. 3 when a directory on the way is missing.
    virtual int hostEntry(const DosPath& entry, HostEntry& out) = 0;
};

// The host-folder backend.
std::unique_ptr<Volume> makeHostVolume(const std::string& hostRoot);

}  // namespace dos
