// An archive opened for reading through the DOS services, for the archive readers: whole reads
// and forward moves over the headers, and the headers' little-endian fields.
//
// Reads go through one buffer of a disk page: the headers of small members lie within a page or
// two of each other, and the system reads whole pages from the disk in any case, so that a walk
// over many small members costs a DOS read per page instead of several per member. A move forward
// only changes the position; the file is positioned when a read needs bytes that the buffer does
// not hold. Nothing is allocated: the buffer is part of the object, which a reader keeps on its
// stack.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>

#include "platform/win16.h"

// The readers take the headers' little-endian fields as they lie in memory.
static_assert(std::endian::native == std::endian::little);

class ArchiveFile {
public:
    // Opens `fileName` (relative to the current DOS directory) for reading.
    explicit ArchiveFile(LPCSTR fileName);
    ~ArchiveFile();
    ArchiveFile(const ArchiveFile&) = delete;
    ArchiveFile& operator=(const ArchiveFile&) = delete;

    bool isOpen() const { return open_; }
    // Reads exactly `count` bytes at the file position. False at the end of the file, when fewer
    // bytes are left (a header cut short) and on a read error.
    bool read(void* buffer, size_t count);
    // Moves the file position forward by `count` bytes (beyond the end is allowed: the next read
    // then finds nothing). False when the position would pass 4 GiB - 1.
    bool skip(uint64_t count);
    // Moves the file position to `position` from the start; false beyond 4 GiB - 1.
    bool seekTo(uint64_t position);
    // The file's size in bytes; false on an error.
    bool size(uint32_t& bytes);
    uint32_t position() const { return position_; }

private:
    static constexpr size_t BUFFER_SIZE = 4096;

    // Reads at the file position into `out` (at most `count` bytes, at least one unless the file
    // ends there or fails); the number read.
    size_t readAtPosition(char* out, size_t count);

    uint16_t handle_ = 0;
    bool open_ = false;
    uint32_t position_ = 0;        // where the next read starts
    uint32_t handlePosition_ = 0;  // where the DOS handle stands
    uint32_t bufferStart_ = 0;     // the file position of buffer_[0]
    size_t bufferLength_ = 0;
    char buffer_[BUFFER_SIZE];
};
