// The directories a host volume walked lately, by DOS path, each held open, so that a service
// does not open every directory on its path again. A cached directory is used only after each
// entry on its way from the root was checked to still be that very directory (fstatat on the
// parent without following a link, device and inode compared): a directory renamed, removed or
// swapped for a link from outside since is not reached through its old path, and what the
// check passes is what a fresh walk would have opened at that moment. A DOS name keeps its host
// entry within a run (name_table.h), so a host name still there means the DOS name still does.
#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/dos/volume.h"

namespace dos {

// One walked directory, open.
struct WalkedDirectory {
    std::shared_ptr<const WalkedDirectory> parent;  // null for the root
    UniqueFd fd;
    std::string hostName;  // its name in the parent; empty for the root
    std::string hostPath;  // "" for a root of "/"
    dev_t device = 0;
    ino_t inode = 0;
};

using DirectoryRef = std::shared_ptr<const WalkedDirectory>;

// A walked directory as a service holds it while it works.
class HeldDirectory {
public:
    HeldDirectory() = default;
    HeldDirectory(DirectoryRef dir, const struct stat& st) : dir_(std::move(dir)), st_(st) {}
    int get() const { return dir_ ? dir_->fd.get() : -1; }
    // What the host said of the directory when the walk checked it.
    const struct stat& stat() const { return st_; }
    explicit operator bool() const { return dir_ != nullptr; }
    // A descriptor of its own for a holder that outlives the service; invalid when out of them.
    UniqueFd duplicate() const;

private:
    DirectoryRef dir_;
    struct stat st_ {};
};

class WalkCache {
public:
    explicit WalkCache(std::string root) : root_(std::move(root)) {}

    // The deepest directory of the first `count` components of `path` that is cached and still
    // valid, else the root (opened again when its folder is no longer the one cached), with the
    // number of components it stands for and what the host says of it now; null when the root
    // cannot be opened.
    DirectoryRef deepest(const DosPath& path, size_t count, size_t& covered, struct stat& st);
    // Opens the directory `hostName` of `parent` without following a link, and caches it as the
    // first `count` components of `path`; null with errno set when it cannot.
    DirectoryRef enter(const DirectoryRef& parent, const std::string& hostName, const DosPath& path, size_t count,
                       struct stat& st);
    // Drops the directories at `prefix` and below (the layer renamed or removed it).
    void forget(const DosPath& prefix);

private:
    struct Entry {
        DosPath path;
        DirectoryRef dir;
        uint64_t used = 0;
    };

    DirectoryRef currentRoot(struct stat& st);
    // Whether `dir` is still reached from the root by its host names (the root's own is checked
    // by currentRoot), with what the host says of it.
    bool stillReached(const WalkedDirectory& dir, struct stat& st) const;

    std::string root_;
    DirectoryRef rootDir_;
    std::vector<Entry> entries_;
    uint64_t clock_ = 0;
};

}  // namespace dos
