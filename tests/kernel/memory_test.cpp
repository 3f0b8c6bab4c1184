// Local and global memory: contents through reallocation, the 16-bit limits, the failure hook,
// lock counts and handles that are not reused soon.
#include <gtest/gtest.h>

#include <cstring>
#include <set>

#include "platform/win16.h"

namespace {

// A failure still armed when a test ends would hit an allocation of the next one, so each test
// disarms the hook, even after a failed ASSERT.
class MemoryTest : public ::testing::Test {
protected:
    void TearDown() override { SetAllocationFailure(0); }
};

bool allBytesAre(const char* p, size_t n, char value) {
    for (size_t i = 0; i < n; ++i)
        if (p[i] != value) return false;
    return true;
}

TEST_F(MemoryTest, ReallocationKeepsTheContentsAndZeroesTheGrowth) {
    HLOCAL h = LocalAlloc(LMEM_MOVEABLE | LMEM_ZEROINIT, 100);
    ASSERT_TRUE(h);
    EXPECT_EQ(LocalSize(h), 100u);
    char* p = static_cast<char*>(LocalLock(h));
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(allBytesAre(p, 100, 0));
    // The fill differs from zero, so that old contents and zeroed growth can be told apart after
    // the block grows.
    std::memset(p, 'x', 100);
    LocalUnlock(h);

    EXPECT_EQ(LocalReAlloc(h, 60000, LMEM_MOVEABLE | LMEM_ZEROINIT), h);
    EXPECT_EQ(LocalSize(h), 60000u);
    // The handle stays the same, but a movable block may have moved, so its address has to be
    // fetched again.
    p = static_cast<char*>(LocalLock(h));
    EXPECT_TRUE(allBytesAre(p, 100, 'x'));
    EXPECT_TRUE(allBytesAre(p + 100, 60000 - 100, 0));
    LocalUnlock(h);

    EXPECT_EQ(LocalReAlloc(h, 10, LMEM_MOVEABLE), h);
    EXPECT_EQ(LocalSize(h), 10u);
    EXPECT_TRUE(allBytesAre(static_cast<char*>(LocalLock(h)), 10, 'x'));
    // The free functions return 0 on success and the handle itself on failure.
    EXPECT_FALSE(LocalFree(h));
}

TEST_F(MemoryTest, BlocksAboveTheLargestOneFail) {
    // A listing of tens of thousands of entries needs a local block well above 64 KB.
    EXPECT_TRUE(LocalAlloc(LMEM_FIXED, 65536 * 26));
    // The largest block is 0xFF0000 bytes, and one byte more is refused. The next size, at the top
    // of the 32-bit range, must fail too instead of wrapping around to a small block.
    EXPECT_FALSE(LocalAlloc(LMEM_FIXED, 0xFF0001));
    EXPECT_FALSE(LocalAlloc(LMEM_FIXED, 0xFFFFFFFFu));
    EXPECT_TRUE(GlobalAlloc(GMEM_MOVEABLE, 0xFF0000));
    EXPECT_FALSE(GlobalAlloc(GMEM_MOVEABLE, 0xFF0001));

    HLOCAL h = LocalAlloc(LMEM_MOVEABLE, 16);
    std::memcpy(LocalLock(h), "sixteen bytes!!", 16);
    LocalUnlock(h);
    // A reallocation that fails leaves the old block, its size and its contents as they were. The
    // text is 15 characters and its terminator, filling the 16 bytes.
    EXPECT_FALSE(LocalReAlloc(h, 0xFF0001, LMEM_MOVEABLE));
    EXPECT_EQ(LocalSize(h), 16u);
    EXPECT_STREQ(static_cast<char*>(LocalLock(h)), "sixteen bytes!!");
}

TEST_F(MemoryTest, TheFailureHookFailsTheNthCallOnce) {
    HLOCAL kept = LocalAlloc(LMEM_MOVEABLE, 8);
    std::memcpy(LocalLock(kept), "keep me", 8);
    LocalUnlock(kept);

    // One count runs across local and global calls, allocations and reallocations alike.
    SetAllocationFailure(3);
    EXPECT_TRUE(LocalAlloc(LMEM_FIXED, 10));
    EXPECT_TRUE(GlobalAlloc(GMEM_FIXED, 10));
    EXPECT_FALSE(LocalReAlloc(kept, 4000, LMEM_MOVEABLE));  // the third call
    EXPECT_TRUE(LocalAlloc(LMEM_FIXED, 10));                // only once
    EXPECT_EQ(LocalSize(kept), 8u);
    EXPECT_STREQ(static_cast<char*>(LocalLock(kept)), "keep me");
    LocalUnlock(kept);

    SetAllocationFailure(1);
    EXPECT_FALSE(GlobalAlloc(GMEM_MOVEABLE, 10));
    // Setting 0 cancels the armed failure. It would have struck the second call from here, so two
    // allocations are needed to show that it is gone.
    SetAllocationFailure(2);
    SetAllocationFailure(0);
    EXPECT_TRUE(LocalAlloc(LMEM_FIXED, 10));
    EXPECT_TRUE(LocalAlloc(LMEM_FIXED, 10));

    // A run of failures: the second call and the two after it.
    SetAllocationFailure(2, 3);
    EXPECT_TRUE(LocalAlloc(LMEM_FIXED, 10));
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(LocalAlloc(LMEM_FIXED, 10)) << i;
    EXPECT_TRUE(LocalAlloc(LMEM_FIXED, 10));
}

TEST_F(MemoryTest, LockCountsAndStaleHandles) {
    HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE, 32);
    void* first = GlobalLock(h);
    EXPECT_EQ(GlobalLock(h), first);
    // Unlocking returns nonzero while locks remain. Two locks are held, so the first call leaves
    // one and the second leaves none. A further call finds the count at zero and leaves it there.
    EXPECT_TRUE(GlobalUnlock(h));
    EXPECT_FALSE(GlobalUnlock(h));
    EXPECT_FALSE(GlobalUnlock(h));
    EXPECT_FALSE(GlobalFree(h));

    // After the free, every call on the old handle reports failure in its own way: a null address,
    // size 0, a null handle, and from GlobalFree the handle itself.
    EXPECT_EQ(GlobalLock(h), nullptr);
    EXPECT_EQ(GlobalSize(h), 0u);
    EXPECT_FALSE(GlobalReAlloc(h, 64, GMEM_MOVEABLE));
    EXPECT_EQ(GlobalFree(h), h);
    EXPECT_EQ(LocalFree(HLOCAL(0)), HLOCAL(0));
}

TEST_F(MemoryTest, FreedHandlesAreNotHandedOutAgainSoon) {
    // A block that stays while the handle counter wraps around the 16-bit range.
    HLOCAL live = LocalAlloc(LMEM_MOVEABLE, 4);
    std::memcpy(LocalLock(live), "abc", 4);
    LocalUnlock(live);

    std::set<WORD> recent;
    // 70000 rounds exceed the 65536 values of a 16-bit handle, so the numbering must come round to
    // the live block's handle and step over it.
    for (int i = 0; i < 70000; ++i) {
        HLOCAL h = LocalAlloc(LMEM_FIXED, 1);
        ASSERT_TRUE(h);
        ASSERT_NE(h, live);
        // Repeats cannot be avoided over the full 70000 rounds, so only the first 60000 handles
        // have to differ from each other.
        if (i < 60000) {
            ASSERT_TRUE(recent.insert(static_cast<WORD>(h)).second) << "handle reused after " << i;
        }
        ASSERT_FALSE(LocalFree(h));
    }
    EXPECT_STREQ(static_cast<char*>(LocalLock(live)), "abc");
}

}  // namespace
