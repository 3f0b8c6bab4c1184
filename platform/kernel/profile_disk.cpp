// Host file access for profiles: whole-file reads with a stamp, link resolution, folder creation
// and the atomic, durable replacement of a file (temporary file, fsync, rename, fsync of the folder).
#include "platform/kernel/profile_disk.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>

#include "platform/kernel/profile_testing.h"

namespace profile {
namespace {

testing::WriteFault pendingFault = testing::WriteFault::None;

// Takes the pending fault if it is the step about to run.
bool faultAt(testing::WriteFault step) {
    if (pendingFault != step) return false;
    pendingFault = testing::WriteFault::None;
    return true;
}

FileStamp stampFrom(const struct stat& st) {
    FileStamp s;
    s.exists = true;
    s.device = st.st_dev;
    s.inode = st.st_ino;
    s.size = st.st_size;
    s.modifiedNs = static_cast<int64_t>(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec;
    return s;
}

bool isAbsence(int error) { return error == ENOENT || error == ENOTDIR; }

std::string baseOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

// A temporary file beside the target that is removed unless it was renamed into place.
class TemporaryFile {
public:
    explicit TemporaryFile(const std::string& target) {
        const std::string stem = folderOf(target) + "/." + baseOf(target) + ".tmp" + std::to_string(::getpid()) + ".";
        for (int attempt = 0; attempt < 100 && fd_ < 0; ++attempt) {
            path_ = stem + std::to_string(counter_++);
            fd_ = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (fd_ < 0 && errno != EEXIST) break;
        }
        if (fd_ < 0) path_.clear();
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    ~TemporaryFile() {
        if (fd_ >= 0) ::close(fd_);
        if (!path_.empty()) ::unlink(path_.c_str());
    }

    int fd() const { return fd_; }
    const std::string& path() const { return path_; }
    bool close() {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }
    // The file now has another name; nothing is left to remove.
    void release() { path_.clear(); }

private:
    static inline unsigned counter_ = 0;
    int fd_ = -1;
    std::string path_;
};

// Flushes the folder so that the rename itself survives a power loss. File systems that cannot
// flush a folder report EINVAL, which is no failure of ours.
bool syncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool ok = ::fsync(fd) == 0 || errno == EINVAL;
    ::close(fd);
    return ok;
}

}  // namespace

std::string folderOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

std::optional<FileStamp> stampOf(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0) return stampFrom(st);
    if (isAbsence(errno)) return FileStamp{};
    return std::nullopt;
}

FileRead readWholeFile(const std::string& path) {
    FileRead result;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        result.status = isAbsence(errno) ? ReadStatus::Missing : ReadStatus::Failed;
        return result;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return result;
    }
    result.bytes.reserve(static_cast<size_t>(st.st_size));
    char chunk[65536];
    for (;;) {
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            ::close(fd);
            result.bytes.clear();
            return result;
        }
        result.bytes.append(chunk, static_cast<size_t>(n));
    }
    // The stamp after reading: a change that raced with the read then shows at the next look.
    if (::fstat(fd, &st) == 0) result.stamp = stampFrom(st);
    ::close(fd);
    result.status = ReadStatus::Read;
    return result;
}

std::optional<std::string> resolveLinks(const std::string& path) {
    std::string current = path;
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st {};
        if (::lstat(current.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return current;
        std::string target(static_cast<size_t>(st.st_size > 0 ? st.st_size : 4096) + 1, '\0');
        const ssize_t n = ::readlink(current.c_str(), target.data(), target.size());
        if (n < 0 || static_cast<size_t>(n) >= target.size()) return std::nullopt;
        target.resize(static_cast<size_t>(n));
        current = target.starts_with('/') ? target : folderOf(current) + "/" + target;
    }
    return std::nullopt;
}

bool makeFolders(const std::string& folder) {
    struct stat st {};
    if (::stat(folder.c_str(), &st) == 0) return S_ISDIR(st.st_mode);
    for (size_t pos = folder.find('/', 1);; pos = folder.find('/', pos + 1)) {
        const std::string prefix = folder.substr(0, pos);
        if (!prefix.empty() && ::mkdir(prefix.c_str(), 0700) != 0 && errno != EEXIST) return false;
        if (pos == std::string::npos) break;
    }
    return ::stat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool replaceFile(const std::string& path, std::string_view bytes) {
    struct stat old {};
    const bool hadOld = ::stat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode);

    if (faultAt(testing::WriteFault::CreateTemporary)) return false;
    TemporaryFile temp(path);
    if (temp.fd() < 0) return false;

    if (hadOld) {
        if (::fchmod(temp.fd(), old.st_mode & 07777) != 0) return false;
        // Only a privileged writer can give the file back to another owner; others keep their own.
        if (old.st_uid != ::geteuid() || old.st_gid != ::getegid()) {
            [[maybe_unused]] const int ignored = ::fchown(temp.fd(), old.st_uid, old.st_gid);
        }
    }

    if (faultAt(testing::WriteFault::WriteData)) {
        if (!writeAll(temp.fd(), bytes.substr(0, bytes.size() / 2))) return false;
        errno = ENOSPC;
        return false;
    }
    if (!writeAll(temp.fd(), bytes)) return false;
    if (faultAt(testing::WriteFault::SyncData) || ::fsync(temp.fd()) != 0) return false;
    if (!temp.close()) return false;
    if (faultAt(testing::WriteFault::BeforeRename)) return false;

    if (::rename(temp.path().c_str(), path.c_str()) != 0) return false;
    temp.release();
    return syncFolder(folderOf(path));
}

namespace testing {
void failNextWrite(WriteFault step) { pendingFault = step; }
}  // namespace testing

}  // namespace profile
