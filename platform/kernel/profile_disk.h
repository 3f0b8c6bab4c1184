// The host side of profile files: reading a file with its identity, following symbolic links to
// the file they name, and replacing a file atomically and durably.
#pragma once

#include <sys/types.h>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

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

// The stamp of the file at `path` (following links); nothing when it cannot be examined for a
// reason other than its absence.
std::optional<FileStamp> stampOf(const std::string& path);

// Reads a regular file whole. A missing file (or missing folder) is Missing; anything that is not
// a regular file, or cannot be read, is Failed.
FileRead readWholeFile(const std::string& path);

// The path of the file a chain of symbolic links ends at (the path itself when it is no link; the
// final name need not exist). Nothing for a loop or an unreadable link.
std::optional<std::string> resolveLinks(const std::string& path);

// Creates the folder and its missing parents (mode 0700, as for a user's configuration folder).
bool makeFolders(const std::string& folder);

// Replaces the file at `path` (no link) by `bytes`: a temporary file in the same folder is
// written, flushed to disk, given the old file's permissions and renamed over it, then the folder
// is flushed. On any failure before the rename the old file is untouched, the temporary file is
// removed and the result is false.
bool replaceFile(const std::string& path, std::string_view bytes);

}  // namespace profile
