// The copy buffer and the copy and the move of one file, which the copy, move, tree and wipe
// operations share.
#pragma once

#include "platform/win16.h"

// The copy buffer: one block of local memory for every read and write of an operation.
struct CopyBuffer {
    HLOCAL handle;
    void* data = nullptr;
    UINT size = 0;
};

// The largest copy buffer, and the step by which a smaller one is tried.
constexpr UINT COPY_BUFFER_LARGEST = 10240;
constexpr UINT COPY_BUFFER_STEP = 1024;

// Allocates the copy buffer, zero-filled: the largest of 10240, 9216, ... 1024 bytes that can be
// had. False (and `buffer` empty) when not even 1024 bytes can.
bool AllocCopyBuffer(CopyBuffer& buffer);
// Frees a buffer from AllocCopyBuffer (an empty one does nothing) and empties it.
void FreeCopyBuffer(CopyBuffer& buffer);

// Results of CopyFileData and MoveFileData.
constexpr int FILE_DATA_DONE = 0;
constexpr int FILE_DATA_SOURCE_FAILED = 1;  // the source cannot be opened
constexpr int FILE_DATA_TARGET_FAILED = 2;  // the target cannot be created
constexpr int FILE_DATA_INCOMPLETE = 3;     // the copy stopped short; the target is removed
constexpr int FILE_DATA_RENAME_REFUSED = 4;

// Copies the data of `source` into `target` (created with the normal attribute; an existing one
// is truncated) in blocks of `size` bytes through `buffer`, and gives the target the source's
// date and time. Attributes are not copied. A read that fails, a write that fails or writes
// less, and a close of the target that fails all give FILE_DATA_INCOMPLETE with the target
// removed: a copy is done only when every byte reached the target.
int CopyFileData(const char* source, const char* target, void* buffer, UINT size);

// Moves `source` to `target`: on one drive (the target has no drive letter or the source's) by a
// DOS rename, FILE_DATA_RENAME_REFUSED when it is refused; to another drive by CopyFileData, the
// source deleted only after a complete copy. Otherwise the result of CopyFileData.
int MoveFileData(const char* source, const char* target, void* buffer, UINT size);
// Whether MoveFileData moves by a rename: the target has no drive letter or the source's.
bool MovesByRename(const char* source, const char* target);
