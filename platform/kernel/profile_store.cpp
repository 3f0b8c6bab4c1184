// The profile cache: one parsed copy per host path, checked against the file's stamp on every use;
// writes under the writers' lock.
#include "platform/kernel/profile_store.h"

#include <cstdio>
#include <cstdlib>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/kernel/profile_disk.h"
#include "platform/kernel/profile_testing.h"

namespace profile {
namespace {

struct CachedFile {
    FileStamp stamp;
    IniFile file;
};

std::unordered_map<std::string, CachedFile> cache;
// The files whose leftover temporary files this run has removed already.
std::unordered_set<std::string> tidied;
// How long a writer waits for another process's write to end.
std::chrono::milliseconds lockPatience{5000};

// The gathered updates, in the order they were made.
struct QueuedUpdate {
    Place place;
    std::function<void(IniFile&)> edit;
};
std::vector<QueuedUpdate> queued;
int gatherDepth = 0;

// Reads the file as it is on disk now, past the cache: under the lock, a stamp that looks equal
// (a file system with coarse times) must not hide another process's write.
const IniFile* freshFile(const Place& place, bool& existed) {
    FileRead read = readWholeFile(place);
    if (read.status == ReadStatus::Failed) {
        cache.erase(place.hostPath);
        return nullptr;
    }
    existed = read.status == ReadStatus::Read;
    CachedFile& entry = cache[place.hostPath];
    entry.stamp = read.stamp;
    entry.file = existed ? IniFile::parse(std::move(read.bytes)) : IniFile{};
    return &entry.file;
}

// The locked part of every write: the lock, the leftovers of dead writers, the current state.
template <typename Change>
bool underLock(const Place& place, Change change) {
    FolderLock lock(place, lockPatience);
    if (!lock.held()) return false;
    if (tidied.insert(place.hostPath).second) removeLeftovers(place);
    bool existed = false;
    const IniFile* current = freshFile(place, existed);
    if (!current) return false;
    return change(*current, existed);
}

// Writes `bytes` as the file's new state `next` and caches it.
bool store(const Place& place, std::string_view bytes, IniFile next) {
    if (!replaceFile(place, bytes)) {
        cache.erase(place.hostPath);
        return false;
    }
    const std::optional<FileStamp> stamp = stampOf(place);
    if (!stamp) {
        cache.erase(place.hostPath);
        return true;
    }
    cache[place.hostPath] = CachedFile{*stamp, std::move(next)};
    return true;
}

// Writes the gathered updates of the file at `hostPath` in one update (the place of its first),
// and forgets them.
bool flushFile(const std::string& hostPath) {
    std::vector<std::function<void(IniFile&)>> edits;
    std::optional<Place> place;
    for (auto it = queued.begin(); it != queued.end();) {
        if (it->place.hostPath != hostPath) {
            ++it;
            continue;
        }
        if (!place) place = std::move(it->place);
        edits.push_back(std::move(it->edit));
        it = queued.erase(it);
    }
    if (!place) return true;
    const bool written = updateFile(*place, [&](IniFile& file) {
        for (const auto& edit : edits) edit(file);
    });
    if (!written) std::fprintf(stderr, "The settings file %s could not be written.\n", hostPath.c_str());
    return written;
}

bool hasQueued(const std::string& hostPath) {
    return std::any_of(queued.begin(), queued.end(),
                       [&](const QueuedUpdate& u) { return u.place.hostPath == hostPath; });
}

}  // namespace

const IniFile* cachedFile(const Place& place) {
    if (hasQueued(place.hostPath)) flushFile(place.hostPath);
    const std::optional<FileStamp> stamp = stampOf(place);
    if (!stamp) {
        cache.erase(place.hostPath);
        return nullptr;
    }
    const auto found = cache.find(place.hostPath);
    if (found != cache.end() && found->second.stamp == *stamp) return &found->second.file;
    if (!stamp->exists) {
        CachedFile& entry = cache[place.hostPath];
        entry = CachedFile{};
        return &entry.file;
    }
    bool existed = false;
    return freshFile(place, existed);
}

bool updateFile(const Place& place, const std::function<void(IniFile&)>& edit) {
    return underLock(place, [&](const IniFile& current, bool existed) {
        const std::string before = current.serialize();
        IniFile next = current;
        edit(next);
        const std::string after = next.serialize();
        if (after == before && (existed || after.empty())) return true;
        return store(place, after, std::move(next));
    });
}

bool ensureFile(const Place& place) {
    if (hasQueued(place.hostPath)) flushFile(place.hostPath);
    return underLock(place, [&](const IniFile&, bool existed) { return existed || store(place, "", IniFile{}); });
}

void queueUpdate(Place place, std::function<void(IniFile&)> edit) {
    static const bool flushAtExit = std::atexit([] { flushUpdates(); }) == 0;
    (void)flushAtExit;
    queued.push_back({std::move(place), std::move(edit)});
}

bool gathering() { return gatherDepth > 0; }

void beginGathering() { ++gatherDepth; }

void endGathering() {
    if (gatherDepth > 0 && --gatherDepth == 0) flushUpdates();
}

bool flushUpdates() {
    bool allWritten = true;
    while (!queued.empty()) {
        const std::string hostPath = queued.front().place.hostPath;
        allWritten = flushFile(hostPath) && allWritten;
    }
    return allWritten;
}

namespace testing {
void clearCache() {
    cache.clear();
    tidied.clear();
}
void setLockPatience(std::chrono::milliseconds patience) { lockPatience = patience; }
}  // namespace testing

}  // namespace profile
