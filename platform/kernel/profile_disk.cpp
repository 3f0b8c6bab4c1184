// Host file access for profiles through a place (a folder descriptor and a name): whole-file
// reads with a stamp, the atomic and durable replacement of a file (temporary file in the folder,
// fsync, renameat, fsync of the folder), the writers' lock and the removal of what dead writers
// left behind.
#include "platform/kernel/profile_disk.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>
#include <vector>

#include "platform/kernel/profile_testing.h"

namespace profile {
namespace {

testing::WriteFault pendingFault = testing::WriteFault::None;
bool folderLocksRefused = false;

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

// The prefix of the temporary files of a profile file: ".NAME.tmp", then the writer's process id,
// a dot and a counter.
std::string temporaryPrefix(const std::string& name) { return "." + name + ".tmp"; }

// A temporary file in the place's folder that is removed unless it was renamed into place.
class TemporaryFile {
public:
    explicit TemporaryFile(const Place& place) : folder_(place.folder.get()) {
        const std::string stem = temporaryPrefix(place.name) + std::to_string(::getpid()) + ".";
        for (int attempt = 0; attempt < 100 && fd_ < 0; ++attempt) {
            name_ = stem + std::to_string(counter_++);
            fd_ = ::openat(folder_, name_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
            if (fd_ < 0 && errno != EEXIST) break;
        }
        if (fd_ < 0) name_.clear();
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    ~TemporaryFile() {
        if (fd_ >= 0) ::close(fd_);
        if (!name_.empty()) ::unlinkat(folder_, name_.c_str(), 0);
    }

    int fd() const { return fd_; }
    const std::string& name() const { return name_; }
    bool close() {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }
    // The file now has another name; nothing is left to remove.
    void release() { name_.clear(); }

private:
    static inline unsigned counter_ = 0;
    int folder_;
    int fd_ = -1;
    std::string name_;
};

// The path of the file a chain of symbolic links ends at (the path itself when it is no link; the
// final name need not exist). Nothing for a loop or an unreadable link.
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

// Takes an exclusive flock on `fd` within the deadline: 0, EWOULDBLOCK when the deadline passed,
// or the error of a file system that cannot lock it. Waiters poll, so none waits beyond its
// deadline; the pause stays short, so a waiter finds the gap between two writes of a busy writer.
int lockWithin(int fd, std::chrono::steady_clock::time_point deadline) {
    for (;;) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return 0;
        if (errno == EINTR) continue;
        if (errno != EWOULDBLOCK) return errno;
        if (std::chrono::steady_clock::now() >= deadline) return EWOULDBLOCK;
        const timespec pause{0, 200'000};
        ::nanosleep(&pause, nullptr);
    }
}

// The process id in a temporary file's name after its prefix ("1234.5"), or 0.
pid_t writerOf(std::string_view rest) {
    pid_t pid = 0;
    size_t digits = 0;
    while (digits < rest.size() && rest[digits] >= '0' && rest[digits] <= '9' && digits < 9)
        pid = pid * 10 + (rest[digits++] - '0');
    if (digits == 0 || digits >= rest.size() || rest[digits] != '.') return 0;
    for (size_t i = digits + 1; i < rest.size(); ++i)
        if (rest[i] < '0' || rest[i] > '9') return 0;
    return digits + 1 < rest.size() ? pid : 0;
}

}  // namespace

std::string folderOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

std::optional<Place> hostPlace(const std::string& path, FolderPolicy folders) {
    const std::optional<std::string> target = resolveLinks(path);
    if (!target) return std::nullopt;
    const std::string folder = folderOf(*target);
    if (folders == FolderPolicy::Create && !makeFolders(folder)) return std::nullopt;
    Place place;
    place.name = baseOf(*target);
    if (place.name.empty() || place.name == "." || place.name == "..") return std::nullopt;
    place.folder.reset(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!place.folder) return std::nullopt;
    place.hostPath = (folder == "/" ? "" : folder) + "/" + place.name;
    return place;
}

std::optional<FileStamp> stampOf(const Place& place) {
    struct stat st {};
    if (::fstatat(place.folder.get(), place.name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0) {
        if (!S_ISREG(st.st_mode)) return std::nullopt;
        return stampFrom(st);
    }
    if (errno == ENOENT) return FileStamp{};
    return std::nullopt;
}

FileRead readWholeFile(const Place& place) {
    FileRead result;
    const int fd = ::openat(place.folder.get(), place.name.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW);
    if (fd < 0) {
        result.status = errno == ENOENT ? ReadStatus::Missing : ReadStatus::Failed;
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

bool replaceFile(const Place& place, std::string_view bytes) {
    const int folder = place.folder.get();
    struct stat old {};
    const bool hadOld = ::fstatat(folder, place.name.c_str(), &old, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(old.st_mode);

    if (faultAt(testing::WriteFault::CreateTemporary)) return false;
    TemporaryFile temp(place);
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

    // The rename replaces whatever bears the name now, a symbolic link too, and never follows it.
    if (::renameat(folder, temp.name().c_str(), folder, place.name.c_str()) != 0) return false;
    temp.release();
    // Flushes the folder so that the rename itself survives a power loss. File systems that cannot
    // flush a folder report EINVAL, which is no failure of ours.
    return ::fsync(folder) == 0 || errno == EINVAL;
}

FolderLock::FolderLock(const Place& place, std::chrono::milliseconds patience) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    // A descriptor of our own: the lock belongs to it, and two writers of one process exclude
    // each other as two processes do.
    int fd = ::openat(place.folder.get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    int error = folderLocksRefused ? EOPNOTSUPP : lockWithin(fd, deadline);
    if (error != 0 && error != EWOULDBLOCK) {
        // A file system that locks no folder (NFS takes flock for a write lock): a lock file.
        ::close(fd);
        const std::string lockName = "." + place.name + ".lock";
        fd = ::openat(place.folder.get(), lockName.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd < 0) return;
        error = lockWithin(fd, deadline);
    }
    if (error != 0) {
        ::close(fd);
        return;
    }
    fd_ = fd;
}

FolderLock::~FolderLock() {
    if (fd_ >= 0) ::close(fd_);  // closing the descriptor releases the lock
}

void removeLeftovers(const Place& place) {
    const int fd = ::openat(place.folder.get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    DIR* dir = ::fdopendir(fd);
    if (!dir) {
        ::close(fd);
        return;
    }
    const std::string prefix = temporaryPrefix(place.name);
    std::vector<std::string> dead;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view name = entry->d_name;
        if (!name.starts_with(prefix)) continue;
        const pid_t writer = writerOf(name.substr(prefix.size()));
        if (writer <= 0 || writer == ::getpid()) continue;
        if (::kill(writer, 0) != 0 && errno == ESRCH) dead.emplace_back(name);
    }
    for (const std::string& name : dead) ::unlinkat(::dirfd(dir), name.c_str(), 0);
    ::closedir(dir);
}

namespace testing {
void failNextWrite(WriteFault step) { pendingFault = step; }
void refuseFolderLocks(bool refuse) { folderLocksRefused = refuse; }
}  // namespace testing

}  // namespace profile
