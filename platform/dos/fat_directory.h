// The directories of a FAT image: the 32-byte entries, directories read once and kept in memory
// (the image is locked, so nothing else changes them), the writing of single entries, the
// finding and taking of free slots, and the check of the whole tree made before the image is used.
#pragma once

#include <bit>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/dos/fat_image.h"
#include "platform/dos/names.h"

namespace dos::fat {

static_assert(std::endian::native == std::endian::little, "directory entries are read in place");

#pragma pack(push, 1)
struct RawEntry {
    uint8_t name[11];
    uint8_t attributes;
    uint8_t caseFlags;
    uint8_t createTenths;
    uint16_t createTime;
    uint16_t createDate;
    uint16_t accessDate;
    uint16_t highCluster;
    uint16_t time;
    uint16_t date;
    uint16_t cluster;
    uint32_t size;
};
#pragma pack(pop)
static_assert(sizeof(RawEntry) == 32);

constexpr uint8_t kDeleted = 0xE5;
constexpr uint8_t kLongNameAttributes = 0x0F;

// What a slot holds.
enum class SlotKind { End, Free, LongName, Label, Dot, Entry };
SlotKind slotKind(const RawEntry& entry);
// The entry's name in its 11-byte form (a stored 0x05 stands for 0xE5).
Fcb entryName(const RawEntry& entry);
void setEntryName(RawEntry& entry, const Fcb& name);

struct Directory {
    uint32_t first = 0;              // its first cluster; 0 for the root
    std::vector<uint32_t> clusters;  // its chain (empty for the root)
    std::vector<RawEntry> slots;
    uint64_t generation = 0;  // counts the changes of its slots
    bool removed = false;
    // The slots of the entries by name, and the name each slot is indexed under ("" none), so
    // that a big directory is searched in one step; kept by Directories::writeSlots.
    std::unordered_map<std::string, size_t> index;
    std::vector<std::string> indexed;
    size_t freeHint = 0;  // the slots before it are taken
};
using DirectoryPtr = std::shared_ptr<Directory>;

class Directories {
public:
    explicit Directories(Image& image) : image_(image) {}

    // The directory starting at `first` (0 the root), read when first asked for; null when its
    // chain is broken or cannot be read.
    DirectoryPtr load(uint32_t first);
    void forget(uint32_t first);

    // The slot of an entry (files and directories, not labels or dots), or -1.
    static long find(const Directory& dir, const Fcb& name);
    // The slot of the volume label in the root, or -1.
    long labelSlot();

    // Writes slots [first, first + count) of the directory as they are in memory.
    bool writeSlots(Directory& dir, size_t first, size_t count);
    // Puts `entry` into a free slot, growing a subdirectory by one zeroed cluster when it is
    // full: 0, 5 when the root is full or the image cannot take it, 29 when a write failed.
    int add(Directory& dir, const RawEntry& entry, size_t& slot);
    // Marks the entry and the long-name parts before it as deleted.
    bool remove(Directory& dir, size_t slot);
    // Marks only the long-name parts before the entry as deleted (its name is about to change).
    bool removeLongName(Directory& dir, size_t slot);

    // Walks the whole tree and returns what makes writing unsafe (cross-linked clusters, chains
    // that loop or leave the data area, unreadable directories), or "".
    std::string checkTree();

private:
    uint64_t slotOffset(const Directory& dir, size_t slot) const;
    static void reindex(Directory& dir, size_t slot);
    size_t longNameStart(const Directory& dir, size_t slot) const;

    Image& image_;
    std::map<uint32_t, DirectoryPtr> cache_;
};

}  // namespace dos::fat
