// The end of a ZIP archive: the end-of-central-directory record, at most 65535 bytes of comment
// before the end of the file, and for ZIP64 the locator right before it, which gives the offset
// of the ZIP64 end record.
#include "tools/zip_end_record.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace {

#pragma pack(push, 1)
struct EndRecord {
    char signature[4];  // "PK" 5 6
    uint16_t disk;
    uint16_t centralDisk;
    uint16_t entriesOnDisk;
    uint16_t entries;
    uint32_t centralSize;
    uint32_t centralOffset;  // 0xFFFFFFFF: in the ZIP64 end record
    uint16_t commentLength;
};
struct Zip64Locator {
    char signature[4];  // "PK" 6 7
    uint32_t endRecordDisk;
    uint64_t endRecordOffset;
    uint32_t disks;
};
struct Zip64EndRecord {
    char signature[4];  // "PK" 6 6
    uint64_t recordSize;
    uint16_t versionMadeBy;
    uint16_t versionNeeded;
    uint32_t disk;
    uint32_t centralDisk;
    uint64_t entriesOnDisk;
    uint64_t entries;
    uint64_t centralSize;
    uint64_t centralOffset;
};
#pragma pack(pop)
static_assert(sizeof(EndRecord) == 22);
static_assert(offsetof(EndRecord, centralOffset) == 16);
static_assert(sizeof(Zip64Locator) == 20);
static_assert(offsetof(Zip64Locator, endRecordOffset) == 8);
static_assert(sizeof(Zip64EndRecord) == 56);
static_assert(offsetof(Zip64EndRecord, centralOffset) == 48);

constexpr char END_SIGNATURE[4] = {'P', 'K', 5, 6};
constexpr char LOCATOR_SIGNATURE[4] = {'P', 'K', 6, 7};
constexpr char ZIP64_END_SIGNATURE[4] = {'P', 'K', 6, 6};
constexpr uint32_t IN_ZIP64_RECORD = 0xFFFFFFFF;

// The offset in `tail` of the end record: the last one whose comment reaches exactly to the end
// of the file, else the last complete one (the comment itself may hold the signature, or the
// file may go on behind the archive); -1 when there is none.
ptrdiff_t findEndRecord(const char* tail, size_t length) {
    ptrdiff_t complete = -1;
    for (size_t at = length - sizeof(EndRecord) + 1; at-- > 0;) {
        if (std::memcmp(tail + at, END_SIGNATURE, 4) != 0) continue;
        EndRecord record;
        std::memcpy(&record, tail + at, sizeof record);
        if (at + sizeof record + record.commentLength == length) return static_cast<ptrdiff_t>(at);
        if (complete < 0) complete = static_cast<ptrdiff_t>(at);
    }
    return complete;
}

// The central directory's offset from the ZIP64 records that end at `endRecordAt`.
bool zip64CentralOffset(ArchiveFile& archive, uint32_t endRecordAt, uint64_t& offset) {
    Zip64Locator locator;
    if (endRecordAt < sizeof locator || !archive.seekTo(endRecordAt - sizeof locator) ||
        !archive.read(&locator, sizeof locator) || std::memcmp(locator.signature, LOCATOR_SIGNATURE, 4) != 0)
        return false;
    Zip64EndRecord record;
    if (!archive.seekTo(locator.endRecordOffset) || !archive.read(&record, sizeof record) ||
        std::memcmp(record.signature, ZIP64_END_SIGNATURE, 4) != 0)
        return false;
    offset = record.centralOffset;
    return true;
}

}  // namespace

bool seekToCentralDirectory(ArchiveFile& archive, char* scratch) {
    uint32_t fileSize = 0;
    if (!archive.size(fileSize) || fileSize < sizeof(EndRecord)) return false;
    const uint32_t tailLength = std::min<uint32_t>(fileSize, ZIP_SCRATCH_SIZE);
    const uint32_t tailStart = fileSize - tailLength;
    if (!archive.seekTo(tailStart) || !archive.read(scratch, tailLength)) return false;
    const ptrdiff_t at = findEndRecord(scratch, tailLength);
    if (at < 0) return false;
    EndRecord record;
    std::memcpy(&record, scratch + at, sizeof record);
    uint64_t offset = record.centralOffset;
    if (offset == IN_ZIP64_RECORD && !zip64CentralOffset(archive, tailStart + static_cast<uint32_t>(at), offset))
        return false;
    return archive.seekTo(offset);
}
