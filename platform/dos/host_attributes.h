// DOS attributes of host files: read-only is the owner's missing write permission; archive,
// hidden and system live in the extended attribute user.DOSATTRIB (hex text such as "0x21")
// where the file system keeps extended attributes. Without one, archive is on for files and a
// host dot-file is hidden.
#pragma once

#include <sys/stat.h>

#include <cstdint>
#include <optional>
#include <string>

namespace dos {

// The attributes stored in user.DOSATTRIB of the open entry `fd`, or nothing when it has none
// or the file system keeps none.
std::optional<uint8_t> storedAttributes(int fd);

// Reads user.DOSATTRIB of the entries of one open directory by their names, without opening
// them: from its first read until it ends, the process's working directory is that directory,
// so the kernel resolves each name as one component and never follows a symbolic link, however
// the paths above the directory change meanwhile. Where the working directory cannot be moved,
// each entry is opened (never through a link) and read.
class StoredAttributeReader {
public:
    explicit StoredAttributeReader(int dirFd) : dirFd_(dirFd) {}
    ~StoredAttributeReader();
    StoredAttributeReader(const StoredAttributeReader&) = delete;
    StoredAttributeReader& operator=(const StoredAttributeReader&) = delete;

    // The attributes stored for the entry `name` of the directory, as storedAttributes.
    std::optional<uint8_t> read(const std::string& name) const;

private:
    int dirFd_;
    mutable int savedDirectory_ = -1;
    mutable bool entered_ = false;
    mutable bool inside_ = false;
};

// The attribute byte of a regular file or directory from what its extended attribute holds,
// its status and its name.
uint8_t hostAttributes(std::optional<uint8_t> stored, const struct stat& st, const std::string& hostName);

// Sets read-only, hidden, system and archive on the open regular file or directory `fd`. 0, or 5
// when a bit that only the extended attribute can keep is to be set and the file system keeps
// none. Clearing such a bit, and the archive bit, cannot fail that way.
int setHostAttributes(int fd, const std::string& hostName, uint8_t attributes);

// Test hook: behave as on a file system without extended attributes.
void simulateMissingExtendedAttributes(bool missing);

// After data was written: sets the archive bit when the entry keeps its attributes stored.
void markArchived(int fd);

}  // namespace dos
