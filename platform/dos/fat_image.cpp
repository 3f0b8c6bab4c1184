// The storage of a FAT disk image: geometry, lock, table and clusters (fat_image.h).
#include "platform/dos/fat_image.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace dos::fat {
namespace {

// Opens a disk image in stages: open and lock the file, derive the geometry from a boot sector,
// load the first table copy, compare the others and count free clusters. Afterwards table lookups
// and changes work in memory; setEntry widens a dirty byte range that flushTable writes to the
// copies, so a caller that links clusters must flush. Table, directory and file data all reach the
// host through write, which enforces the read-only state and the volume's bounds. Chain transfers
// split a byte range into contiguous runs first.
constexpr size_t kSectorBytes = 512;
// The cluster count alone decides the width of table entries: up to 4084 means 12 bits, up to
// 65524 means 16.
constexpr uint32_t kMaxFat12Clusters = 4084;
constexpr uint32_t kMaxFat16Clusters = 65524;
// Four records of 16 bytes follow, ending at byte 510, where the two signature bytes stand.
constexpr size_t kPartitionTable = 446;
constexpr uint8_t kFatPartitionTypes[] = {0x01, 0x04, 0x06, 0x0E, 0x11, 0x14, 0x16, 0x1E};
constexpr uint8_t kFat32PartitionTypes[] = {0x0B, 0x0C, 0x1B, 0x1C};

// Built from single bytes, so it needs no alignment; packed 12-bit entries are read at odd offsets
// too. Bytes 0x34 0x12 give 0x1234.
uint32_t le16(const uint8_t* p) { return uint32_t(p[0]) | uint32_t(p[1]) << 8; }
uint32_t le32(const uint8_t* p) { return le16(p) | le16(p + 2) << 16; }

bool powerOfTwo(uint32_t value) { return value != 0 && (value & (value - 1)) == 0; }

// Repeats pread until all bytes have arrived, as one call may return fewer. Reaching the end of
// the file counts as failure, and the buffer may then be partly filled.
bool hostRead(int fd, uint64_t offset, void* buffer, size_t count) {
    size_t done = 0;
    while (done < count) {
        const ssize_t n = ::pread(fd, static_cast<char*>(buffer) + done, count - done, off_t(offset + done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += size_t(n);
    }
    return true;
}

// The BPB of a boot sector at `base`: "" when it describes a FAT12 or FAT16 volume.
std::string parseBootSector(const uint8_t* s, uint64_t base, Geometry& g) {
    g = Geometry{};
    g.base = base;
    g.bytesPerSector = le16(s + 11);
    g.sectorsPerCluster = s[13];
    g.reservedSectors = le16(s + 14);
    g.fatCount = s[16];
    g.rootEntries = le16(s + 17);
    // A zero 16-bit count means that the 32-bit field holds the total.
    g.totalSectors = le16(s + 19) ? le16(s + 19) : le32(s + 32);
    g.fatSectors = le16(s + 22);
    const uint32_t bps = g.bytesPerSector;
    // Also keeps the divisions below from dividing by zero.
    if (bps != 512 && bps != 1024 && bps != 2048 && bps != 4096) return "no FAT boot sector (bytes per sector)";
    if (!powerOfTwo(g.sectorsPerCluster) || g.sectorsPerCluster > 128)
        return "no FAT boot sector (sectors per cluster)";
    if (g.reservedSectors == 0 || g.fatCount == 0 || g.fatCount > 4)
        return "no FAT boot sector (reserved sectors, FATs)";
    // FAT32 leaves both fields zero, since its table size is stored elsewhere and its root is an
    // ordinary chain.
    if (g.fatSectors == 0 || g.rootEntries == 0) return "a FAT32 volume, which is not supported";
    const uint32_t rootSectors = (g.rootEntries * 32 + bps - 1) / bps;
    // A floppy with 1 reserved sector, 2 FATs of 9 sectors and 224 root entries has 1 + 18 + 14 =
    // 33; of 2880 sectors 2847 remain, and with one sector per cluster that means 12-bit entries.
    const uint64_t overhead = uint64_t(g.reservedSectors) + uint64_t(g.fatCount) * g.fatSectors + rootSectors;
    // The unsigned subtraction below would wrap around without this test.
    if (g.totalSectors <= overhead) return "no FAT boot sector (sector counts)";
    g.clusterBytes = bps * g.sectorsPerCluster;
    g.clusterCount = uint32_t((g.totalSectors - overhead) / g.sectorsPerCluster);
    if (g.clusterCount == 0) return "no FAT boot sector (no clusters)";
    if (g.clusterCount > kMaxFat16Clusters) return "a FAT32 volume, which is not supported";
    g.fatBits = g.clusterCount <= kMaxFat12Clusters ? 12 : 16;
    return "";
}

}  // namespace

std::string readGeometry(int fd, uint64_t fileBytes, Geometry& out) {
    uint8_t sector[kSectorBytes];
    if (fileBytes < kSectorBytes || !hostRead(fd, 0, sector, sizeof sector)) return "too short for a disk image";
    std::string why = parseBootSector(sector, 0, out);
    if (why.empty()) return "";
    // A hard-disk image: the first FAT12 or FAT16 partition of its table.
    if (sector[510] != 0x55 || sector[511] != 0xAA) return why;
    for (int i = 0; i < 4; ++i) {
        const uint8_t* p = sector + kPartitionTable + 16 * i;
        // Records are taken in order, so a FAT32 partition ahead of a FAT16 one ends the search
        // with this message.
        if (std::find(std::begin(kFat32PartitionTypes), std::end(kFat32PartitionTypes), p[4]) !=
            std::end(kFat32PartitionTypes))
            return "a FAT32 partition, which is not supported";
        if (std::find(std::begin(kFatPartitionTypes), std::end(kFatPartitionTypes), p[4]) ==
            std::end(kFatPartitionTypes))
            continue;
        // Widened before multiplying, as a start beyond 4 GiB overflows 32 bits. Start sector 63
        // gives byte 32256.
        const uint64_t base = uint64_t(le32(p + 8)) * kSectorBytes;
        uint8_t boot[kSectorBytes];
        if (base + kSectorBytes > fileBytes || !hostRead(fd, base, boot, sizeof boot))
            return "its partition lies beyond the end of the file";
        why = parseBootSector(boot, base, out);
        // Set after parsing, because parseBootSector resets the whole geometry.
        out.partitioned = true;
        return why.empty() ? "" : "its first FAT partition holds " + why;
    }
    return why;
}

// `readOnly` is both a request and a result: each stage may turn it on, none turns it off. Later
// stages run with the weaker access, and a null result comes with `error` set.
std::unique_ptr<Image> Image::open(const std::string& path, bool& readOnly, std::string& error, std::string& note) {
    std::unique_ptr<Image> image(new Image);
    image->path_ = path;
    // A file without write permission is read-only for everyone, its owner and root too.
    struct stat mode {};
    if (!readOnly && ::stat(path.c_str(), &mode) == 0 && !(mode.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH))) {
        readOnly = true;
        note = "the file is read-only";
    }
    if (!readOnly) {
        image->fd_.reset(::open(path.c_str(), O_RDWR | O_CLOEXEC | O_NOFOLLOW));
        // Only a refusal of write access leads to the second, read-only attempt; other failures,
        // such as a missing file, go straight to the error below.
        if (!image->fd_ && (errno == EACCES || errno == EROFS || errno == EPERM)) {
            readOnly = true;
            note = "the file is read-only";
        }
    }
    if (readOnly) image->fd_.reset(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW));
    if (!image->fd_) {
        error = std::string("cannot be opened (") + std::strerror(errno) + ")";
        return nullptr;
    }
    struct stat st {};
    // Asked of the open descriptor, so the answer concerns the very file that is read later, even
    // if the path is replaced meanwhile.
    if (::fstat(image->fd_.get(), &st) != 0 || !S_ISREG(st.st_mode)) {
        error = "is no disk image file";
        return nullptr;
    }
    // One writer at a time: another program that writes the image keeps us out; one that reads
    // it leaves us reading.
    if (!readOnly && ::flock(image->fd_.get(), LOCK_EX | LOCK_NB) != 0) {
        readOnly = true;
        note = "another program has it open";
    }
    // Also reached when the exclusive lock was just refused: other readers allow a shared lock, a
    // writer does not.
    if (readOnly && ::flock(image->fd_.get(), LOCK_SH | LOCK_NB) != 0) {
        error = "is being written by another program";
        return nullptr;
    }
    image->readOnly_ = readOnly;
    const uint64_t fileBytes = uint64_t(st.st_size);
    if (const std::string why = readGeometry(image->fd_.get(), fileBytes, image->geometry_); !why.empty()) {
        error = "is no FAT12 or FAT16 disk image: " + why;
        return nullptr;
    }
    Geometry& g = image->geometry_;
    if (g.base + g.dataOffset() > fileBytes) {
        error = "is shorter than its boot sector says";
        return nullptr;
    }
    image->table_.resize(size_t(g.fatSectors) * g.bytesPerSector);
    if (!image->read(g.fatOffset(0), image->table_.data(), image->table_.size())) {
        error = "cannot be read";
        return nullptr;
    }
    // A table too small for the clusters, or an image that ends early, cannot be written safely.
    const uint64_t tableEntries = uint64_t(image->table_.size()) * 8 / uint32_t(g.fatBits);
    std::string damage;
    if (tableEntries < uint64_t(g.clusterCount) + 2) {
        // Entries 0 and 1 belong to no cluster. Lowering the count keeps cluster numbers inside
        // the table for reading, while the entry width stays as derived from the boot sector.
        g.clusterCount = uint32_t(tableEntries - 2);
        damage = "its FAT is too small for its clusters";
    } else if (g.base + g.volumeBytes() > fileBytes) {
        damage = "the file is shorter than its boot sector says";
    } else if (!image->copiesAgree()) {
        damage = "its FAT copies differ";
    }
    // When the image is already read-only, the earlier note with its reason is kept.
    if (!damage.empty() && !readOnly) {
        readOnly = true;
        image->readOnly_ = true;
        note = damage + " (fsck.fat repairs it)";
    }
    // Runs after the count may have been lowered; from here on setEntry keeps the total up to
    // date.
    for (uint32_t c = kFirstCluster; c <= g.lastCluster(); ++c)
        if (image->entry(c) == kFreeCluster) ++image->free_;
    return image;
}

// Compares with the table in memory, so changes still waiting for flushTable would show as a
// difference. A copy that can't be read counts as differing.
bool Image::copiesAgree() const {
    std::vector<uint8_t> copy(table_.size());
    for (uint32_t i = 1; i < geometry_.fatCount; ++i)
        if (!read(geometry_.fatOffset(i), copy.data(), copy.size()) || copy != table_) return false;
    return true;
}

// A 12-bit entry starts at one and a half times its number: cluster 4 takes the low 12 bits at
// byte 6, cluster 5 the high 12 bits at byte 7. A cluster beyond the table reads as the end of a
// chain.
uint32_t Image::entry(uint32_t cluster) const {
    if (geometry_.fatBits == 16) {
        const size_t offset = size_t(cluster) * 2;
        return offset + 1 < table_.size() ? le16(&table_[offset]) : endMark();
    }
    const size_t offset = size_t(cluster) + cluster / 2;
    if (offset + 1 >= table_.size()) return endMark();
    const uint32_t pair = le16(&table_[offset]);
    return cluster & 1 ? pair >> 4 : pair & 0xFFF;
}

void Image::setEntry(uint32_t cluster, uint32_t value) {
    const uint32_t old = entry(cluster);
    const size_t offset = geometry_.fatBits == 16 ? size_t(cluster) * 2 : size_t(cluster) + cluster / 2;
    if (offset + 1 >= table_.size()) return;
    if (geometry_.fatBits == 16) {
        table_[offset] = uint8_t(value);
        table_[offset + 1] = uint8_t(value >> 8);
    } else if (cluster & 1) {
        // The byte shared with the even neighbour keeps its low half: value 0xABC puts 0xC into
        // the high half here and 0xAB into the next byte.
        table_[offset] = uint8_t((table_[offset] & 0x0F) | ((value << 4) & 0xF0));
        table_[offset + 1] = uint8_t(value >> 4);
    } else {
        table_[offset] = uint8_t(value);
        table_[offset + 1] = uint8_t((table_[offset + 1] & 0xF0) | ((value >> 8) & 0x0F));
    }
    // The free count follows transitions, so rewriting a used entry with another link leaves it
    // alone.
    if (old == kFreeCluster && value != kFreeCluster) --free_;
    if (old != kFreeCluster && value == kFreeCluster) ++free_;
    // One range spans all pending changes; unchanged bytes between two distant entries are written
    // again as they are.
    dirtyBegin_ = std::min(dirtyBegin_, offset);
    dirtyEnd_ = std::max(dirtyEnd_, offset + 2);
    ++generation_;
}

bool Image::flushTable() {
    if (dirtyBegin_ >= dirtyEnd_) return true;
    const size_t begin = dirtyBegin_;
    const size_t count = dirtyEnd_ - dirtyBegin_;
    dirtyBegin_ = SIZE_MAX;
    dirtyEnd_ = 0;
    for (uint32_t copy = 0; copy < geometry_.fatCount; ++copy)
        if (!write(geometry_.fatOffset(copy) + begin, &table_[begin], count)) return false;
    return true;
}

bool Image::chain(uint32_t first, std::vector<uint32_t>& out) const {
    out.clear();
    for (uint32_t cluster = first;;) {
        // Free and bad marks lie outside the data clusters, so they fail here. A chain longer than
        // the number of clusters must repeat one, which bounds the walk. On failure `out` holds
        // just the part walked.
        if (!isDataCluster(cluster) || out.size() > geometry_.clusterCount) return false;
        out.push_back(cluster);
        const uint32_t next = entry(cluster);
        if (isEnd(next)) return true;
        cluster = next;
    }
}

bool Image::findFree(uint32_t count, uint32_t near, std::vector<uint32_t>& out) {
    out.clear();
    if (count > free_) return false;
    const uint32_t span = geometry_.clusterCount;
    // Next fit: after the neighbour, else after the clusters taken last.
    const uint32_t start = (isDataCluster(near) ? near + 1 : nextFree_) - kFirstCluster;
    for (uint32_t i = 0; i < span && out.size() < count; ++i) {
        const uint32_t cluster = kFirstCluster + (start + i) % span;
        // The clusters found stay free in the table, so the caller must set their entries before
        // searching again, or the same ones may be returned.
        if (entry(cluster) == kFreeCluster) out.push_back(cluster);
    }
    if (out.size() == count) {
        nextFree_ = out.back() < geometry_.lastCluster() ? out.back() + 1 : kFirstCluster;
        return true;
    }
    out.clear();
    return false;
}

bool Image::read(uint64_t offset, void* buffer, size_t count) const {
    return hostRead(fd_.get(), offset, buffer, count);
}

bool Image::write(uint64_t offset, const void* buffer, size_t count) {
    // A request refused here leaves the image's state as it was; a host failure below stops all
    // later writes, since part of the data may already be on disk.
    if (readOnly_ || offset < geometry_.base || offset + count > geometry_.base + geometry_.volumeBytes()) return false;
    size_t done = 0;
    while (done < count) {
        const ssize_t n =
            ::pwrite(fd_.get(), static_cast<const char*>(buffer) + done, count - done, off_t(offset + done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            stopWriting();
            return false;
        }
        done += size_t(n);
    }
    return true;
}

namespace {

// Calls `step(imageOffset, bufferOffset, bytes)` for each run of neighbouring clusters that the
// byte range [offset, offset + count) of a chain covers; false when the range leaves the chain.
template <typename Step>
bool forEachRun(const Geometry& g, const std::vector<uint32_t>& clusters, uint64_t offset, size_t count, Step step) {
    const uint64_t cb = g.clusterBytes;
    size_t done = 0;
    while (done < count) {
        const uint64_t at = offset + done;
        size_t index = size_t(at / cb);
        // Noticed when the transfer gets there, so the runs before it have already been carried
        // out.
        if (index >= clusters.size()) return false;
        const uint64_t start = g.clusterOffset(clusters[index]) + at % cb;
        uint64_t bytes = cb - at % cb;
        // With 1024-byte clusters 5, 6, 9, offset 512 and 2000 bytes, the first run takes 512 +
        // 1024 = 1536 bytes from clusters 5 and 6, and the second the remaining 464 from cluster
        // 9.
        while (bytes < count - done && index + 1 < clusters.size() && clusters[index + 1] == clusters[index] + 1) {
            ++index;
            bytes += cb;
        }
        // Whole clusters were added above, so the last run may reach past the requested range.
        bytes = std::min<uint64_t>(bytes, count - done);
        if (!step(start, done, size_t(bytes))) return false;
        done += size_t(bytes);
    }
    return true;
}

}  // namespace

// Allocates nothing: the chain must already cover the range. The first run that fails ends the
// transfer, with earlier runs written.
bool Image::writeChain(const std::vector<uint32_t>& clusters, uint64_t offset, const void* buffer, size_t count) {
    const char* bytes = static_cast<const char*>(buffer);
    return forEachRun(geometry_, clusters, offset, count,
                      [&](uint64_t at, size_t from, size_t n) { return write(at, bytes + from, n); });
}

// After a false result the buffer may be filled in part.
bool Image::readChain(const std::vector<uint32_t>& clusters, uint64_t offset, void* buffer, size_t count) const {
    char* bytes = static_cast<char*>(buffer);
    return forEachRun(geometry_, clusters, offset, count,
                      [&](uint64_t at, size_t from, size_t n) { return read(at, bytes + from, n); });
}

}  // namespace dos::fat
