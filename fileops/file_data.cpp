// The copy buffer and the single-file copy and move.
#include "fileops/file_data.h"

#include <cctype>
#include <cstdint>

#include "core/shared_ops.h"
#include "platform/dos.h"

bool AllocCopyBuffer(CopyBuffer& buffer) {
    buffer = CopyBuffer{};
    // The sizes run 10240, 9216 and so on down to 1024; the next value, 0, is below the step and
    // ends the loop before the unsigned size can wrap.
    for (UINT size = COPY_BUFFER_LARGEST; size >= COPY_BUFFER_STEP; size -= COPY_BUFFER_STEP) {
        HLOCAL handle;
        if (void* data = AllocLockedLocal(LHND, size, handle)) {
            buffer.handle = handle;
            buffer.data = data;
            buffer.size = size;
            return true;
        }
    }
    return false;
}

void FreeCopyBuffer(CopyBuffer& buffer) {
    FreeLockedLocal(buffer.handle);
    buffer = CopyBuffer{};
}

namespace {

// The length of an open file, read by seeking to its end and back to its start.
int64_t fileLength(uint16_t handle) {
    uint32_t end = 0, start = 0;
    // The position is 32 bits wide but the result 64, so -1 can report a failed seek without
    // clashing with a real length.
    if (dosSeek(handle, 0, DOS_SEEK_END, end) != 0) return -1;
    // Without this seek back the first read of copyBytes would start at the end and find nothing.
    if (dosSeek(handle, 0, DOS_SEEK_SET, start) != 0) return -1;
    return end;
}

// Copies the bytes; true when every one of them was written.
bool copyBytes(uint16_t from, uint16_t to, void* buffer, UINT size) {
    int64_t remaining = fileLength(from);
    if (remaining < 0) return false;
    const auto block = static_cast<uint16_t>(size);
    for (;;) {
        uint16_t read = 0;
        // A read error and the end of the file both leave the loop here; only the count in
        // `remaining` tells them apart. With a 10240-byte block, a file of 25000 bytes is read as
        // 10240, 10240, 4520 and then 0, which leaves 0 remaining.
        if (dosRead(from, buffer, block, read) != 0 || read == 0) break;
        uint16_t written = 0;
        const bool failed = dosWrite(to, buffer, read, written) != 0;
        remaining -= written;
        if (failed || written < read) return false;
    }
    // Below zero means the source gave more bytes than its length at the start, which still counts
    // as complete.
    return remaining <= 0;
}

// Lower-cased so that "C:" and "c:" compare equal; 0 stands for a path without a drive letter.
char driveOf(const char* path) {
    return path[0] != '\0' && path[1] == ':' ? static_cast<char>(std::tolower(static_cast<unsigned char>(path[0]))) : 0;
}

}  // namespace

int CopyFileData(const char* source, const char* target, void* buffer, UINT size) {
    uint16_t from = 0;
    if (dosOpen(source, DOS_ACCESS_READ, from) != 0) return FILE_DATA_SOURCE_FAILED;
    uint16_t to = 0;
    if (dosCreate(target, FA_NORMAL, to) != 0) {
        dosClose(from);
        return FILE_DATA_TARGET_FAILED;
    }
    bool complete = copyBytes(from, to, buffer, size);
    if (complete) {
        uint16_t date = 0, time = 0;
        // Set after the last write and while both handles are open; a failure here does not make
        // the copy incomplete.
        if (dosGetFileDateTime(from, date, time) == 0) dosSetFileDateTime(to, date, time);
    }
    dosClose(from);
    // Data written behind can first fail when the target is closed.
    if (dosClose(to) != 0) complete = false;
    if (complete) return FILE_DATA_DONE;
    // Reached only after dosCreate has succeeded, so a target that could not be created is never
    // deleted here.
    dosDelete(target);
    return FILE_DATA_INCOMPLETE;
}

bool MovesByRename(const char* source, const char* target) {
    const char targetDrive = driveOf(target);
    // A source without a drive letter gives 0, which differs from any letter in the target, so
    // that pair is moved by copying.
    return targetDrive == 0 || targetDrive == driveOf(source);
}

int MoveFileData(const char* source, const char* target, void* buffer, UINT size) {
    if (MovesByRename(source, target))
        return dosRename(source, target) == 0 ? FILE_DATA_DONE : FILE_DATA_RENAME_REFUSED;
    const int result = CopyFileData(source, target, buffer, size);
    if (result == FILE_DATA_DONE) dosDelete(source);
    return result;
}
