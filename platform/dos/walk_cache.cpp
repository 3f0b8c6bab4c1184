// The walked directories of a host volume, kept open and checked before each use.
#include "platform/dos/walk_cache.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>

namespace dos {
namespace {

constexpr int kDirectoryFlags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;
// Directories kept: enough for the source and target of an operation with their parents, few
// enough that the descriptors held stay a handful.
constexpr size_t kCachedDirectories = 16;

bool startsWith(const DosPath& path, const DosPath& prefix) {
    return path.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), path.begin());
}

}  // namespace

UniqueFd HeldDirectory::duplicate() const { return UniqueFd(dir_ ? ::fcntl(dir_->fd.get(), F_DUPFD_CLOEXEC, 0) : -1); }

DirectoryRef WalkCache::currentRoot(struct stat& st) {
    // The root is named by its host path, as the drive map gave it: a folder put in its place
    // from outside is the drive's root from then on.
    if (::stat(root_.c_str(), &st) != 0) return nullptr;
    if (rootDir_ && rootDir_->device == st.st_dev && rootDir_->inode == st.st_ino) return rootDir_;
    entries_.clear();
    rootDir_.reset();
    auto root = std::make_shared<WalkedDirectory>();
    root->fd.reset(::open(root_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!root->fd || ::fstat(root->fd.get(), &st) != 0) return nullptr;
    root->hostPath = root_ == "/" ? "" : root_;
    root->device = st.st_dev;
    root->inode = st.st_ino;
    rootDir_ = std::move(root);
    return rootDir_;
}

bool WalkCache::stillReached(const WalkedDirectory& dir, struct stat& st) const {
    std::vector<const WalkedDirectory*> way;
    for (const WalkedDirectory* d = &dir; d->parent; d = d->parent.get()) way.push_back(d);
    if (way.empty() || way.back()->parent != rootDir_) return false;
    // From the root down, as a fresh walk would go.
    for (auto it = way.rbegin(); it != way.rend(); ++it) {
        const WalkedDirectory& d = **it;
        if (::fstatat(d.parent->fd.get(), d.hostName.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) return false;
        if (!S_ISDIR(st.st_mode) || st.st_dev != d.device || st.st_ino != d.inode) return false;
    }
    return true;
}

DirectoryRef WalkCache::deepest(const DosPath& path, size_t count, size_t& covered, struct stat& st) {
    covered = 0;
    struct stat rootSt {};
    DirectoryRef root = currentRoot(rootSt);
    if (!root) return nullptr;
    for (;;) {
        auto best = entries_.end();
        for (auto it = entries_.begin(); it != entries_.end(); ++it) {
            const size_t size = it->path.size();
            if (size > count || (best != entries_.end() && size <= best->path.size())) continue;
            if (std::equal(it->path.begin(), it->path.end(), path.begin())) best = it;
        }
        if (best == entries_.end()) {
            st = rootSt;
            return root;
        }
        if (stillReached(*best->dir, st)) {
            best->used = ++clock_;
            covered = best->path.size();
            return best->dir;
        }
        // Whatever was cached at or below a path that no longer leads there is gone too.
        const DosPath stale = best->path;
        forget(stale);
    }
}

DirectoryRef WalkCache::enter(const DirectoryRef& parent, const std::string& hostName, const DosPath& path,
                              size_t count, struct stat& st) {
    auto dir = std::make_shared<WalkedDirectory>();
    dir->fd.reset(::openat(parent->fd.get(), hostName.c_str(), kDirectoryFlags));
    if (!dir->fd || ::fstat(dir->fd.get(), &st) != 0) return nullptr;
    dir->parent = parent;
    dir->hostName = hostName;
    dir->hostPath = parent->hostPath + "/" + hostName;
    dir->device = st.st_dev;
    dir->inode = st.st_ino;
    DosPath key(path.begin(), path.begin() + static_cast<std::ptrdiff_t>(count));
    // An entry of the same path that failed its check; those below it fail theirs on their own.
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.path == key; }),
                   entries_.end());
    if (entries_.size() >= kCachedDirectories) {
        entries_.erase(std::min_element(entries_.begin(), entries_.end(),
                                        [](const Entry& a, const Entry& b) { return a.used < b.used; }));
    }
    entries_.push_back({std::move(key), dir, ++clock_});
    return dir;
}

void WalkCache::forget(const DosPath& prefix) {
    entries_.erase(
        std::remove_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return startsWith(e.path, prefix); }),
        entries_.end());
}

}  // namespace dos
