// Host-folder volumes: a DOS drive that shows one host folder.
//
// What works:
// - Every entry of the folder tree under an 8.3 name: its own when it is one (upper-cased OEM),
//   else an alias (name_assign.h), kept for the run (name_table.h). Lookups ignore case; new
//   names are created lower case (upper case when a lower-case host entry holds an alias).
// - Attributes (host_attributes.h), dates in local time at 2-second resolution, sizes as they are
//   (the search reports 4 GiB and more beside its 32-bit field); files of 4 GiB or more cannot be
//   opened.
// - Confinement: every path is walked from the root one component at a time without following
//   symbolic links, so no service leaves the folder. A symbolic link whose target (all links
//   resolved) is a regular file inside the folder stands for that file; every other link (to a
//   directory, outside, dangling, a chain that leaves) is a file of size 0 that cannot be
//   opened. A link is never a directory, so no tree walk follows one. Deleting or renaming a
//   link acts on the link itself.
// - Special host files (pipes, sockets, devices) are listed as empty files and cannot be opened.
// - Host entries (volume.h) for the layers that work on host files themselves (private profiles,
//   program starts): the entry's directory as the confined walk opened it, and its host name.
// - Free space from the host file system; the drive kind from its type (drive_kind.h).
//
// Deliberately absent:
// - Sharing modes and locks: two handles on one file simply share it.
// - Reading or writing beyond 4 GiB - 1, volume label changes, creating labels.
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>

#include "platform/dos/drive_kind.h"
#include "platform/dos/host_attributes.h"
#include "platform/dos/host_details.h"
#include "platform/dos/name_table.h"
#include "platform/dos/packed_time.h"
#include "platform/dos/tree_depth.h"
#include "platform/dos/volume.h"
#include "platform/dos/walk_cache.h"
#include "platform/kernel/charset.h"

namespace dos {
namespace {

constexpr int kDirectoryFlags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;
// Opening a special file must neither block nor take a terminal.
constexpr int kEntryFlags = O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
// The largest size DOS can hold; bigger files cannot be opened.
constexpr uint64_t kLargestSize = 0xFFFFFFFFull;
// How many entries' details a search reads in one pass.
constexpr size_t kDetailsRun = 1024;

uint64_t dosSize(const struct stat& st) {
    if (S_ISDIR(st.st_mode) || st.st_size < 0) return 0;
    return static_cast<uint64_t>(st.st_size);
}

EntryInfo infoFromStat(const struct stat& st, uint8_t attributes) {
    EntryInfo info;
    info.attributes = attributes;
    info.size = dosSize(st);
    const PackedDateTime packed = packDateTime(st.st_mtim.tv_sec);
    info.date = packed.date;
    info.time = packed.time;
    return info;
}

// A symbolic link that stands for a regular file inside the volume: that file, opened, and its
// directory, open, with its name there.
struct LinkTarget {
    UniqueFd fd;
    struct stat st {};
    std::string hostPath;
    UniqueFd dir;
    std::string name;
};

// The entry a path names: its directory (open), its host name and what lstat says of it.
struct Located {
    HeldDirectory dir;
    std::string dirHostPath;
    std::string dosName;
    std::string hostName;  // the existing entry's, or the one a new entry would get
    bool exists = false;
    struct stat st {};
};

class HostFile : public OpenFile {
public:
    // `st`, when given, is what fstat said of `fd` as it was opened: the file's identity.
    explicit HostFile(UniqueFd fd, const struct stat* st = nullptr) : fd_(std::move(fd)) {
        if (!st) return;
        knowsIdentity_ = true;
        device_ = static_cast<uint64_t>(st->st_dev);
        inode_ = static_cast<uint64_t>(st->st_ino);
    }

    int readAt(uint64_t offset, void* buffer, size_t count, size_t& done) override {
        done = 0;
        while (done < count) {
            const ssize_t n =
                ::pread(fd_.get(), static_cast<char*>(buffer) + done, count - done, static_cast<off_t>(offset + done));
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) return DOSERR_READ_FAULT;
            if (n == 0) break;
            done += static_cast<size_t>(n);
        }
        return 0;
    }

    int writeAt(uint64_t offset, const void* buffer, size_t count, size_t& done) override {
        done = 0;
        while (done < count) {
            const ssize_t n = ::pwrite(fd_.get(), static_cast<const char*>(buffer) + done, count - done,
                                       static_cast<off_t>(offset + done));
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
                // A full disk ends the write short, as DOS reports it.
                if (errno == ENOSPC || errno == EDQUOT || errno == EFBIG || done > 0) break;
                return DOSERR_WRITE_FAULT;
            }
            if (n == 0) break;
            done += static_cast<size_t>(n);
            noteWrite();
        }
        return 0;
    }

    int size(uint64_t& bytes) override {
        struct stat st {};
        if (::fstat(fd_.get(), &st) != 0) return DOSERR_READ_FAULT;
        bytes = static_cast<uint64_t>(st.st_size);
        return 0;
    }

    int truncate(uint64_t bytes) override {
        if (::ftruncate(fd_.get(), static_cast<off_t>(bytes)) != 0) return DOSERR_WRITE_FAULT;
        noteWrite();
        return 0;
    }

    int getDateTime(uint16_t& date, uint16_t& time) override {
        struct stat st {};
        if (::fstat(fd_.get(), &st) != 0) return DOSERR_ACCESS_DENIED;
        const PackedDateTime packed = packDateTime(st.st_mtim.tv_sec);
        date = packed.date;
        time = packed.time;
        return 0;
    }

    int setDateTime(uint16_t date, uint16_t time) override {
        noteHostChange();
        const timespec times[2] = {{0, UTIME_OMIT}, {unpackDateTime(date, time), 0}};
        if (::futimens(fd_.get(), times) != 0) return DOSERR_ACCESS_DENIED;
        timeSet_ = times[1];
        hasTimeSet_ = true;
        modifiedAfterTimeSet_ = false;
        return 0;
    }

    int commit() override { return ::fdatasync(fd_.get()) == 0 ? 0 : DOSERR_WRITE_FAULT; }

    bool identity(uint64_t& device, uint64_t& inode) override {
        if (!knowsIdentity_) {
            struct stat st {};
            if (::fstat(fd_.get(), &st) != 0) return false;
            knowsIdentity_ = true;
            device_ = static_cast<uint64_t>(st.st_dev);
            inode_ = static_cast<uint64_t>(st.st_ino);
        }
        device = device_;
        inode = inode_;
        return true;
    }

    int close() override {
        if (written_) {
            markArchived(fd_.get());
            noteHostChange();
        }
        if (hasTimeSet_ && modifiedAfterTimeSet_) {
            const timespec times[2] = {{0, UTIME_OMIT}, timeSet_};
            ::futimens(fd_.get(), times);
        }
        fd_.reset();
        return 0;
    }

private:
    void noteWrite() {
        noteHostChange();  // the size a search reports changes with every write
        written_ = true;
        modifiedAfterTimeSet_ = true;
    }

    UniqueFd fd_;
    bool written_ = false;
    bool hasTimeSet_ = false;
    bool modifiedAfterTimeSet_ = false;
    timespec timeSet_{};
    bool knowsIdentity_ = false;  // an open file keeps its device and inode
    uint64_t device_ = 0;
    uint64_t inode_ = 0;
};

class HostVolume;

// The details of the entries are read when a search asks for them: the first alone (a search
// for one name asks for one), from the second on the entries not read yet in runs of
// kDetailsRun, and those are shared with the searches after it (host_details.h). A reader that
// stops early (a listing that is full) leaves the rest unread.
class HostListing : public DirectoryListing {
public:
    HostListing(const HostVolume& volume, UniqueFd dir, std::string dirHostPath, std::shared_ptr<const NameTable> table,
                std::shared_ptr<HostDetails> details)
        : volume_(volume),
          dir_(std::move(dir)),
          dirHostPath_(std::move(dirHostPath)),
          table_(std::move(table)),
          details_(std::move(details)) {}

    size_t count() const override { return table_->entries.size(); }
    const Fcb& name(size_t index) const override { return table_->entries[index].fcb; }
    bool info(size_t index, EntryInfo& out) override;
    bool mayBeDirectory(size_t index) const override { return table_->entries[index].mayBeDirectory; }
    void limitToDirectories() override { directoriesOnly_ = true; }
    // Asked for "." and then ".." of one search: the host is asked once.
    bool self(EntryInfo& out) override {
        if (!selfRead_) {
            struct stat st {};
            selfRead_ = true;
            selfPresent_ = ::fstat(dir_.get(), &st) == 0 && st.st_nlink != 0;
            if (selfPresent_) self_ = infoFromStat(st, FA_DIREC);
        }
        out = self_;
        return selfPresent_;
    }

private:
    // Reads the details of entry `index` into the shared set.
    void read(size_t index, const StoredAttributeReader& attributes);

    const HostVolume& volume_;
    UniqueFd dir_;
    std::string dirHostPath_;
    std::shared_ptr<const NameTable> table_;
    std::shared_ptr<HostDetails> details_;
    size_t asked_ = 0;
    bool directoriesOnly_ = false;
    bool selfRead_ = false;
    bool selfPresent_ = false;
    EntryInfo self_;
};

class HostVolume : public Volume {
public:
    explicit HostVolume(std::string root) : root_(root), walked_(std::move(root)) {}

    int checkDirectory(const DosPath& dir) override {
        HeldDirectory fd;
        std::string hostPath;
        return walk(dir, dir.size(), fd, hostPath);
    }

    int makeDirectory(const DosPath& dir) override {
        if (dir.empty()) return DOSERR_ACCESS_DENIED;
        noteHostChange();
        Located at;
        if (const int error = locate(dir, at, Lookup::New)) return error;
        if (at.exists) return DOSERR_ACCESS_DENIED;
        if (::mkdirat(at.dir.get(), at.hostName.c_str(), 0777) != 0) return DOSERR_ACCESS_DENIED;
        noteAdded(at.dir.get(), at.hostName);
        return 0;
    }

    int removeDirectory(const DosPath& dir) override {
        if (dir.empty()) return DOSERR_ACCESS_DENIED;
        noteHostChange();
        Located at;
        if (const int error = locate(dir, at)) return error;
        if (!at.exists || !S_ISDIR(at.st.st_mode)) return DOSERR_PATH_NOT_FOUND;
        if (readOnly(at)) return DOSERR_ACCESS_DENIED;
        if (::unlinkat(at.dir.get(), at.hostName.c_str(), AT_REMOVEDIR) != 0)
            return errno == ENOENT ? DOSERR_PATH_NOT_FOUND : DOSERR_ACCESS_DENIED;
        noteRemoved(at.dir.get(), at.hostName);
        walked_.forget(dir);
        return 0;
    }

    int deleteFile(const DosPath& file) override {
        if (file.empty()) return DOSERR_ACCESS_DENIED;
        noteHostChange();
        Located at;
        if (const int error = locate(file, at)) return error;
        if (!at.exists) return DOSERR_FILE_NOT_FOUND;
        if (S_ISDIR(at.st.st_mode)) return DOSERR_ACCESS_DENIED;
        // A link is removed as a link: the read-only mark it shows is its target's, which keeps
        // its content and its mark.
        if (!S_ISLNK(at.st.st_mode) && readOnly(at)) return DOSERR_ACCESS_DENIED;
        if (::unlinkat(at.dir.get(), at.hostName.c_str(), 0) != 0)
            return errno == ENOENT ? DOSERR_FILE_NOT_FOUND : DOSERR_ACCESS_DENIED;
        noteRemoved(at.dir.get(), at.hostName);
        return 0;
    }

    int rename(const DosPath& from, const DosPath& to) override {
        if (from.empty() || to.empty()) return DOSERR_ACCESS_DENIED;
        noteHostChange();
        Located source;
        if (const int error = locate(from, source)) return error;
        if (!source.exists) return DOSERR_FILE_NOT_FOUND;
        Located target;
        if (const int error = locate(to, target, Lookup::New)) return error;
        if (target.exists) return DOSERR_ACCESS_DENIED;
        int result = ::renameat2(source.dir.get(), source.hostName.c_str(), target.dir.get(), target.hostName.c_str(),
                                 RENAME_NOREPLACE);
        if (result != 0 && (errno == EINVAL || errno == ENOSYS)) {
            // A file system without the no-replace flag: the target was seen missing above.
            struct stat st {};
            if (::fstatat(target.dir.get(), target.hostName.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0) {
                errno = EEXIST;
            } else {
                result =
                    ::renameat(source.dir.get(), source.hostName.c_str(), target.dir.get(), target.hostName.c_str());
            }
        }
        if (result != 0) return errno == ENOENT ? DOSERR_FILE_NOT_FOUND : DOSERR_ACCESS_DENIED;
        noteRemoved(source.dir.get(), source.hostName);
        noteAdded(target.dir.get(), target.hostName);
        if (S_ISDIR(source.st.st_mode)) walked_.forget(from);
        return 0;
    }

    int getAttributes(const DosPath& entry, uint8_t& attributes) override {
        if (entry.empty()) {
            attributes = FA_DIREC;
            return 0;
        }
        Located at;
        if (const int error = locate(entry, at)) return error;
        if (!at.exists) return DOSERR_FILE_NOT_FOUND;
        attributes = attributesOf(at);
        return 0;
    }

    int setAttributes(const DosPath& entry, uint8_t attributes) override {
        if (entry.empty()) return DOSERR_ACCESS_DENIED;
        noteHostChange();
        Located at;
        if (const int error = locate(entry, at)) return error;
        if (!at.exists) return DOSERR_FILE_NOT_FOUND;
        const bool directory = S_ISDIR(at.st.st_mode);
        if ((attributes & FA_DIREC) && !directory) return DOSERR_ACCESS_DENIED;
        if (S_ISLNK(at.st.st_mode)) {
            LinkTarget target;
            if (resolveLink(at, O_RDONLY, target)) return setHostAttributes(target.fd.get(), at.hostName, attributes);
            // A link that stands for nothing keeps no attributes; only "none" can be asked of it.
            return attributes & (FA_RDONLY | FA_HIDDEN | FA_SYSTEM) ? DOSERR_ACCESS_DENIED : 0;
        }
        if (!directory && !S_ISREG(at.st.st_mode))
            return attributes & (FA_RDONLY | FA_HIDDEN | FA_SYSTEM) ? DOSERR_ACCESS_DENIED : 0;
        UniqueFd fd(
            ::openat(at.dir.get(), at.hostName.c_str(), (directory ? kDirectoryFlags : O_RDONLY | kEntryFlags)));
        if (!fd) return DOSERR_ACCESS_DENIED;
        return setHostAttributes(fd.get(), at.hostName, attributes);
    }

    int create(const DosPath& file, uint8_t attributes, std::unique_ptr<OpenFile>& out) override {
        if (file.empty()) return DOSERR_ACCESS_DENIED;
        noteHostChange();
        for (int attempt = 0; attempt < 2; ++attempt) {
            Located at;
            if (const int error = locate(file, at, Lookup::New)) return error;
            UniqueFd fd;
            bool created = false;
            if (at.exists) {
                if (!S_ISREG(at.st.st_mode) && !S_ISLNK(at.st.st_mode)) return DOSERR_ACCESS_DENIED;
                if (readOnly(at)) return DOSERR_ACCESS_DENIED;
                if (S_ISLNK(at.st.st_mode)) {
                    LinkTarget target;
                    if (!resolveLink(at, O_RDWR, target)) return DOSERR_ACCESS_DENIED;
                    fd = std::move(target.fd);
                    if (::ftruncate(fd.get(), 0) != 0) return DOSERR_ACCESS_DENIED;
                } else {
                    fd.reset(::openat(at.dir.get(), at.hostName.c_str(), O_RDWR | O_TRUNC | kEntryFlags));
                    if (!fd || !isRegular(fd.get())) return DOSERR_ACCESS_DENIED;
                }
            } else {
                fd.reset(::openat(at.dir.get(), at.hostName.c_str(), O_RDWR | O_CREAT | O_EXCL | kEntryFlags, 0666));
                if (!fd && errno == EEXIST) {  // appeared since the directory was read
                    forgetNameTable(at.dir.get());
                    continue;
                }
                if (!fd) return DOSERR_ACCESS_DENIED;
                noteAdded(at.dir.get(), at.hostName);
                created = true;
            }
            // A file made just now keeps no attributes of its own yet.
            const bool keepsOthers = !created && storedAttributes(fd.get()).has_value();
            if ((attributes & (FA_RDONLY | FA_HIDDEN | FA_SYSTEM)) || keepsOthers) {
                if (setHostAttributes(fd.get(), at.hostName, attributes | FA_ARCH) != 0) {
                    if (created && ::unlinkat(at.dir.get(), at.hostName.c_str(), 0) == 0)
                        noteRemoved(at.dir.get(), at.hostName);
                    return DOSERR_ACCESS_DENIED;
                }
            }
            clearNonBlocking(fd.get());
            out = std::make_unique<HostFile>(std::move(fd));
            return 0;
        }
        return DOSERR_ACCESS_DENIED;
    }

    int open(const DosPath& file, uint8_t access, std::unique_ptr<OpenFile>& out) override {
        if (file.empty()) return DOSERR_ACCESS_DENIED;
        Located at;
        if (const int error = locate(file, at)) return error;
        if (!at.exists) return DOSERR_FILE_NOT_FOUND;
        const int flags = access == DOS_ACCESS_READ ? O_RDONLY : access == DOS_ACCESS_WRITE ? O_WRONLY : O_RDWR;
        UniqueFd fd;
        struct stat st {};
        if (S_ISLNK(at.st.st_mode)) {
            LinkTarget target;
            if (!resolveLink(at, flags, target)) return DOSERR_ACCESS_DENIED;
            fd = std::move(target.fd);
            st = target.st;
        } else {
            if (!S_ISREG(at.st.st_mode)) return DOSERR_ACCESS_DENIED;
            fd.reset(::openat(at.dir.get(), at.hostName.c_str(), flags | kEntryFlags));
            if (!fd) return errno == ENOENT ? DOSERR_FILE_NOT_FOUND : DOSERR_ACCESS_DENIED;
            if (::fstat(fd.get(), &st) != 0) return DOSERR_ACCESS_DENIED;
        }
        if (!S_ISREG(st.st_mode)) return DOSERR_ACCESS_DENIED;
        if (flags != O_RDONLY && !(st.st_mode & S_IWUSR)) return DOSERR_ACCESS_DENIED;
        // A file DOS cannot measure is never opened, so nothing copies or wipes half of it.
        if (static_cast<uint64_t>(st.st_size) > kLargestSize) return DOSERR_ACCESS_DENIED;
        clearNonBlocking(fd.get());
        out = std::make_unique<HostFile>(std::move(fd), &st);
        return 0;
    }

    int openSoleName(const DosPath& file, uint8_t access, std::unique_ptr<OpenFile>& out) override {
        if (file.empty()) return DOSERR_ACCESS_DENIED;
        Located at;
        if (const int error = locate(file, at)) return error;
        if (!at.exists) return DOSERR_FILE_NOT_FOUND;
        if (!S_ISREG(at.st.st_mode) || at.st.st_nlink != 1) return DOSERR_ACCESS_DENIED;
        const int flags = access == DOS_ACCESS_READ ? O_RDONLY : access == DOS_ACCESS_WRITE ? O_WRONLY : O_RDWR;
        // Opened by its name without following a link: a link swapped in meanwhile is refused.
        UniqueFd fd(::openat(at.dir.get(), at.hostName.c_str(), flags | kEntryFlags));
        struct stat st {};
        if (!fd || ::fstat(fd.get(), &st) != 0) return DOSERR_ACCESS_DENIED;
        if (!S_ISREG(st.st_mode) || st.st_nlink != 1 || st.st_ino != at.st.st_ino) return DOSERR_ACCESS_DENIED;
        if (flags != O_RDONLY && !(st.st_mode & S_IWUSR)) return DOSERR_ACCESS_DENIED;
        if (static_cast<uint64_t>(st.st_size) > kLargestSize) return DOSERR_ACCESS_DENIED;
        clearNonBlocking(fd.get());
        out = std::make_unique<HostFile>(std::move(fd), &st);
        return 0;
    }

    int list(const DosPath& dir, std::unique_ptr<DirectoryListing>& out) override {
        HeldDirectory held;
        std::string hostPath;
        if (const int error = walk(dir, dir.size(), held, hostPath)) return error;
        std::shared_ptr<const NameTable> table = currentNameTable(held.get(), &held.stat());
        if (!table) return DOSERR_PATH_NOT_FOUND;
        std::shared_ptr<HostDetails> details = sharedHostDetails(held.stat(), table);
        // The search outlives this call: it keeps a descriptor of its own.
        UniqueFd fd = held.duplicate();
        if (!fd) return DOSERR_PATH_NOT_FOUND;
        out = std::make_unique<HostListing>(*this, std::move(fd), std::move(hostPath), std::move(table),
                                            std::move(details));
        return 0;
    }

    // The host's directories themselves, without DOS names: a name that is not its own DOS name
    // counts as the longest one.
    int treeDepth(const DosPath& dir, size_t limit, size_t& length) override {
        HeldDirectory held;
        std::string hostPath;
        if (const int error = walk(dir, dir.size(), held, hostPath)) return error;
        return hostTreeDepth(held.get(), held.stat(), limit, length);
    }

    int space(DosDiskSpace& space, uint32_t& allocationUnit) override {
        UniqueFd root = openRoot();
        struct statvfs info {};
        if (!root || ::fstatvfs(root.get(), &info) != 0) return DOSERR_INVALID_DRIVE;
        const uint64_t unit = info.f_frsize ? info.f_frsize : info.f_bsize;
        space.totalBytes = static_cast<uint64_t>(info.f_blocks) * unit;
        space.freeBytes = static_cast<uint64_t>(info.f_bavail) * unit;
        allocationUnit = static_cast<uint32_t>(info.f_bsize ? info.f_bsize : unit);
        return 0;
    }

    DosDriveKind kind() override {
        UniqueFd root = openRoot();
        return root ? driveKindForFileSystem(fileSystemTypeOf(root.get())) : DOS_DRIVE_FIXED;
    }

    std::string defaultLabel() override {
        std::string name = root_;
        while (name.size() > 1 && name.back() == '/') name.pop_back();
        name = name.substr(name.rfind('/') + 1);
        std::string label;
        for (char c : charset::utf8ToOem(name)) {
            if (label.size() == 11) break;
            // Characters a label cannot hold become the replacement character.
            const bool usable = c == ' ' || isNameChar(static_cast<uint8_t>(c));
            label += usable ? static_cast<char>(oemUpper(static_cast<uint8_t>(c))) : charset::kReplacement;
        }
        return label;
    }

    EntryInfo rootInfo() override {
        UniqueFd root = openRoot();
        struct stat st {};
        if (!root || ::fstat(root.get(), &st) != 0) return EntryInfo{FA_LABEL, 0, 0x21, 0};
        return infoFromStat(st, FA_LABEL);
    }

    int entryHostName(const DosPath& entry, std::string& hostName) override {
        Located at;
        if (const int error = locate(entry, at)) return error;
        if (!at.exists) return DOSERR_FILE_NOT_FOUND;
        hostName = at.hostName;
        return 0;
    }

    int hostEntry(const DosPath& entry, HostEntry& out) override {
        out = HostEntry{};
        if (entry.empty()) {
            out.directory = openRoot();
            if (!out.directory || ::fstat(out.directory.get(), &out.st) != 0) return DOSERR_PATH_NOT_FOUND;
            out.directoryPath = root_;
            out.kind = HostEntry::Kind::Directory;
            return 0;
        }
        Located at;
        if (const int error = locate(entry, at, Lookup::Existing, true)) return error;
        if (at.exists && S_ISLNK(at.st.st_mode)) {
            LinkTarget target;
            // Opening the target for reading would fail for a file without read permission.
            if (!resolveLink(at, O_PATH, target)) return DOSERR_ACCESS_DENIED;
            out.directory = std::move(target.dir);
            const size_t slash = target.hostPath.rfind('/');
            out.directoryPath = slash == 0 ? "/" : target.hostPath.substr(0, slash);
            out.name = std::move(target.name);
            out.kind = HostEntry::Kind::File;
            out.st = target.st;
            return 0;
        }
        out.directory = at.dir.duplicate();
        if (!out.directory) return DOSERR_PATH_NOT_FOUND;
        out.directoryPath = std::move(at.dirHostPath);
        out.name = std::move(at.hostName);
        out.st = at.st;
        if (!at.exists) out.kind = HostEntry::Kind::Missing;
        else if (S_ISREG(at.st.st_mode)) out.kind = HostEntry::Kind::File;
        else if (S_ISDIR(at.st.st_mode)) out.kind = HostEntry::Kind::Directory;
        else out.kind = HostEntry::Kind::Special;
        return 0;
    }

    // The attribute byte of a located existing entry.
    uint8_t attributesOf(const Located& at) const {
        return attributesIn(at.dir.get(), at.dirHostPath, at.hostName, at.st);
    }

    // Whether a located existing entry is read-only. That bit comes from the permissions alone
    // (host_attributes.h), so only a link, which shows its target's, needs more than the status.
    bool readOnly(const Located& at) const {
        if (S_ISLNK(at.st.st_mode)) return attributesOf(at) & FA_RDONLY;
        if (!S_ISREG(at.st.st_mode) && !S_ISDIR(at.st.st_mode)) return false;  // as attributesIn has it
        return hostAttributes(std::nullopt, at.st, at.hostName) & FA_RDONLY;
    }

    uint8_t attributesIn(int dirFd, const std::string& dirHostPath, const std::string& hostName,
                         const struct stat& st) const {
        return attributesIn(dirHostPath, hostName, st, StoredAttributeReader(dirFd));
    }

    // The same with the directory's attribute reader.
    uint8_t attributesIn(const std::string& dirHostPath, const std::string& hostName, const struct stat& st,
                         const StoredAttributeReader& attributes) const {
        if (S_ISLNK(st.st_mode)) {
            LinkTarget target;
            if (resolveLink(dirHostPath, hostName, O_RDONLY, target))
                return hostAttributes(storedAttributes(target.fd.get()), target.st, hostName);
            return FA_ARCH;
        }
        if (!S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode)) return FA_ARCH;
        return hostAttributes(attributes.read(hostName), st, hostName);
    }

    // Resolves a symbolic link that stands for a regular file inside the volume and opens that
    // file with `flags`. False for every other link.
    bool resolveLink(const std::string& dirHostPath, const std::string& hostName, int flags, LinkTarget& out) const {
        char resolvedRoot[PATH_MAX];
        char resolvedTarget[PATH_MAX];
        const std::string linkPath = dirHostPath + "/" + hostName;
        if (!::realpath(root_.c_str(), resolvedRoot) || !::realpath(linkPath.c_str(), resolvedTarget)) return false;
        std::string rootText = resolvedRoot;
        if (rootText.back() != '/') rootText += '/';
        const std::string targetText = resolvedTarget;
        if (targetText.size() <= rootText.size() || targetText.compare(0, rootText.size(), rootText) != 0) return false;
        // Walk the resolved path again without following anything, so a link swapped in since
        // realpath looked cannot lead elsewhere.
        UniqueFd dir = openRoot();
        if (!dir) return false;
        std::string rest = targetText.substr(rootText.size());
        size_t slash;
        while ((slash = rest.find('/')) != std::string::npos) {
            dir.reset(::openat(dir.get(), rest.substr(0, slash).c_str(), kDirectoryFlags));
            if (!dir) return false;
            rest = rest.substr(slash + 1);
        }
        if ((flags & O_ACCMODE) != O_RDONLY) {
            struct stat st {};
            if (::fstatat(dir.get(), rest.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 || !(st.st_mode & S_IWUSR))
                return false;
        }
        out.fd.reset(::openat(dir.get(), rest.c_str(), flags | kEntryFlags));
        if (!out.fd || ::fstat(out.fd.get(), &out.st) != 0 || !S_ISREG(out.st.st_mode)) return false;
        out.hostPath = targetText;
        out.dir = std::move(dir);
        out.name = rest;
        return true;
    }

    bool resolveLink(const Located& at, int flags, LinkTarget& out) const {
        return resolveLink(at.dirHostPath, at.hostName, flags, out);
    }

private:
    UniqueFd openRoot() const { return UniqueFd(::open(root_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)); }

    static bool isRegular(int fd) {
        struct stat st {};
        return ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    }

    // The layer opens files without any of the flags F_SETFL changes but O_NONBLOCK, so setting
    // none of them clears that one and keeps the rest (the access mode and O_NOFOLLOW stay).
    static void clearNonBlocking(int fd) { ::fcntl(fd, F_SETFL, 0); }

    // Opens the directory of the first `count` components of `path`: 0, or 3 when one is
    // missing or no directory (a symbolic link never is one), 5 when the host refuses.
    // The directories walked lately are taken from the walk cache, checked (walk_cache.h).
    int walk(const DosPath& path, size_t count, HeldDirectory& out, std::string& hostPath) const {
        size_t covered = 0;
        struct stat st {};
        DirectoryRef dir = walked_.deepest(path, count, covered, st);
        if (!dir) return DOSERR_PATH_NOT_FOUND;
        for (size_t i = covered; i < count; ++i) {
            std::shared_ptr<const NameTable> table;
            const NameEntry* entry = findName(dir->fd.get(), path[i], Lookup::Existing, table, &st);
            if (!entry) return errno == EACCES ? DOSERR_ACCESS_DENIED : DOSERR_PATH_NOT_FOUND;
            DirectoryRef next = walked_.enter(dir, entry->hostName, path, i + 1, st);
            if (!next) return errno == EACCES ? DOSERR_ACCESS_DENIED : DOSERR_PATH_NOT_FOUND;
            dir = std::move(next);
        }
        hostPath = dir->hostPath;
        out = HeldDirectory(std::move(dir), st);
        return 0;
    }

    // Finds the last component of `path` in its directory. A missing entry gets the host name a
    // new one would have when the caller is about to make it (`lookup` New) or asks for it.
    int locate(const DosPath& path, Located& at, Lookup lookup = Lookup::Existing, bool nameMissing = false) const {
        if (const int error = walk(path, path.size() - 1, at.dir, at.dirHostPath)) return error;
        at.dosName = path.back();
        std::shared_ptr<const NameTable> table;
        const NameEntry* entry = findName(at.dir.get(), at.dosName, lookup, table, &at.dir.stat(), &at.st);
        if (!entry && errno != 0) return errno == EACCES ? DOSERR_ACCESS_DENIED : DOSERR_PATH_NOT_FOUND;
        if (entry) {
            at.hostName = entry->hostName;
            at.exists = at.st.st_mode != 0;
            if (at.exists) return 0;
        }
        at.st = {};
        if (lookup == Lookup::New || nameMissing) at.hostName = freeHostName(at.dir.get(), at.dosName);
        else at.hostName.clear();
        return 0;
    }

    // The host name a new entry of a free DOS name gets: lower case, or upper case when a host
    // entry of the lower-case name exists under another DOS name ("NOTES.TXT" after "notes.txt"
    // became NOT~K3Z9.TXT beside a host "NOTES.TXT" that was deleted since).
    static std::string freeHostName(int dirFd, const std::string& dosName) {
        std::string hostName = newHostName(dosName);
        struct stat st {};
        if (::fstatat(dirFd, hostName.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) return hostName;
        std::string upper = charset::oemToUtf8(dosName);
        return ::fstatat(dirFd, upper.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 ? upper : hostName;
    }

    std::string root_;
    mutable WalkCache walked_;
};

bool HostListing::info(size_t index, EntryInfo& out) {
    HostDetails& details = *details_;
    if (details.entries[index].state == HostDetails::State::Unread) {
        const StoredAttributeReader attributes(dir_.get());
        if (++asked_ == 1) {
            read(index, attributes);
        } else {
            const size_t end = std::min(details.entries.size(), index + kDetailsRun);
            for (size_t i = index; i < end; ++i)
                if (details.entries[i].state == HostDetails::State::Unread && (!directoriesOnly_ || mayBeDirectory(i)))
                    read(i, attributes);
        }
    }
    if (details.entries[index].state != HostDetails::State::Present) return false;
    out = details.info(index);
    return true;
}

void HostListing::read(size_t index, const StoredAttributeReader& attributes) {
    const std::string& hostName = table_->entries[index].hostName;
    struct stat st {};
    if (::fstatat(dir_.get(), hostName.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
        details_->entries[index].state = HostDetails::State::Missing;
        return;
    }
    const uint8_t bits = volume_.attributesIn(dirHostPath_, hostName, st, attributes);
    EntryInfo out;
    if (S_ISLNK(st.st_mode)) {
        LinkTarget target;
        if (volume_.resolveLink(dirHostPath_, hostName, O_RDONLY, target)) {
            out = infoFromStat(target.st, bits);
        } else {
            out = infoFromStat(st, bits);
            out.size = 0;
        }
    } else {
        out = infoFromStat(st, bits);
        if (!S_ISREG(st.st_mode)) out.size = 0;
    }
    details_->setPresent(index, out);
}

}  // namespace

std::unique_ptr<Volume> makeHostVolume(const std::string& hostRoot) { return std::make_unique<HostVolume>(hostRoot); }

int HostEntry::open(int flags) const {
    if (name.empty()) return ::openat(directory.get(), ".", flags | O_CLOEXEC);
    return ::openat(directory.get(), name.c_str(), flags | O_NOFOLLOW | O_CLOEXEC);
}

}  // namespace dos
