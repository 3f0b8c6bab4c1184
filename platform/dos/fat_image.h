// The storage of a FAT12 or FAT16 disk image: the image file (locked for the run), its geometry
// from the boot sector, the file allocation table held in memory and written through to every
// copy, cluster reads and writes, and the check made before the image is used.
//
// Every access is bounded by the geometry, so a damaged image gives errors, never a crash. The
// table in memory is the first copy; a change is written to each copy with one write per copy of
// the bytes that changed, so a process killed between two writes of the layer leaves either the
// old entries or the new ones, never half of one.
#pragma once

#include <unistd.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/kernel/unique_fd.h"

namespace dos::fat {

constexpr uint32_t kFreeCluster = 0;
constexpr uint32_t kFirstCluster = 2;

struct Geometry {
    uint64_t base = 0;  // where the volume begins in the image file (a partition's start)
    bool partitioned = false;
    uint32_t bytesPerSector = 512;
    uint32_t sectorsPerCluster = 1;
    uint32_t reservedSectors = 1;
    uint32_t fatCount = 2;
    uint32_t rootEntries = 224;
    uint32_t totalSectors = 0;
    uint32_t fatSectors = 0;
    int fatBits = 12;
    uint32_t clusterCount = 0;  // data clusters: numbers 2 ... clusterCount + 1
    uint32_t clusterBytes = 512;

    uint64_t fatOffset(uint32_t copy) const {
        return base + (uint64_t(reservedSectors) + uint64_t(copy) * fatSectors) * bytesPerSector;
    }
    uint64_t rootOffset() const { return fatOffset(fatCount); }
    uint64_t dataOffset() const {
        return rootOffset() + (uint64_t(rootEntries) * 32 + bytesPerSector - 1) / bytesPerSector * bytesPerSector;
    }
    uint64_t clusterOffset(uint32_t cluster) const {
        return dataOffset() + uint64_t(cluster - kFirstCluster) * clusterBytes;
    }
    uint64_t volumeBytes() const { return uint64_t(totalSectors) * bytesPerSector; }
    uint32_t lastCluster() const { return clusterCount + 1; }
};

// Reads the geometry from the boot sector at the start of `fd`, or from the first FAT12 or FAT16
// partition of its partition table. "" or a message saying what is wrong.
std::string readGeometry(int fd, uint64_t fileBytes, Geometry& out);

class Image {
public:
    // Opens and locks the image: exclusively for writing, shared for reading. On failure null,
    // with a message in `error`; `readOnly` comes back true when the image could only be read
    // (a read-only file, another program writing it, a damage that writing could spread), with
    // the reason in `note`.
    static std::unique_ptr<Image> open(const std::string& path, bool& readOnly, std::string& error, std::string& note);

    const Geometry& geometry() const { return geometry_; }
    bool readOnly() const { return readOnly_; }
    const std::string& path() const { return path_; }

    // The table entry of a cluster (end-of-chain values are reported as they stand).
    uint32_t entry(uint32_t cluster) const;
    bool isEnd(uint32_t value) const { return value >= endMark() - 7; }
    uint32_t endMark() const { return geometry_.fatBits == 12 ? 0xFFF : 0xFFFF; }
    bool isDataCluster(uint32_t value) const { return value >= kFirstCluster && value <= geometry_.lastCluster(); }
    // Changes an entry in memory; flushTable writes what changed to every copy.
    void setEntry(uint32_t cluster, uint32_t value);
    bool flushTable();
    // Counts every change of the table, so callers can tell whether a chain they hold is current.
    uint64_t tableGeneration() const { return generation_; }

    // The clusters of the chain from `first`: false when it loops, leaves the data area or meets
    // a free or bad cluster before its end.
    bool chain(uint32_t first, std::vector<uint32_t>& out) const;
    // Takes `count` free clusters, preferring those right after `near`; false when there are
    // not enough (nothing is taken then). The table is not changed until the caller links them.
    bool findFree(uint32_t count, uint32_t near, std::vector<uint32_t>& out);
    uint32_t freeClusters() const { return free_; }

    // Reads or writes bytes of the image; false when the host refuses or they lie outside it.
    bool read(uint64_t offset, void* buffer, size_t count) const;
    bool write(uint64_t offset, const void* buffer, size_t count);
    // Writes bytes at `offset` within a chain of clusters, merging neighbouring clusters into one
    // write.
    bool writeChain(const std::vector<uint32_t>& clusters, uint64_t offset, const void* buffer, size_t count);
    bool readChain(const std::vector<uint32_t>& clusters, uint64_t offset, void* buffer, size_t count) const;

    // Writes what the host holds of the image through to its disk (fdatasync).
    bool sync() { return ::fdatasync(fd_.get()) == 0; }

    // Refuses every further write: after a host write failed, so no half-done change is built
    // on, or when the check of the tree found damage that writing could spread.
    void stopWriting() { readOnly_ = true; }
    // Whether the table's copies agree.
    bool copiesAgree() const;

private:
    Image() = default;

    std::string path_;
    kernel::UniqueFd fd_;
    Geometry geometry_;
    bool readOnly_ = false;
    std::vector<uint8_t> table_;  // the first copy, as it is on disk
    size_t dirtyBegin_ = SIZE_MAX;
    size_t dirtyEnd_ = 0;
    uint32_t free_ = 0;
    uint32_t nextFree_ = kFirstCluster;  // where a search without a neighbour to prefer begins
    uint64_t generation_ = 0;
};

}  // namespace dos::fat
