// Attribute bytes of host entries.
#include "platform/dos/host_attributes.h"

#include <fcntl.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "platform/dos.h"

namespace dos {
namespace {

constexpr const char* kAttributeName = "user.DOSATTRIB";
constexpr uint8_t kStoredBits = FA_RDONLY | FA_HIDDEN | FA_SYSTEM | FA_ARCH;

bool simulatedMissing = false;

bool isDotFile(const std::string& hostName) { return !hostName.empty() && hostName[0] == '.'; }

int store(int fd, uint8_t value) {
    if (simulatedMissing) return ENOTSUP;
    char text[8];
    const int length = std::snprintf(text, sizeof text, "0x%x", value);
    return ::fsetxattr(fd, kAttributeName, text, static_cast<size_t>(length), 0) == 0 ? 0 : errno;
}

}  // namespace

void simulateMissingExtendedAttributes(bool missing) { simulatedMissing = missing; }

namespace {

std::optional<uint8_t> parseStored(char* text, ssize_t length) {
    if (length < 3) return std::nullopt;
    text[length] = '\0';
    if (text[0] != '0' || (text[1] != 'x' && text[1] != 'X')) return std::nullopt;
    char* end = nullptr;
    const unsigned long value = std::strtoul(text + 2, &end, 16);
    if (end == text + 2) return std::nullopt;
    return static_cast<uint8_t>(value & 0xFF);
}

}  // namespace

std::optional<uint8_t> storedAttributes(int fd) {
    if (fd < 0 || simulatedMissing) return std::nullopt;
    char text[64];
    return parseStored(text, ::fgetxattr(fd, kAttributeName, text, sizeof text - 1));
}

StoredAttributeReader::~StoredAttributeReader() {
    // The old working directory is held open, so going back fails only on a host that refuses
    // fchdir; nothing better could be done then.
    if (inside_) (void)::fchdir(savedDirectory_);
    if (savedDirectory_ >= 0) ::close(savedDirectory_);
}

std::optional<uint8_t> StoredAttributeReader::read(const std::string& name) const {
    if (simulatedMissing || name.empty() || name.find('/') != std::string::npos) return std::nullopt;
    if (!entered_) {
        entered_ = true;
        savedDirectory_ = ::open(".", O_PATH | O_DIRECTORY | O_CLOEXEC);
        inside_ = savedDirectory_ >= 0 && ::fchdir(dirFd_) == 0;
    }
    if (inside_) {
        // lgetxattr does not follow the last component, and there is no other one.
        char text[64];
        return parseStored(text, ::lgetxattr(name.c_str(), kAttributeName, text, sizeof text - 1));
    }
    const int fd = ::openat(dirFd_, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    const std::optional<uint8_t> stored = storedAttributes(fd);
    if (fd >= 0) ::close(fd);
    return stored;
}

uint8_t hostAttributes(std::optional<uint8_t> stored, const struct stat& st, const std::string& hostName) {
    const bool directory = S_ISDIR(st.st_mode);
    uint8_t attributes = directory ? FA_DIREC : 0;
    if (stored) {
        attributes |= *stored & (FA_HIDDEN | FA_SYSTEM | FA_ARCH);
    } else {
        if (!directory) attributes |= FA_ARCH;
        if (isDotFile(hostName)) attributes |= FA_HIDDEN;
    }
    if (!(st.st_mode & S_IWUSR)) attributes |= FA_RDONLY;
    return attributes;
}

int setHostAttributes(int fd, const std::string& hostName, uint8_t attributes) {
    struct stat st {};
    if (::fstat(fd, &st) != 0) return DOSERR_ACCESS_DENIED;
    const bool directory = S_ISDIR(st.st_mode);
    const bool readOnly = attributes & FA_RDONLY;
    const mode_t writable = st.st_mode | S_IWUSR;
    const mode_t finalMode = readOnly ? st.st_mode & ~mode_t(S_IWUSR | S_IWGRP | S_IWOTH) : writable;

    const uint8_t value = static_cast<uint8_t>((attributes & kStoredBits) | (directory ? FA_DIREC : 0));
    // Attributes stored as they are asked for, on a file whose permissions already fit them,
    // need no write: setting what is there changes nothing on the host.
    const std::optional<uint8_t> before = storedAttributes(fd);
    if (before == value && finalMode == st.st_mode) return 0;
    // Setting an extended attribute needs write permission: lift read-only for the moment.
    if (!(st.st_mode & S_IWUSR) && ::fchmod(fd, writable & 07777) != 0) return DOSERR_ACCESS_DENIED;
    const int stored = before == value ? 0 : store(fd, value);
    // Without extended attributes only the defaults can be shown: clearing a bit is harmless,
    // setting hidden (on a name that is not a dot-file) or system cannot be kept.
    const bool unsupported = stored == ENOTSUP || stored == EOPNOTSUPP;
    const bool representable = !(attributes & FA_SYSTEM) && (!(attributes & FA_HIDDEN) || isDotFile(hostName));
    const bool done = stored == 0 || (unsupported && representable);
    const mode_t mode = done ? finalMode : st.st_mode;
    // The permissions are written when they change, or were lifted for the moment above.
    if ((mode != st.st_mode || !(st.st_mode & S_IWUSR)) && ::fchmod(fd, mode & 07777) != 0) return DOSERR_ACCESS_DENIED;
    return done ? 0 : DOSERR_ACCESS_DENIED;
}

void markArchived(int fd) {
    const std::optional<uint8_t> stored = storedAttributes(fd);
    if (stored && !(*stored & FA_ARCH)) store(fd, static_cast<uint8_t>(*stored | FA_ARCH));
}

}  // namespace dos
