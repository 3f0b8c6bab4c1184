// System information: the version words, the mode flags and the free memory figure.
#include <gtest/gtest.h>

#include "platform/kernel/system_info.h"
#include "platform/win16.h"

namespace {

// Compares the version and mode flags with the fixed values programs are told, and tests the
// memory figure in two steps: reading it from meminfo text, then capping it to 32 bits.
TEST(SystemInfo, VersionIsWindows310OnDos50) {
    const DWORD v = GetVersion();
    // The two words are laid out in opposite ways: Windows has its major number in the low byte,
    // DOS in the high byte.
    EXPECT_EQ(LOBYTE(LOWORD(v)), 3);
    EXPECT_EQ(HIBYTE(LOWORD(v)), 10);
    EXPECT_EQ(HIBYTE(HIWORD(v)), 5);
    EXPECT_EQ(LOBYTE(HIWORD(v)), 0);
}

TEST(SystemInfo, FlagsSayEnhancedModeOnA486WithCoprocessor) {
    const DWORD flags = GetWinFlags();
    for (DWORD bit : {WF_PMODE, WF_CPU486, WF_ENHANCED, WF_80x87}) EXPECT_TRUE(flags & bit) << bit;
    for (DWORD bit : {WF_CPU286, WF_CPU386, WF_STANDARD, WF_CPU086, WF_CPU186, WF_WLO})
        EXPECT_FALSE(flags & bit) << bit;
}

TEST(SystemInfo, MemAvailableIsReadInBytesAndCappedTo32Bits) {
    const std::string meminfo = "MemTotal:       16384000 kB\nMemFree:  100 kB\nMemAvailable:    2048 kB\n";
    EXPECT_EQ(systeminfo::memAvailableBytes(meminfo), 2048u * 1024);
    EXPECT_EQ(systeminfo::memAvailableBytes("MemFree: 1 kB\n"), std::nullopt);
    EXPECT_EQ(systeminfo::memAvailableBytes("MemAvailable: kB\n"), std::nullopt);
    EXPECT_EQ(systeminfo::memAvailableBytes("MemAvailable:99999999999999999999999 kB"), UINT64_MAX);

    // 4194303 KiB is 1024 bytes short of 2^32 and passes unchanged; one KiB more is exactly 2^32,
    // which a plain cast would turn into 0.
    EXPECT_EQ(systeminfo::capTo32Bits(4194303ull * 1024), 4194303u * 1024);
    EXPECT_EQ(systeminfo::capTo32Bits(4194304ull * 1024), 0xFFFFFFFFu);
    EXPECT_EQ(systeminfo::capTo32Bits(64ull << 30), 0xFFFFFFFFu);
    EXPECT_GT(GetFreeSpace(0), 0u);
}

}  // namespace
