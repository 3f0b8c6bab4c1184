// DOS file handles: create, open, close, read, write, seek, date and time.
#include "platform/dos/file_handles.h"

#include <algorithm>
#include <array>
#include <memory>

#include "platform/dos.h"
#include "platform/dos/buffered_file.h"
#include "platform/dos/path.h"

namespace dos {
namespace {

// Maps the small numbers a DOS program holds to open files in one process-wide table. Creating and
// opening resolve the path, pick a free slot, ask the path's volume for the file and only then
// fill the slot. The other calls look the slot up first and answer DOSERR_INVALID_HANDLE when it
// is empty or out of range. Volume files take explicit offsets, so the current position lives
// here, and reads, writes and seeks move it.
constexpr int kFirstHandle = 5;
constexpr int kHandleCount = 255;
// Highest position a handle can hold; it fills the 32-bit position field exactly.
constexpr uint64_t kLargestPosition = 0xFFFFFFFFull;

// A slot is free exactly when `file` is null; access and position mean something only while it is
// set.
struct Handle {
    std::unique_ptr<OpenFile> file;
    uint8_t access = DOS_ACCESS_READ;
    uint32_t position = 0;
};

struct HandleTable {
    std::array<Handle, kHandleCount> handles;
};

HandleTable& table() {
    static HandleTable instance;
    return instance;
}

// The lowest free handle, as DOS gives them out, or -1.
int freeHandle() {
    // Slots below kFirstHandle are never given out, so numbers run from 5 to 254. Nothing is
    // reserved here: the slot stays free until install fills it.
    for (int h = kFirstHandle; h < kHandleCount; ++h)
        if (!table().handles[static_cast<size_t>(h)].file) return h;
    return -1;
}

Handle* handleAt(uint16_t handle) {
    // The range check must come before the array access, since the number comes straight from the
    // caller.
    if (handle < kFirstHandle || handle >= kHandleCount) return nullptr;
    Handle& h = table().handles[handle];
    return h.file ? &h : nullptr;
}

int install(int handle, std::unique_ptr<OpenFile> file, uint8_t access, uint16_t& out) {
    Handle& h = table().handles[static_cast<size_t>(handle)];
    h.file = bufferedFile(std::move(file));
    h.access = access;
    h.position = 0;
    out = static_cast<uint16_t>(handle);
    return 0;
}

}  // namespace

// Resetting each slot also restores the default access and position, so numbering starts again at
// 5.
void closeAllHandles() {
    for (Handle& h : table().handles) {
        if (h.file) h.file->close();
        h = Handle{};
    }
}

}  // namespace dos

using namespace dos;

int dosCreate(const char* path, uint8_t attributes, uint16_t& handle) {
    ResolvedPath resolved;
    const int error = resolvePath(path, PathRole::Entry, resolved);
    if (error == kBadLastName) return DOSERR_PATH_NOT_FOUND;
    if (error) return error;
    if (attributes & (FA_LABEL | FA_DIREC)) return DOSERR_ACCESS_DENIED;
    // The slot is found before the volume is asked, so a full table fails without creating a file
    // or emptying an existing one.
    const int free = freeHandle();
    if (free < 0) return DOSERR_TOO_MANY_OPEN_FILES;
    std::unique_ptr<OpenFile> file;
    if (const int failed = resolved.volume->create(resolved.components, attributes, file)) return failed;
    return install(free, std::move(file), DOS_ACCESS_READWRITE, handle);
}

namespace {

// Opens an existing file with `mode`'s access through the volume's `opener` and gives it a handle.
int openWith(const char* path, uint8_t mode, uint16_t& handle,
             int (Volume::*opener)(const DosPath&, uint8_t, std::unique_ptr<OpenFile>&)) {
    // Only the low three bits select the access; the higher mode bits are dropped, so 0x42 opens
    // as 2.
    const uint8_t access = mode & 0x07;
    if (access > DOS_ACCESS_READWRITE) return DOSERR_INVALID_ACCESS;
    ResolvedPath resolved;
    const int error = resolvePath(path, PathRole::Entry, resolved);
    // A bad last name counts as a missing file here, while dosCreate reports a missing path.
    if (error == kBadLastName) return DOSERR_FILE_NOT_FOUND;
    if (error) return error;
    const int free = freeHandle();
    if (free < 0) return DOSERR_TOO_MANY_OPEN_FILES;
    std::unique_ptr<OpenFile> file;
    if (const int failed = (resolved.volume->*opener)(resolved.components, access, file)) return failed;
    return install(free, std::move(file), access, handle);
}

}  // namespace

int dosOpen(const char* path, uint8_t mode, uint16_t& handle) { return openWith(path, mode, handle, &Volume::open); }

int dosOpenSoleName(const char* path, uint8_t mode, uint16_t& handle) {
    return openWith(path, mode, handle, &Volume::openSoleName);
}

int dosCommitFile(uint16_t handle) {
    Handle* h = handleAt(handle);
    if (!h) return DOSERR_INVALID_HANDLE;
    return h->file->commit();
}

// The slot is freed even when the close reports an error, so the number is invalid afterwards
// either way.
int dosClose(uint16_t handle) {
    Handle* h = handleAt(handle);
    if (!h) return DOSERR_INVALID_HANDLE;
    // Data written behind may first fail here (a full disk): the caller learns it at the close.
    const int error = h->file->close();
    *h = Handle{};
    return error;
}

int dosRead(uint16_t handle, void* buffer, uint16_t count, uint16_t& transferred) {
    transferred = 0;
    Handle* h = handleAt(handle);
    if (!h) return DOSERR_INVALID_HANDLE;
    if (h->access == DOS_ACCESS_WRITE) return DOSERR_ACCESS_DENIED;
    size_t done = 0;
    if (const int error = h->file->readAt(h->position, buffer, count, done)) return error;
    // Advances by what was really read, so a short read leaves the position right behind the last
    // byte delivered.
    h->position += static_cast<uint32_t>(done);
    transferred = static_cast<uint16_t>(done);
    return 0;
}

int dosWrite(uint16_t handle, const void* buffer, uint16_t count, uint16_t& transferred) {
    transferred = 0;
    Handle* h = handleAt(handle);
    if (!h) return DOSERR_INVALID_HANDLE;
    if (h->access == DOS_ACCESS_READ) return DOSERR_ACCESS_DENIED;
    // A write of zero bytes sets the file's size to the position: after a seek to 100 the file is
    // cut or extended to 100 bytes. The position stays.
    if (count == 0) return h->file->truncate(h->position);
    // A DOS file ends at 4 GiB - 1: what lies beyond is not written, as on a full disk.
    const size_t room = static_cast<size_t>(kLargestPosition - h->position);
    // At position 0xFFFFFFF0 the room is 15, so a write of 100 bytes passes on 15 and still
    // succeeds; the caller sees the shortfall in `transferred`.
    size_t done = 0;
    if (const int error = h->file->writeAt(h->position, buffer, std::min<size_t>(count, room), done)) return error;
    h->position += static_cast<uint32_t>(done);
    transferred = static_cast<uint16_t>(done);
    return 0;
}

int dosSeek(uint16_t handle, int32_t offset, uint8_t origin, uint32_t& position) {
    Handle* h = handleAt(handle);
    if (!h) return DOSERR_INVALID_HANDLE;
    int64_t base = 0;
    if (origin == DOS_SEEK_CUR) {
        base = h->position;
    } else if (origin == DOS_SEEK_END) {
        uint64_t size = 0;
        if (const int error = h->file->size(size)) return error;
        base = static_cast<int64_t>(size);
    } else if (origin != DOS_SEEK_SET) {
        return DOSERR_INVALID_FUNCTION;
    }
    // Worked out in 64 bits so that neither end wraps: position 10 with offset -11 gives -1 and is
    // refused. A refused seek leaves the position as it was, and a target past the end of the file
    // is accepted.
    const int64_t target = base + offset;
    if (target < 0) return DOSERR_NEGATIVE_SEEK;
    if (static_cast<uint64_t>(target) > kLargestPosition) return DOSERR_INVALID_FUNCTION;
    h->position = static_cast<uint32_t>(target);
    position = h->position;
    return 0;
}

int dosGetFileDateTime(uint16_t handle, uint16_t& date, uint16_t& time) {
    Handle* h = handleAt(handle);
    if (!h) return DOSERR_INVALID_HANDLE;
    return h->file->getDateTime(date, time);
}

int dosSetFileDateTime(uint16_t handle, uint16_t date, uint16_t time) {
    Handle* h = handleAt(handle);
    if (!h) return DOSERR_INVALID_HANDLE;
    return h->file->setDateTime(date, time);
}
