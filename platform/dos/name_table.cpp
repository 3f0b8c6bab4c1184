// DOS names of host directory entries, with a small cache of recently used directories.
#include "platform/dos/name_table.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <list>
#include <unordered_set>

namespace dos {
namespace {

// How close to a directory's last stamp a table must be read to count as racy.
time_t stampMargin = 2;
constexpr size_t kCacheSize = 16;
// A racy table that lacks a name is read again at most this often (ms), unless a host entry of
// that name turns up.
constexpr int64_t kRacyRereadInterval = 1000;

struct CachedTable {
    dev_t device;
    ino_t inode;
    timespec modified;
    timespec changed;
    time_t validAt;  // when the table was last known to match the directory
    std::shared_ptr<NameTable> table;
    int64_t readAt = 0;  // when the directory was read, on the monotonic clock (ms)

    bool racy() const { return std::max(modified.tv_sec, changed.tv_sec) + stampMargin > validAt; }
};

struct TableCache {
    std::list<CachedTable> tables;  // most recently used first
};

TableCache& cache() {
    static TableCache instance;
    return instance;
}

bool sameTime(const timespec& a, const timespec& b) { return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec; }

time_t now() {
    timespec t{};
    ::clock_gettime(CLOCK_REALTIME, &t);
    return t.tv_sec;
}

int64_t monotonicMs() {
    timespec t{};
    ::clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<int64_t>(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
}

std::shared_ptr<NameTable> readTable(int dirFd) {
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
    return std::make_shared<NameTable>(buildNameTable(std::move(names)));
}

// The cache entry of a directory (moved to the front), or null; drops an entry whose directory
// changed since.
CachedTable* cached(const struct stat& st) {
    std::list<CachedTable>& tables = cache().tables;
    for (auto it = tables.begin(); it != tables.end(); ++it) {
        if (it->device != st.st_dev || it->inode != st.st_ino) continue;
        if (!sameTime(it->modified, st.st_mtim) || !sameTime(it->changed, st.st_ctim)) {
            tables.erase(it);
            return nullptr;
        }
        tables.splice(tables.begin(), tables, it);
        return &tables.front();
    }
    return nullptr;
}

// Reads the directory and caches the table.
CachedTable* reread(int dirFd) {
    const time_t readAt = now();
    struct stat st {};
    if (::fstat(dirFd, &st) != 0) return nullptr;
    std::shared_ptr<NameTable> table = readTable(dirFd);
    if (!table) return nullptr;
    std::list<CachedTable>& tables = cache().tables;
    tables.remove_if([&](const CachedTable& c) { return c.device == st.st_dev && c.inode == st.st_ino; });
    tables.push_front({st.st_dev, st.st_ino, st.st_mtim, st.st_ctim, readAt, std::move(table), monotonicMs()});
    if (tables.size() > kCacheSize) tables.pop_back();
    return &tables.front();
}

CachedTable* tableOf(int dirFd) {
    struct stat st {};
    if (::fstat(dirFd, &st) != 0) return nullptr;
    if (CachedTable* entry = cached(st)) return entry;
    return reread(dirFd);
}

// After one of the layer's own changes: the table for editing (copied when a search still holds
// it) and the directory's new stamps; null when the directory is not cached.
NameTable* editable(int dirFd, const struct stat& before) {
    std::list<CachedTable>& tables = cache().tables;
    for (CachedTable& entry : tables) {
        if (entry.device != before.st_dev || entry.inode != before.st_ino) continue;
        struct stat st {};
        if (::fstat(dirFd, &st) != 0) return nullptr;
        entry.modified = st.st_mtim;
        entry.changed = st.st_ctim;
        entry.validAt = now();
        if (entry.table.use_count() > 1) entry.table = std::make_shared<NameTable>(*entry.table);
        return entry.table.get();
    }
    return nullptr;
}

void forget(const struct stat& st) {
    cache().tables.remove_if([&](const CachedTable& c) { return c.device == st.st_dev && c.inode == st.st_ino; });
}

bool byDosName(const NameEntry& a, const NameEntry& b) { return a.dosName < b.dosName; }

// A racy table lacks `dosName`: whether to read the directory again. Yes when a host entry of
// that name exists as DOS writes it or as this layer creates it, or when the table is older than
// the interval; otherwise the table is trusted, so that a copy that looks for each new name in a
// directory it keeps changing does not read the whole directory for every file. What that can
// miss is small: a change after the table's stamps changes them (and the table is read again),
// so only a host entry of another spelling made in the very tick of the last stamp waits.
bool worthRereading(int dirFd, const CachedTable& entry, std::string_view dosName) {
    struct stat st {};
    const std::string written(dosName);
    if (::fstatat(dirFd, written.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0) return true;
    if (::fstatat(dirFd, newHostName(written).c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0) return true;
    return monotonicMs() - entry.readAt >= kRacyRereadInterval;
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
            if (dosName) table.conflicts = true;
            needAlias.push_back(&host);
        }
    }
    for (const std::string* host : needAlias) {
        std::string alias = aliasName(*host);
        if (!taken.insert(alias).second) {
            table.conflicts = true;  // see the header: left out deterministically
            continue;
        }
        table.entries.push_back({*parseName(alias), std::move(alias), *host});
    }
    std::sort(table.entries.begin(), table.entries.end(), byDosName);
    return table;
}

const NameEntry* findName(int dirFd, std::string_view dosName, Lookup lookup, std::shared_ptr<const NameTable>& table) {
    CachedTable* entry = tableOf(dirFd);
    if (!entry) return nullptr;
    const NameEntry* found = entry->table->find(dosName);
    if (found) {
        // The host entry may have gone since a racy table was read.
        struct stat st {};
        if (!entry->racy() || ::fstatat(dirFd, found->hostName.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0) {
            table = entry->table;
            return found;
        }
    } else if (lookup == Lookup::New || !entry->racy() || !worthRereading(dirFd, *entry, dosName)) {
        table = entry->table;
        errno = 0;
        return nullptr;
    }
    entry = reread(dirFd);
    if (!entry) return nullptr;
    table = entry->table;
    errno = 0;
    return entry->table->find(dosName);
}

std::shared_ptr<const NameTable> currentNameTable(int dirFd) {
    CachedTable* entry = tableOf(dirFd);
    if (entry && entry->racy()) entry = reread(dirFd);
    return entry ? entry->table : nullptr;
}

void forgetNameTable(int dirFd) {
    struct stat st {};
    if (::fstat(dirFd, &st) == 0) forget(st);
}

void forgetAllNameTables() { cache().tables.clear(); }

void setRacyMarginForTests(int seconds) { stampMargin = seconds; }

void noteAdded(int dirFd, const std::string& hostName) {
    struct stat st {};
    if (::fstat(dirFd, &st) != 0) return;
    NameTable* table = editable(dirFd, st);
    if (!table) return;
    std::optional<std::string> dosName = exactDosName(hostName);
    if (!dosName || table->find(*dosName)) {
        forget(st);  // an alias or a clash: let the next lookup read the directory
        return;
    }
    NameEntry entry{*parseName(*dosName), std::move(*dosName), hostName};
    const auto at = std::lower_bound(table->entries.begin(), table->entries.end(), entry, byDosName);
    table->entries.insert(at, std::move(entry));
}

void noteRemoved(int dirFd, const std::string& hostName) {
    struct stat st {};
    if (::fstat(dirFd, &st) != 0) return;
    NameTable* table = editable(dirFd, st);
    if (!table) return;
    if (table->conflicts) {
        forget(st);
        return;
    }
    // A host name that is its own DOS name is found by that name; others are looked for one by one.
    if (const std::optional<std::string> dosName = exactDosName(hostName)) {
        const auto at = std::lower_bound(table->entries.begin(), table->entries.end(), *dosName,
                                         [](const NameEntry& e, const std::string& n) { return e.dosName < n; });
        if (at != table->entries.end() && at->hostName == hostName) {
            table->entries.erase(at);
            return;
        }
    }
    std::erase_if(table->entries, [&](const NameEntry& e) { return e.hostName == hostName; });
}

}  // namespace dos
