// The directories of a FAT image (fat_directory.h).
#include "platform/dos/fat_directory.h"

#include <algorithm>
#include <cstring>
#include <deque>

namespace dos::fat {
namespace {

// Keeps directories as arrays of 32-byte slots in memory, read from the root area or a cluster
// chain and cached by first cluster. Lookups use a name index, while changes edit the slots first
// and then pass through writeSlots, which refreshes the index and free hint before writing to the
// image. Growing a subdirectory also changes the allocation table, which must be flushed before
// the new slots are used. The tree check loads directories through the same cache and records
// which clusters have an owner.
constexpr size_t kSlotBytes = sizeof(RawEntry);
constexpr uint8_t kLastLongNamePart = 0x40;

// Rotates the sum right by one bit and adds the next raw name byte, modulo 256: sum 0x03 and byte
// 0x41 give 0x80 + 0x01 + 0x41 = 0xC2.
uint8_t longNameChecksum(const uint8_t* name) {
    uint8_t sum = 0;
    for (int i = 0; i < 11; ++i) sum = uint8_t(((sum & 1) << 7) + (sum >> 1) + name[i]);
    return sum;
}

}  // namespace

// The order of the tests matters: a deleted long-name part keeps its attributes, so the first byte
// is tested before them, and 0x0F contains the label bit 0x08, so long names are tested before
// labels.
SlotKind slotKind(const RawEntry& entry) {
    if (entry.name[0] == 0) return SlotKind::End;
    if (entry.name[0] == kDeleted) return SlotKind::Free;
    if ((entry.attributes & 0x3F) == kLongNameAttributes) return SlotKind::LongName;
    if (entry.attributes & 0x08) return SlotKind::Label;
    if (entry.name[0] == '.') return SlotKind::Dot;
    return SlotKind::Entry;
}

Fcb entryName(const RawEntry& entry) {
    Fcb name;
    std::memcpy(name.data(), entry.name, name.size());
    if (uint8_t(name[0]) == 0x05) name[0] = char(kDeleted);
    return name;
}

void setEntryName(RawEntry& entry, const Fcb& name) {
    std::memcpy(entry.name, name.data(), name.size());
    // Stored as 0xE5, the first byte would make slotKind take a live entry for a free slot.
    if (entry.name[0] == kDeleted) entry.name[0] = 0x05;
}

// Callers share one object per directory, so a change made through one pointer is seen by all
// holders. A failed load is not cached, and the next call reads again.
DirectoryPtr Directories::load(uint32_t first) {
    if (const auto it = cache_.find(first); it != cache_.end()) return it->second;
    auto dir = std::make_shared<Directory>();
    dir->first = first;
    const Geometry& g = image_.geometry();
    if (first == 0) {
        dir->slots.resize(g.rootEntries);
        if (!image_.read(g.rootOffset(), dir->slots.data(), dir->slots.size() * kSlotBytes)) return nullptr;
    } else {
        if (!image_.chain(first, dir->clusters)) return nullptr;
        // Three clusters of 2048 bytes give 6144 / 32 = 192 slots.
        dir->slots.resize(dir->clusters.size() * g.clusterBytes / kSlotBytes);
        if (!image_.readChain(dir->clusters, 0, dir->slots.data(), dir->slots.size() * kSlotBytes)) return nullptr;
    }
    dir->indexed.resize(dir->slots.size());
    for (size_t i = 0; i < dir->slots.size(); ++i) {
        const SlotKind kind = slotKind(dir->slots[i]);
        // Slots behind the end mark may hold stale bytes, so they must not get into the index.
        if (kind == SlotKind::End) break;
        if (kind == SlotKind::Entry) reindex(*dir, i);
    }
    dir->freeHint = 0;
    cache_[first] = dir;
    return dir;
}

void Directories::forget(uint32_t first) {
    if (const auto it = cache_.find(first); it != cache_.end()) {
        // Holders of the pointer keep a valid object and can see the flag; a later load of the
        // same cluster number builds a new one.
        it->second->removed = true;
        cache_.erase(it);
    }
}

long Directories::find(const Directory& dir, const Fcb& name) {
    const auto it = dir.index.find(std::string(name.data(), name.size()));
    return it == dir.index.end() ? -1 : long(it->second);
}

long Directories::labelSlot() {
    const DirectoryPtr root = load(0);
    if (!root) return -1;
    for (size_t i = 0; i < root->slots.size(); ++i) {
        const SlotKind kind = slotKind(root->slots[i]);
        if (kind == SlotKind::End) break;
        if (kind == SlotKind::Label) return long(i);
    }
    return -1;
}

uint64_t Directories::slotOffset(const Directory& dir, size_t slot) const {
    const Geometry& g = image_.geometry();
    if (dir.first == 0) return g.rootOffset() + slot * kSlotBytes;
    const uint64_t byte = uint64_t(slot) * kSlotBytes;
    // With 2048-byte clusters, slot 70 is byte 2240: the chain's second cluster, 192 bytes in.
    return g.clusterOffset(dir.clusters[byte / g.clusterBytes]) + byte % g.clusterBytes;
}

// Keeps the index and the free hint of a slot that was (re)written.
void Directories::reindex(Directory& dir, size_t slot) {
    // The slot has already been overwritten by now, so the name to drop from the index comes from
    // this copy.
    std::string& old = dir.indexed[slot];
    if (!old.empty()) {
        // With duplicate names the index may point to another slot, whose record must stay.
        if (const auto it = dir.index.find(old); it != dir.index.end() && it->second == slot) dir.index.erase(it);
        old.clear();
    }
    const SlotKind kind = slotKind(dir.slots[slot]);
    if (kind == SlotKind::Entry) {
        const Fcb name = entryName(dir.slots[slot]);
        old.assign(name.data(), name.size());
        dir.index.emplace(old, slot);
    } else if ((kind == SlotKind::Free || kind == SlotKind::End) && slot < dir.freeHint) {
        dir.freeHint = slot;
    }
}

bool Directories::writeSlots(Directory& dir, size_t first, size_t count) {
    ++dir.generation;
    // add may have lengthened the slots, and reindex needs an element here for the slot it
    // handles.
    dir.indexed.resize(dir.slots.size());
    for (size_t i = first; i < first + count; ++i) reindex(dir, i);
    const size_t perCluster = image_.geometry().clusterBytes / kSlotBytes;
    for (size_t i = first; i < first + count;) {
        // One write per run of slots in one cluster.
        size_t end = first + count;
        // Neighbours in a chain may lie apart on disk, while the root is one contiguous area. With
        // 64 slots per cluster, slots 60 to 69 are written as 60 to 63 and 64 to 69.
        if (dir.first != 0) end = std::min(end, (i / perCluster + 1) * perCluster);
        if (!image_.write(slotOffset(dir, i), &dir.slots[i], (end - i) * kSlotBytes)) return false;
        i = end;
    }
    return true;
}

int Directories::add(Directory& dir, const RawEntry& entry, size_t& slot) {
    size_t i = std::min(dir.freeHint, dir.slots.size());
    while (i < dir.slots.size()) {
        const SlotKind kind = slotKind(dir.slots[i]);
        if (kind == SlotKind::Free || kind == SlotKind::End) break;
        ++i;
    }
    if (i < dir.slots.size() && slotKind(dir.slots[i]) == SlotKind::End && i + 1 < dir.slots.size() &&
        dir.slots[i + 1].name[0] != 0) {
        // What follows the end mark is no entry; the mark moves behind the new entry first.
        dir.slots[i + 1] = RawEntry{};
        // Were the entry written first, an interruption would leave the old end mark gone and the
        // stale slots behind it visible as entries.
        if (!writeSlots(dir, i + 1, 1)) return 29;
    }
    if (i == dir.slots.size()) {
        // The root has a fixed size and no chain to extend.
        if (dir.first == 0) return 5;
        std::vector<uint32_t> fresh;
        if (!image_.findFree(1, dir.clusters.back(), fresh)) return 5;
        const Geometry& g = image_.geometry();
        const std::vector<uint8_t> zeros(g.clusterBytes);
        // The cluster is zeroed before it is linked, so its old contents can't be read as entries;
        // zero bytes also make its first slot an end mark.
        if (!image_.write(g.clusterOffset(fresh[0]), zeros.data(), zeros.size())) return 29;
        image_.setEntry(fresh[0], image_.endMark());
        image_.setEntry(dir.clusters.back(), fresh[0]);
        if (!image_.flushTable()) return 29;
        dir.clusters.push_back(fresh[0]);
        dir.slots.resize(dir.slots.size() + g.clusterBytes / kSlotBytes);
    }
    dir.slots[i] = entry;
    slot = i;
    // The scan found no free slot before i, and i is now taken, so the hint's rule holds.
    dir.freeHint = i + 1;
    return writeSlots(dir, i, 1) ? 0 : 29;
}

// Walks back from the entry while the parts carry its checksum, which lies in the byte named
// createTenths here, and stops after the part flagged as last, since parts are stored in reverse
// order. Returns `slot` itself when there are none.
size_t Directories::longNameStart(const Directory& dir, size_t slot) const {
    const uint8_t sum = longNameChecksum(dir.slots[slot].name);
    size_t start = slot;
    while (start > 0) {
        const RawEntry& part = dir.slots[start - 1];
        if (slotKind(part) != SlotKind::LongName || part.createTenths != sum) break;
        --start;
        if (part.name[0] & kLastLongNamePart) break;
    }
    return start;
}

// Call it while the entry still has its old name, because the parts are recognised by that name's
// checksum.
bool Directories::removeLongName(Directory& dir, size_t slot) {
    const size_t start = longNameStart(dir, slot);
    if (start == slot) return true;
    for (size_t i = start; i < slot; ++i) dir.slots[i].name[0] = kDeleted;
    return writeSlots(dir, start, slot - start);
}

bool Directories::remove(Directory& dir, size_t slot) {
    // Found before the marking below, which changes a byte the checksum covers. The entry's
    // clusters stay allocated; freeing them is left to the caller.
    const size_t start = longNameStart(dir, slot);
    for (size_t i = start; i <= slot; ++i) dir.slots[i].name[0] = kDeleted;
    // The entry goes first: a long name left without its entry is an orphan that fsck.fat drops.
    if (!writeSlots(dir, slot, 1)) return false;
    return start == slot || writeSlots(dir, start, slot - start);
}

std::string Directories::checkTree() {
    // Indexed by cluster number, hence one element more than the last cluster; chain yields data
    // clusters only, so the index stays in range.
    std::vector<uint8_t> owned(size_t(image_.geometry().lastCluster()) + 1);
    const auto claim = [&](const std::vector<uint32_t>& clusters) {
        for (uint32_t c : clusters) {
            if (owned[c]) return false;
            owned[c] = 1;
        }
        return true;
    };
    std::deque<uint32_t> pending{0};
    std::vector<uint32_t> chain;
    while (!pending.empty()) {
        const uint32_t first = pending.front();
        pending.pop_front();
        // Tested before loading, so a directory entry that leads back to a visited directory ends
        // the walk instead of repeating it.
        if (first != 0 && owned[first]) return "a directory is cross-linked";
        const DirectoryPtr dir = load(first);
        if (!dir) return "a directory's cluster chain is broken";
        if (!claim(dir->clusters)) return "a directory is cross-linked";
        for (const RawEntry& entry : dir->slots) {
            const SlotKind kind = slotKind(entry);
            if (kind == SlotKind::End) break;
            // Dot entries are skipped, or a subdirectory would queue itself and its parent again.
            // A file without data has cluster 0 and owns nothing.
            if (kind != SlotKind::Entry || entry.cluster == 0) continue;
            if (!image_.isDataCluster(entry.cluster)) return "an entry starts beyond the data area";
            if (entry.attributes & 0x10) {
                pending.push_back(entry.cluster);
                continue;
            }
            if (!image_.chain(entry.cluster, chain)) return "a cluster chain loops or breaks off";
            if (!claim(chain)) return "clusters are cross-linked";
        }
    }
    return "";
}

}  // namespace dos::fat
