// Listing operations that reach the entries and the active panel through their memory handles.
#include <gtest/gtest.h>

#include <cstring>

#include "core/app_state.h"
#include "core/listing_paths.h"
#include "core/listing_selection.h"
#include "core/listing_sizes.h"
#include "core/listing_sort.h"
#include "listing_builders.h"

namespace {

using namespace testsupport;

// Copies the entries into a movable block, as a panel holds them. The caller owns the handle and
// has to LocalFree it.
HLOCAL makeArray(std::initializer_list<FileEntry> entries) {
    const HLOCAL handle = LocalAlloc(LHND, static_cast<UINT>(entries.size() * sizeof(FileEntry)));
    auto* p = static_cast<FileEntry*>(LocalLock(handle));
    for (const FileEntry& e : entries) *p++ = e;
    LocalUnlock(handle);
    return handle;
}

// 23 files selected, one of 4 GiB, showed "32 Bytes in 23 Files": the 32-bit sum wrapped and the
// size itself stopped at 4294967295.
TEST(ListingMemory, SelectedBytesSumsSizesOfFourGibibytesWithoutWrapping) {
    FileEntry big = entry("big", "img");
    FileEntry small = entry("small", "", KIND_FILE, 32);
    FileEntry other = entry("other", "", KIND_FILE, 1000);
    big.selected = small.selected = 1;
    PanelState state{};
    state.entries = makeArray({big, other, small});
    state.entryCount = 3;
    state.selectedCount = 2;
    // The handle goes in with the size because the entry's own field cannot hold 4 GiB; the exact
    // value is kept apart from the array, under its listing.
    setEntrySize(state.entries, static_cast<FileEntry*>(LocalLock(state.entries))[0], uint64_t(4) << 30);
    LocalUnlock(state.entries);
    const DWORD field = listingEntries(state)[0].size;
    EXPECT_EQ(field, ENTRY_SIZE_LARGE);  // the field holds what it can
    // 4294967296 + 32; the 1000 bytes of the unselected entry do not count.
    EXPECT_EQ(selectedBytes(state), (uint64_t(4) << 30) + 32);
    // The large sizes go with their listing.
    forgetEntrySizes(state.entries);
    EXPECT_EQ(selectedBytes(state), ENTRY_SIZE_LARGE + uint64_t(32));
    // The two entries still carry their marks, so the count of 0 alone decides that nothing is
    // added.
    state.selectedCount = 0;  // nothing selected: nothing counted
    EXPECT_EQ(selectedBytes(state), 0u);
    LocalFree(state.entries);
}

TEST(ListingMemory, SortKeepsCursorNumbersAndMovesSelectionWithEntries) {
    FileEntry b = entry("b");
    b.selected = 1;
    PanelState state{};
    state.entries = makeArray({dir(".."), entry("c"), b, entry("a")});
    state.entryCount = 4;
    state.selectedCount = 1;
    state.cursorIndex = 2;
    state.sortOrder = SORT_NAME | SORT_ASCENDING;
    sortEntries(state);
    const auto* entries = static_cast<const FileEntry*>(LocalLock(state.entries));
    // c and a change places, while b keeps index 2 and its mark, so the cursor number still points
    // at b.
    EXPECT_EQ(names(entries, 4), (std::vector<std::string>{"..", "a", "b", "c"}));
    EXPECT_EQ(entries[2].selected, 1);
    EXPECT_EQ(entries[3].selected, 0);
    EXPECT_EQ(state.cursorIndex, 2);
    LocalUnlock(state.entries);
    LocalFree(state.entries);
}

// Gives app a zeroed active panel and keeps it locked for the whole test, so that state() stays
// valid while setActivePanelPath works on the same block through the handle. TearDown unlocks
// before it frees.
class ActivePanelPath : public ::testing::Test {
protected:
    void SetUp() override {
        app.activePanelState = LocalAlloc(LHND, sizeof(PanelState));
        locked_ = static_cast<PanelState*>(LocalLock(app.activePanelState));
        ASSERT_NE(locked_, nullptr);
        locked_->drive = 'c';
        std::strcpy(locked_->path, "\\old\\");
    }
    void TearDown() override {
        LocalUnlock(app.activePanelState);
        LocalFree(app.activePanelState);
    }
    PanelState& state() { return *locked_; }

    PanelState* locked_ = nullptr;
};

TEST_F(ActivePanelPath, TakesDriveAndPathWithTrailingBackslash) {
    struct {
        const char* path;
        char drive;
        const char* stored;
    } const cases[] = {
        {"d:\\dos", 'd', "\\dos\\"},
        {"\\windows\\system", 'c', "\\windows\\system\\"},
        {"e:\\", 'e', "\\"},
        {"c:\\a\\", 'c', "\\a\\"},
    };
    for (const auto& c : cases) {
        // An earlier case may have left another drive, and a path without one keeps the drive the
        // panel has.
        state().drive = 'c';
        ASSERT_TRUE(setActivePanelPath(c.path)) << c.path;
        EXPECT_EQ(state().drive, c.drive) << c.path;
        EXPECT_STREQ(state().path, c.stored) << c.path;
    }
}

TEST_F(ActivePanelPath, RefusesAPathThatDoesNotFit) {
    std::string longPath = "d:";
    while (longPath.size() < 2 + 63) longPath += "\\abcdefgh";
    // The path field holds 63 characters and the terminator. Without a final backslash this path
    // would grow to 64 characters, so it is refused as a whole: even the drive stays c and does
    // not turn to d.
    longPath.resize(2 + 63);  // 63 characters: no room for the trailing backslash
    EXPECT_FALSE(setActivePanelPath(longPath.c_str()));
    EXPECT_EQ(state().drive, 'c');
    EXPECT_STREQ(state().path, "\\old\\");

    longPath.back() = '\\';  // ends with one: it fits exactly
    EXPECT_TRUE(setActivePanelPath(longPath.c_str()));
    EXPECT_EQ(std::strlen(state().path), 63u);
}

TEST(ActivePanelPathWithoutPanel, ReportsFailure) {
    app.activePanelState = 0;
    EXPECT_FALSE(setActivePanelPath("c:\\dos"));
}

}  // namespace
