// An archive read through the DOS services.
#include "tools/archive_file.h"

#include <algorithm>
#include <cstring>

#include "platform/dos.h"

namespace {

// The last position a DOS file has.
constexpr uint64_t LAST_POSITION = 0xFFFFFFFFu;
// The largest move of one DOS seek.
constexpr uint32_t LARGEST_MOVE = 0x7FFFFFFF;

}  // namespace

ArchiveFile::ArchiveFile(LPCSTR fileName) { open_ = dosOpen(fileName, DOS_ACCESS_READ, handle_) == 0; }

ArchiveFile::~ArchiveFile() {
    // A failed open leaves nothing to close, and `handle_` may still hold its initial 0, a valid
    // DOS handle number.
    if (open_) dosClose(handle_);
}

// Seeks only when `handlePosition_` differs from `position_`, so consecutive reads cost no extra
// DOS call.
size_t ArchiveFile::readAtPosition(char* out, size_t count) {
    if (handlePosition_ != position_) {
        // From the start, in moves that a DOS seek takes.
        uint32_t left = position_;
        uint32_t move = std::min(left, LARGEST_MOVE);
        uint32_t reached = 0;
        if (dosSeek(handle_, static_cast<int32_t>(move), DOS_SEEK_SET, reached) != 0) return 0;
        // Position 0xFFFFFFFF takes three moves: 0x7FFFFFFF from the start, then 0x7FFFFFFF and 1
        // from there.
        for (left -= move; left > 0; left -= move) {
            move = std::min(left, LARGEST_MOVE);
            if (dosSeek(handle_, static_cast<int32_t>(move), DOS_SEEK_CUR, reached) != 0) return 0;
        }
        handlePosition_ = reached;
    }
    uint16_t transferred = 0;
    // A DOS read counts in 16 bits; `read` loops for whatever is left beyond 65535 bytes.
    if (dosRead(handle_, out, static_cast<uint16_t>(std::min<size_t>(count, 0xFFFF)), transferred) != 0) return 0;
    handlePosition_ += transferred;
    return transferred;
}

// On false, bytes already copied stay in `buffer` and `position_` stands behind them.
bool ArchiveFile::read(void* buffer, size_t count) {
    auto* out = static_cast<char*>(buffer);
    while (count > 0) {
        // The first test keeps the unsigned difference from wrapping after a move back; an empty
        // buffer never matches.
        if (position_ >= bufferStart_ && position_ - bufferStart_ < bufferLength_) {
            const size_t offset = position_ - bufferStart_;
            const size_t taken = std::min(count, bufferLength_ - offset);
            std::memcpy(out, buffer_ + offset, taken);
            out += taken;
            count -= taken;
            position_ += static_cast<uint32_t>(taken);
            continue;
        }
        if (count >= BUFFER_SIZE) {
            // A long read (a long name, the tail of a ZIP archive) goes straight to the caller.
            const size_t done = readAtPosition(out, count);
            if (done == 0) return false;
            out += done;
            count -= done;
            position_ += static_cast<uint32_t>(done);
            continue;
        }
        const uint32_t start = position_;
        // The next pass copies from the refilled buffer. A failed read sets the length to 0, so
        // stale bytes are not served.
        bufferLength_ = readAtPosition(buffer_, BUFFER_SIZE);
        bufferStart_ = start;
        if (bufferLength_ == 0) return false;
    }
    return true;
}

bool ArchiveFile::skip(uint64_t count) {
    // Subtracting avoids overflow in the sum: at 0xFFFFFFF0, 15 is accepted and 16 refused.
    if (count > LAST_POSITION - position_) return false;
    position_ += static_cast<uint32_t>(count);
    return true;
}

bool ArchiveFile::seekTo(uint64_t position) {
    if (position > LAST_POSITION) return false;
    position_ = static_cast<uint32_t>(position);
    return true;
}

bool ArchiveFile::size(uint32_t& bytes) {
    if (dosSeek(handle_, 0, DOS_SEEK_END, bytes) != 0) return false;
    // The handle now stands at the end while `position_` is unchanged, so the next DOS read seeks
    // back.
    handlePosition_ = bytes;
    return true;
}
