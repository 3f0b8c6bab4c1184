// Local and global memory (LocalAlloc and friends): blocks on the host heap behind 16-bit handles,
// with a test hook that makes an allocation fail. A block is reached only through Lock; handles
// are handed out round-robin, so a freed handle is not reused soon and a stale one finds nothing.
#pragma once

#include "platform/win16/types.h"

constexpr UINT LMEM_FIXED = 0x0000;
constexpr UINT LMEM_MOVEABLE = 0x0002;
constexpr UINT LMEM_NOCOMPACT = 0x0010;
constexpr UINT LMEM_NODISCARD = 0x0020;
constexpr UINT LMEM_ZEROINIT = 0x0040;
constexpr UINT LMEM_MODIFY = 0x0080;
constexpr UINT LMEM_DISCARDABLE = 0x0F00;
constexpr UINT LHND = LMEM_MOVEABLE | LMEM_ZEROINIT;
constexpr UINT LPTR = LMEM_FIXED | LMEM_ZEROINIT;
constexpr UINT NONZEROLHND = LMEM_MOVEABLE;
constexpr UINT NONZEROLPTR = LMEM_FIXED;

constexpr UINT GMEM_FIXED = 0x0000;
constexpr UINT GMEM_MOVEABLE = 0x0002;
constexpr UINT GMEM_NOCOMPACT = 0x0010;
constexpr UINT GMEM_NODISCARD = 0x0020;
constexpr UINT GMEM_ZEROINIT = 0x0040;
constexpr UINT GMEM_MODIFY = 0x0080;
constexpr UINT GMEM_DISCARDABLE = 0x0100;
constexpr UINT GMEM_NOT_BANKED = 0x1000;
constexpr UINT GMEM_SHARE = 0x2000;
constexpr UINT GMEM_DDESHARE = 0x2000;
constexpr UINT GMEM_NOTIFY = 0x4000;
constexpr UINT GHND = GMEM_MOVEABLE | GMEM_ZEROINIT;
constexpr UINT GPTR = GMEM_FIXED | GMEM_ZEROINIT;

// Allocates a block of `bytes` (zeroed with LMEM_ZEROINIT); 0 when the heap is out of memory,
// when more than 16 MB less 64 KB are asked for, or when the failure hook fires.
HLOCAL LocalAlloc(UINT flags, UINT bytes);
// Resizes the block keeping its contents (the growth zeroed with LMEM_ZEROINIT) and returns its
// handle; LMEM_MODIFY changes only the flags. On failure returns 0 and the block is as it was; a
// pointer from LocalLock may change.
HLOCAL LocalReAlloc(HLOCAL mem, UINT bytes, UINT flags);
// The address of the block and one more lock; null for a handle that names no block.
LPVOID LocalLock(HLOCAL mem);
// One lock less; FALSE when the block is then unlocked (or was not locked or does not exist).
BOOL LocalUnlock(HLOCAL mem);
// Frees the block (locked or not); returns 0, or the handle when it names no block.
HLOCAL LocalFree(HLOCAL mem);
// The size asked for the block; 0 for a handle that names no block.
UINT LocalSize(HLOCAL mem);

// The global heap, the same way, up to the 16-bit world's largest block (16 MB less 64 KB).
HGLOBAL GlobalAlloc(UINT flags, DWORD bytes);
HGLOBAL GlobalReAlloc(HGLOBAL mem, DWORD bytes, UINT flags);
LPVOID GlobalLock(HGLOBAL mem);
BOOL GlobalUnlock(HGLOBAL mem);
HGLOBAL GlobalFree(HGLOBAL mem);
DWORD GlobalSize(HGLOBAL mem);

// Test hook: makes the n-th LocalAlloc, LocalReAlloc, GlobalAlloc or GlobalReAlloc call from now
// fail as if the heap were full (n = 1 the next call; 0 switches it off), and the `count` - 1
// calls after it too. Then it is off again.
void SetAllocationFailure(int n, int count = 1);
