// An archive read through the DOS services.
#include "tools/archive_file.h"

#include <algorithm>

#include "platform/dos.h"

namespace {

// The last position a DOS file has.
constexpr uint64_t LAST_POSITION = 0xFFFFFFFFu;
// The largest move of one DOS seek from the current position.
constexpr uint64_t LARGEST_MOVE = 0x7FFFFFFF;

}  // namespace

ArchiveFile::ArchiveFile(LPCSTR fileName) { open_ = dosOpen(fileName, DOS_ACCESS_READ, handle_) == 0; }

ArchiveFile::~ArchiveFile() {
    if (open_) dosClose(handle_);
}

bool ArchiveFile::read(void* buffer, size_t count) {
    auto* out = static_cast<char*>(buffer);
    while (count > 0) {
        const uint16_t chunk = static_cast<uint16_t>(std::min<size_t>(count, 0xFFFF));
        uint16_t transferred = 0;
        if (dosRead(handle_, out, chunk, transferred) != 0 || transferred == 0) return false;
        position_ += transferred;
        out += transferred;
        count -= transferred;
    }
    return true;
}

bool ArchiveFile::skip(uint64_t count) {
    if (count > LAST_POSITION - position_) return false;
    while (count > 0) {
        const uint64_t move = std::min(count, LARGEST_MOVE);
        uint32_t reached = 0;
        if (dosSeek(handle_, static_cast<int32_t>(move), DOS_SEEK_CUR, reached) != 0) return false;
        position_ = reached;
        count -= move;
    }
    return true;
}

bool ArchiveFile::seekTo(uint64_t position) {
    if (position > LAST_POSITION) return false;
    uint32_t reached = 0;
    if (dosSeek(handle_, 0, DOS_SEEK_SET, reached) != 0) return false;
    position_ = reached;
    return skip(position);
}

bool ArchiveFile::size(uint32_t& bytes) {
    if (dosSeek(handle_, 0, DOS_SEEK_END, bytes) != 0) return false;
    return seekTo(position_);  // back to where the reader was
}
