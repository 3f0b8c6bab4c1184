// An archive opened for reading through the DOS services, for the archive readers: whole reads,
// forward moves and the little-endian fields of the headers.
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
    uint16_t handle_ = 0;
    bool open_ = false;
    uint32_t position_ = 0;
};
