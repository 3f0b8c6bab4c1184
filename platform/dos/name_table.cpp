// DOS names of host directory entries, with a small cache of recently used directories.
#include "platform/dos/name_table.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <list>
#include <unordered_set>

namespace dos {
namespace {

// A directory is identified by device and inode; its table is valid while the modification and
// change times stay the same. The layer also drops a table whenever it changes the directory
// itself, which covers file systems with coarse time stamps for our own changes.
struct CachedTable {
    dev_t device;
    ino_t inode;
    timespec modified;
    timespec changed;
    std::shared_ptr<const NameTable> table;
};

constexpr size_t kCacheSize = 16;

struct TableCache {
    std::list<CachedTable> tables;  // most recently used first
};

TableCache& cache() {
    static TableCache instance;
    return instance;
}

bool sameTime(const timespec& a, const timespec& b) { return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec; }

std::shared_ptr<const NameTable> readTable(int dirFd) {
    const int copy = ::openat(dirFd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (copy < 0) return nullptr;
    DIR* dir = ::fdopendir(copy);
    if (!dir) {
        const int saved = errno;
        ::close(copy);
        errno = saved;
        return nullptr;
    }
    std::vector<std::string> names;
    errno = 0;
    while (dirent* entry = ::readdir(dir)) names.emplace_back(entry->d_name);
    const int saved = errno;
    ::closedir(dir);
    if (saved != 0) {
        errno = saved;
        return nullptr;
    }
    return std::make_shared<const NameTable>(buildNameTable(std::move(names)));
}

}  // namespace

const NameEntry* NameTable::find(std::string_view dosName) const {
    const auto it = std::lower_bound(entries.begin(), entries.end(), dosName,
                                     [](const NameEntry& e, std::string_view n) { return e.dosName < n; });
    return it != entries.end() && it->dosName == dosName ? &*it : nullptr;
}

NameTable buildNameTable(std::vector<std::string> hostNames) {
    std::sort(hostNames.begin(), hostNames.end());
    NameTable table;
    std::unordered_set<std::string> taken;
    std::vector<const std::string*> needAlias;
    for (const std::string& host : hostNames) {
        if (host == "." || host == "..") continue;
        std::optional<std::string> dosName = exactDosName(host);
        if (dosName && taken.insert(*dosName).second) {
            table.entries.push_back({*parseName(*dosName), std::move(*dosName), host});
        } else {
            needAlias.push_back(&host);
        }
    }
    for (const std::string* host : needAlias) {
        std::string alias = aliasName(*host);
        if (!taken.insert(alias).second) continue;  // see the header: left out deterministically
        table.entries.push_back({*parseName(alias), std::move(alias), *host});
    }
    std::sort(table.entries.begin(), table.entries.end(),
              [](const NameEntry& a, const NameEntry& b) { return a.dosName < b.dosName; });
    return table;
}

std::shared_ptr<const NameTable> nameTableOf(int dirFd) {
    struct stat st {};
    if (::fstat(dirFd, &st) != 0) return nullptr;
    std::list<CachedTable>& tables = cache().tables;
    for (auto it = tables.begin(); it != tables.end(); ++it) {
        if (it->device != st.st_dev || it->inode != st.st_ino) continue;
        if (sameTime(it->modified, st.st_mtim) && sameTime(it->changed, st.st_ctim)) {
            tables.splice(tables.begin(), tables, it);
            return it->table;
        }
        tables.erase(it);
        break;
    }
    std::shared_ptr<const NameTable> table = readTable(dirFd);
    if (!table) return nullptr;
    tables.push_front({st.st_dev, st.st_ino, st.st_mtim, st.st_ctim, table});
    if (tables.size() > kCacheSize) tables.pop_back();
    return table;
}

void forgetNameTable(int dirFd) {
    struct stat st {};
    if (::fstat(dirFd, &st) != 0) return;
    cache().tables.remove_if([&](const CachedTable& c) { return c.device == st.st_dev && c.inode == st.st_ino; });
}

}  // namespace dos
