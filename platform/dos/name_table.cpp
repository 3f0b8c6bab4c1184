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
#include <map>

#include "platform/dos/host_details.h"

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
    bool stale = false;  // to be read again before it is used

    bool racy() const { return std::max(modified.tv_sec, changed.tv_sec) + stampMargin > validAt; }
};

using DirectoryKey = std::pair<dev_t, ino_t>;

struct TableCache {
    std::list<CachedTable> tables;  // most recently used first
    // The names handed out in directories whose tables left the cache.
    std::map<DirectoryKey, HandedOutNames> handedOut;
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

// The age of an entry, for the claimants of a contested name.
EntryAge ageOf(int dirFd, const std::string& hostName) {
    EntryAge age;
    struct statx st {};
    if (::statx(dirFd, hostName.c_str(), AT_SYMLINK_NOFOLLOW | AT_STATX_DONT_SYNC, STATX_BTIME | STATX_INO, &st) != 0)
        return age;
    age.inode = st.stx_ino;
    if (st.stx_mask & STATX_BTIME) {
        age.hasBirth = true;
        age.birthSeconds = st.stx_btime.tv_sec;
        age.birthNanoseconds = st.stx_btime.tv_nsec;
    }
    return age;
}

// Whether `names` (read from the directory) are exactly the host names of `handedOut`.
bool sameNames(std::vector<std::string>& names, const HandedOutNames& handedOut) {
    std::erase_if(names, [](const std::string& n) { return n == "." || n == ".."; });
    if (names.size() != handedOut.entries.size()) return false;
    std::sort(names.begin(), names.end());
    for (size_t i = 0; i < names.size(); ++i)
        if (names[i] != std::string_view(handedOut.hostNames.data() + handedOut.entries[i].first)) return false;
    return true;
}

// Marks which entries of `table` are or may be directories: those named in `directories`.
void noteDirectories(NameTable& table, std::vector<std::string>& directories) {
    std::sort(directories.begin(), directories.end());
    for (NameEntry& entry : table.entries)
        entry.mayBeDirectory = std::binary_search(directories.begin(), directories.end(), entry.hostName);
}

// The directory's table: `unchanged` (kept as it is) when the directory still holds exactly its
// entries, else a new one keeping the names handed out before.
std::shared_ptr<NameTable> readTable(int dirFd, const HandedOutNames* previous,
                                     const std::shared_ptr<NameTable>& unchanged = nullptr) {
    // The entries straight from the host in large blocks, through a descriptor of its own (the
    // reading position belongs to it). The layer runs on one thread: one block serves every reading.
    const int copy = ::openat(dirFd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (copy < 0) return nullptr;
    std::vector<std::string> names;
    std::vector<std::string> directories;  // the names that are or may be directories
    alignas(dirent64) static char block[32768];
    for (;;) {
        const ssize_t length = ::getdents64(copy, block, sizeof block);
        if (length < 0) {
            const int saved = errno;
            ::close(copy);
            errno = saved;
            return nullptr;
        }
        if (length == 0) break;
        for (ssize_t at = 0; at < length;) {
            const auto* entry = reinterpret_cast<const dirent64*>(block + at);
            at += entry->d_reclen;
            names.emplace_back(entry->d_name);
            if (entry->d_type == DT_DIR || entry->d_type == DT_UNKNOWN) directories.emplace_back(entry->d_name);
        }
    }
    ::close(copy);
    // A racy table read again usually finds what it had: the names need not be settled again.
    if (unchanged && previous && sameNames(names, *previous)) {
        noteDirectories(*unchanged, directories);
        return unchanged;
    }
    const AgeOf age = [dirFd](const std::string& hostName) { return ageOf(dirFd, hostName); };
    auto table = std::make_shared<NameTable>(assignNames(std::move(names), previous, age));
    noteDirectories(*table, directories);
    return table;
}

// The cache entry of a directory (moved to the front), or null. An entry whose directory changed
// since is marked stale.
CachedTable* cached(const struct stat& st) {
    std::list<CachedTable>& tables = cache().tables;
    for (auto it = tables.begin(); it != tables.end(); ++it) {
        if (it->device != st.st_dev || it->inode != st.st_ino) continue;
        if (!sameTime(it->modified, st.st_mtim) || !sameTime(it->changed, st.st_ctim)) it->stale = true;
        tables.splice(tables.begin(), tables, it);
        return &tables.front();
    }
    return nullptr;
}

// Keeps the names of the least recently used table in the compact form and lets the table go.
void evictLast() {
    TableCache& c = cache();
    const CachedTable& last = c.tables.back();
    c.handedOut[{last.device, last.inode}] = handedOutNames(*last.table);
    c.tables.pop_back();
}

// Reads the directory and caches the table, keeping the names handed out before. `known` is
// what the host said of the directory just before, when the caller has it.
CachedTable* reread(int dirFd, const struct stat* known = nullptr) {
    const time_t readAt = now();
    struct stat st {};
    if (known) st = *known;
    else if (::fstat(dirFd, &st) != 0) return nullptr;
    TableCache& c = cache();
    const DirectoryKey key{st.st_dev, st.st_ino};
    HandedOutNames previous;
    const auto old = std::find_if(c.tables.begin(), c.tables.end(),
                                  [&](const CachedTable& t) { return t.device == st.st_dev && t.inode == st.st_ino; });
    if (old != c.tables.end()) {
        previous = handedOutNames(*old->table);
    } else if (const auto kept = c.handedOut.find(key); kept != c.handedOut.end()) {
        previous = std::move(kept->second);
        c.handedOut.erase(kept);
    }
    std::shared_ptr<NameTable> table = readTable(dirFd, &previous, old != c.tables.end() ? old->table : nullptr);
    if (!table) {
        if (old == c.tables.end() && !previous.empty()) c.handedOut[key] = std::move(previous);
        return nullptr;
    }
    if (old != c.tables.end()) c.tables.erase(old);
    c.tables.push_front({st.st_dev, st.st_ino, st.st_mtim, st.st_ctim, readAt, std::move(table), monotonicMs()});
    if (c.tables.size() > kCacheSize) evictLast();
    return &c.tables.front();
}

CachedTable* tableOf(int dirFd, const struct stat* dirStat) {
    struct stat st {};
    if (dirStat) st = *dirStat;
    else if (::fstat(dirFd, &st) != 0) return nullptr;
    CachedTable* entry = cached(st);
    if (entry && !entry->stale) return entry;
    return reread(dirFd, &st);
}

// After one of the layer's own changes: the table for editing (copied when a search still holds
// it), which takes the directory's new stamps `st` (read after the change); null when the
// directory is not cached.
NameTable* editable(const struct stat& st) {
    std::list<CachedTable>& tables = cache().tables;
    for (CachedTable& entry : tables) {
        if (entry.device != st.st_dev || entry.inode != st.st_ino) continue;
        entry.modified = st.st_mtim;
        entry.changed = st.st_ctim;
        entry.validAt = now();
        noteHostChange();  // details gathered for the old table no longer fit it
        if (entry.table.use_count() > 1) entry.table = std::make_shared<NameTable>(*entry.table);
        return entry.table.get();
    }
    return nullptr;
}

void markStale(const struct stat& st) {
    for (CachedTable& c : cache().tables)
        if (c.device == st.st_dev && c.inode == st.st_ino) c.stale = true;
}

bool byDosName(const NameEntry& a, const NameEntry& b) { return a.dosName < b.dosName; }

// The live entry of a host name. Its DOS name is nearly always its own name or one of its first
// alias candidates, each found in one step; the others are looked for one by one.
NameEntry* entryOfHostName(NameTable& table, const std::string& hostName) {
    for (NameChoice choice = OWN_NAME; choice <= 3; ++choice) {
        const std::string dosName = nameOfChoice(hostName, choice);
        if (dosName.empty()) continue;
        NameEntry* entry = table.find(dosName);
        if (entry && entry->hostName == hostName) return entry;
    }
    for (NameEntry& e : table.entries)
        if (!e.removed && e.hostName == hostName) return &e;
    return nullptr;
}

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

const NameEntry* findName(int dirFd, std::string_view dosName, Lookup lookup, std::shared_ptr<const NameTable>& table,
                          const struct stat* dirStat, struct stat* entryStat) {
    CachedTable* entry = tableOf(dirFd, dirStat);
    if (!entry) return nullptr;
    const NameEntry* found = entry->table->find(dosName);
    // What the host says of a found entry, taken once for the racy check and the caller alike.
    const auto hostSays = [&](const NameEntry& e) {
        struct stat st {};
        const bool present = ::fstatat(dirFd, e.hostName.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0;
        if (entryStat) *entryStat = present ? st : decltype(st){};
        return present;
    };
    if (found) {
        // The host entry may have gone since a racy table was read; a table that is not racy is
        // trusted, and the caller learns from the status that the entry is missing.
        const bool racy = entry->racy();
        if ((!racy && !entryStat) || hostSays(*found) || !racy) {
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
    found = entry->table->find(dosName);
    if (found && entryStat) hostSays(*found);
    return found;
}

std::shared_ptr<const NameTable> currentNameTable(int dirFd, const struct stat* dirStat) {
    CachedTable* entry = tableOf(dirFd, dirStat);
    if (entry && entry->racy()) entry = reread(dirFd);
    // A search walks the entries by position: it gets them without the removed ones.
    if (entry && entry->table->removedCount > 0) {
        if (entry->table.use_count() > 1) entry->table = std::make_shared<NameTable>(*entry->table);
        entry->table->compact();
    }
    return entry ? entry->table : nullptr;
}

void forgetNameTable(int dirFd) {
    struct stat st {};
    if (::fstat(dirFd, &st) == 0) markStale(st);
}

void forgetAllNameTables() {
    cache().tables.clear();
    cache().handedOut.clear();
}

void dropCachedNameTablesForTests() {
    while (!cache().tables.empty()) evictLast();
}

void setRacyMarginForTests(int seconds) { stampMargin = seconds; }

void noteAdded(int dirFd, const std::string& hostName) {
    struct stat st {};
    if (::fstat(dirFd, &st) != 0) return;
    NameTable* table = editable(st);
    if (!table) return;
    // The host name is new: the layer created it under a no-replace rule.
    NameEntry entry = nameForNewEntry(*table, hostName);
    if (entry.dosName.empty()) return;
    const auto at = std::lower_bound(table->entries.begin(), table->entries.end(), entry, byDosName);
    table->entries.insert(at, std::move(entry));
}

void noteRemoved(int dirFd, const std::string& hostName) {
    struct stat st {};
    if (::fstat(dirFd, &st) != 0) return;
    NameTable* table = editable(st);
    if (!table) return;
    if (NameEntry* entry = entryOfHostName(*table, hostName)) table->remove(*entry);
    // Compacting once half the entries went keeps a removal's cost constant on average.
    if (table->removedCount > table->entries.size() / 2) table->compact();
}

}  // namespace dos
