// The host side of profile files, all of it through a place: the file's folder, open, and the
// file's name in it. Reading, stamping, replacing, locking and the removal of leftover temporary
// files work on that folder descriptor and never follow a symbolic link at the name, so a name
// swapped for a link between two steps cannot lead a write anywhere else.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/kernel/profile_paths.h"

namespace profile {

// What identifies one state of a file on disk: a cached copy is valid while the stamp is equal.
struct FileStamp {
    bool exists = false;
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    int64_t modifiedNs = 0;
    friend bool operator==(const FileStamp&, const FileStamp&) = default;
};

enum class ReadStatus { Read, Missing, Failed };

struct FileRead {
    ReadStatus status = ReadStatus::Failed;
    FileStamp stamp;
    std::string bytes;
};

// The folder part of a host path ("." for a bare name).
std::string folderOf(const std::string& path);

// The place of a host file: a chain of symbolic links at `path` is followed to the file it ends
// at (which need not exist), whose folder is opened; with FolderPolicy::Create the folder and its
// missing parents are made first (mode 0700, as for a user's configuration folder). Nothing for a
// link loop, an unreadable link or a folder that cannot be opened.
enum class FolderPolicy { MustExist, Create };
std::optional<Place> hostPlace(const std::string& path, FolderPolicy folders);

// The stamp of the file; nothing when it cannot be examined for a reason other than its absence,
// or when the name is no regular file (a symbolic link included).
std::optional<FileStamp> stampOf(const Place& place);

// Reads the regular file whole. A missing file is Missing; anything that is not a regular file
// (a symbolic link included), or cannot be read, is Failed.
FileRead readWholeFile(const Place& place);

// Replaces the file by `bytes`: a temporary file created in the same folder is written, flushed
// to disk, given the old file's permissions and renamed over the name, then the folder is
// flushed. On any failure before the rename the old file is untouched, the temporary file is
// removed and the result is false.
bool replaceFile(const Place& place, std::string_view bytes);

// The lock that makes each read-modify-write of a profile file whole against other processes: an
// advisory lock (flock) on the file's folder, or, where the file system cannot lock a folder, on
// a lock file beside the file (".NAME.lock", left in place). Readers take none: they see the old
// file or the new one, never a mix.
class FolderLock {
public:
    // Waits at most `patience` for the lock.
    FolderLock(const Place& place, std::chrono::milliseconds patience);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();
    bool held() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};

// Removes the temporary files of the file's own pattern (".NAME.tmpPID.N") that a writer left
// behind when it died: those whose process no longer exists. Call it holding the lock.
void removeLeftovers(const Place& place);

}  // namespace profile
