// Local and global memory: host heap blocks behind 16-bit handles handed out round-robin, with
// the allocation failure hook for tests.
#include "platform/win16/memory.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <unordered_map>

namespace {

struct FreeDeleter {
    void operator()(void* p) const { std::free(p); }
};

struct Block {
    std::unique_ptr<std::byte, FreeDeleter> data;
    size_t size = 0;
    unsigned locks = 0;
};

// The countdown of SetAllocationFailure: the call that brings it to zero fails, and so do the
// calls after it while failures are left.
int failureCountdown = 0;
int failuresLeft = 0;

bool failureHookFires() {
    if (failureCountdown <= 0) return false;
    if (--failureCountdown > 0) return false;
    if (--failuresLeft > 0) failureCountdown = 1;
    return true;
}

// One heap: its blocks by handle, and the next handle to try.
class HandleHeap {
public:
    explicit HandleHeap(size_t largestBlock) : largestBlock_(largestBlock) {}

    uint16_t allocate(UINT flags, size_t bytes) {
        if (failureHookFires() || bytes > largestBlock_) return 0;
        const uint16_t handle = freeHandle();
        if (handle == 0) return 0;
        // Never a null block, so that even an empty one has an address to lock.
        void* p = (flags & LMEM_ZEROINIT) ? std::calloc(std::max<size_t>(bytes, 1), 1)
                                          : std::malloc(std::max<size_t>(bytes, 1));
        if (!p) return 0;
        Block& block = blocks_[handle];
        block.data.reset(static_cast<std::byte*>(p));
        block.size = bytes;
        next_ = static_cast<uint16_t>(handle + 1);
        return handle;
    }

    uint16_t reallocate(uint16_t handle, size_t bytes, UINT flags) {
        if (failureHookFires()) return 0;
        Block* block = find(handle);
        if (!block) return 0;
        if (flags & LMEM_MODIFY) return handle;
        if (bytes > largestBlock_) return 0;
        void* p = std::realloc(block->data.get(), std::max<size_t>(bytes, 1));
        if (!p) return 0;  // realloc keeps the old block when it fails
        (void)block->data.release();
        block->data.reset(static_cast<std::byte*>(p));
        if ((flags & LMEM_ZEROINIT) && bytes > block->size)
            std::memset(block->data.get() + block->size, 0, bytes - block->size);
        block->size = bytes;
        return handle;
    }

    void* lock(uint16_t handle) {
        Block* block = find(handle);
        if (!block) return nullptr;
        ++block->locks;
        return block->data.get();
    }

    bool unlock(uint16_t handle) {
        Block* block = find(handle);
        if (!block || block->locks == 0) return false;
        return --block->locks > 0;
    }

    bool release(uint16_t handle) { return blocks_.erase(handle) == 1; }

    size_t size(uint16_t handle) {
        const Block* block = find(handle);
        return block ? block->size : 0;
    }

private:
    Block* find(uint16_t handle) {
        const auto it = blocks_.find(handle);
        return it == blocks_.end() ? nullptr : &it->second;
    }

    // The first handle from `next_` on that is not in use (0 never is a handle); 0 when all are.
    uint16_t freeHandle() const {
        uint16_t candidate = next_;
        for (unsigned tries = 0; tries < 0x10000; ++tries, ++candidate)
            if (candidate != 0 && !blocks_.contains(candidate)) return candidate;
        return 0;
    }

    size_t largestBlock_;
    std::unordered_map<uint16_t, Block> blocks_;
    uint16_t next_ = 1;
};

// Windows 3.1 in enhanced mode gives no single global block above 16 MB less 64 KB. The local heap
// has the same limit here rather than 64 KB: a panel's listing is one local block, and a folder of
// many thousand files must still fit (65535 entries need under 2 MB).
constexpr size_t kLargestBlock = 0xFF0000;

HandleHeap& localHeap() {
    static HandleHeap heap(kLargestBlock);
    return heap;
}

HandleHeap& globalHeap() {
    static HandleHeap heap(kLargestBlock);
    return heap;
}

uint16_t raw(HLOCAL h) { return h.value; }
uint16_t raw(HGLOBAL h) { return h.value; }

}  // namespace

// Allocates from the local heap (at most 16 MB less 64 KB in one block).
HLOCAL LocalAlloc(UINT flags, UINT bytes) { return localHeap().allocate(flags, bytes); }
// Resizes a local block in place of its handle; the old block survives a failure.
HLOCAL LocalReAlloc(HLOCAL mem, UINT bytes, UINT flags) { return localHeap().reallocate(raw(mem), bytes, flags); }
// Locks a local block and gives its address.
LPVOID LocalLock(HLOCAL mem) { return localHeap().lock(raw(mem)); }
// Unlocks a local block; FALSE once its lock count is zero.
BOOL LocalUnlock(HLOCAL mem) { return localHeap().unlock(raw(mem)) ? TRUE : FALSE; }
// Frees a local block; 0 on success, the handle when it names no block.
HLOCAL LocalFree(HLOCAL mem) { return localHeap().release(raw(mem)) ? HLOCAL() : mem; }
// The size of a local block as asked for.
UINT LocalSize(HLOCAL mem) { return static_cast<UINT>(localHeap().size(raw(mem))); }

// Allocates from the global heap (at most 16 MB less 64 KB).
HGLOBAL GlobalAlloc(UINT flags, DWORD bytes) { return globalHeap().allocate(flags, bytes); }
// Resizes a global block in place of its handle; the old block survives a failure.
HGLOBAL GlobalReAlloc(HGLOBAL mem, DWORD bytes, UINT flags) { return globalHeap().reallocate(raw(mem), bytes, flags); }
// Locks a global block and gives its address.
LPVOID GlobalLock(HGLOBAL mem) { return globalHeap().lock(raw(mem)); }
// Unlocks a global block; FALSE once its lock count is zero.
BOOL GlobalUnlock(HGLOBAL mem) { return globalHeap().unlock(raw(mem)) ? TRUE : FALSE; }
// Frees a global block; 0 on success, the handle when it names no block.
HGLOBAL GlobalFree(HGLOBAL mem) { return globalHeap().release(raw(mem)) ? HGLOBAL() : mem; }
// The size of a global block as asked for.
DWORD GlobalSize(HGLOBAL mem) { return static_cast<DWORD>(globalHeap().size(raw(mem))); }

// Test hook: the n-th allocation or reallocation from now fails.
void SetAllocationFailure(int n, int count) {
    failureCountdown = n > 0 && count > 0 ? n : 0;
    failuresLeft = count;
}
