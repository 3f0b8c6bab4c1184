// The shared details of recently read host directories.
#include "platform/dos/host_details.h"

#include <list>

namespace dos {
namespace {

// Hands searches of an unchanged directory one shared set of entry details. A lookup finds the
// directory by device and inode, then compares stamps, name table and generation; a hit moves to
// the front, a miss puts a new unread set there. A noted host change empties the list, but
// searches already running keep the set they hold.
constexpr size_t kKept = 4;

struct Kept {
    dev_t device;
    ino_t inode;
    timespec modified;
    timespec changed;
    off_t size;
    // Weak, so the cache keeps no name table alive; once the table is gone, lock() gives null and
    // the set stops matching.
    std::weak_ptr<const NameTable> table;
    uint64_t generation;
    std::shared_ptr<HostDetails> details;
};

struct DetailsCache {
    std::list<Kept> kept;  // most recently used first
    uint64_t generation = 0;
};

DetailsCache& cache() {
    static DetailsCache instance;
    return instance;
}

bool sameTime(const timespec& a, const timespec& b) { return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec; }

bool matches(const Kept& k, const struct stat& st, const std::shared_ptr<const NameTable>& table, uint64_t generation) {
    return k.device == st.st_dev && k.inode == st.st_ino && sameTime(k.modified, st.st_mtim) &&
           sameTime(k.changed, st.st_ctim) && k.size == st.st_size && k.generation == generation &&
           k.table.lock() == table && k.details->entries.size() == table->entries.size();
}

}  // namespace

std::shared_ptr<HostDetails> sharedHostDetails(const struct stat& st, const std::shared_ptr<const NameTable>& table) {
    DetailsCache& c = cache();
    for (auto it = c.kept.begin(); it != c.kept.end(); ++it) {
        if (it->device != st.st_dev || it->inode != st.st_ino) continue;
        if (matches(*it, st, table, c.generation)) {
            c.kept.splice(c.kept.begin(), c.kept, it);
            return c.kept.front().details;
        }
        // A directory has at most one set here, so the outdated one goes and the scan can stop.
        c.kept.erase(it);
        break;
    }
    auto details = std::make_shared<HostDetails>();
    details->entries.resize(table->entries.size());
    c.kept.push_front({st.st_dev, st.st_ino, st.st_mtim, st.st_ctim, st.st_size, table, c.generation, details});
    // With four kept, a fifth directory pushes out the least recently used.
    if (c.kept.size() > kKept) c.kept.pop_back();
    return details;
}

void noteHostChange() {
    DetailsCache& c = cache();
    ++c.generation;
    c.kept.clear();
}

}  // namespace dos
