// Comparing two listings: the four criteria in both modes with and without the old selection,
// the namesakes found whatever the sort orders, and the empty listings.
#include "fileops/compare_directories.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/listing_sizes.h"
#include "listing_builders.h"

namespace {

using namespace testsupport;

FileEntry file(const char* name, const char* ext, DWORD size, WORD date, WORD time, BYTE attributes = FA_ARCH,
               bool selected = false) {
    FileEntry e = entry(name, ext, KIND_FILE, size, date, time);
    e.attributes = attributes;
    e.selected = selected ? 1 : 0;
    return e;
}

const WORD D1 = dosDate(1991, 12, 24);
const WORD D2 = dosDate(2026, 12, 24);
const WORD T1 = dosTime(8, 0);
const WORD T2 = dosTime(17, 5);

// The active side: same (identical there), older (older there by date), oldt (older by time),
// newer (younger there), arch (differs only in the archive bit), alone (no namesake); "alone"
// and "same" are selected when the case wants an old selection.
std::vector<FileEntry> activeSide(bool oldSelection) {
    return {dir(".."),
            dir("same"),  // a directory of a file's name is no namesake
            file("alone", "txt", 1, D1, T1, FA_ARCH, oldSelection),
            file("arch", "txt", 5, D1, T1, FA_ARCH),
            file("newer", "txt", 1, D2, T1),
            file("older", "txt", 1, D1, T1),
            file("oldt", "txt", 1, D1, T1),
            file("same", "txt", 3, D1, T1, FA_ARCH, oldSelection)};
}

// The other side in another order (descending), with a directory among the files.
std::vector<FileEntry> otherSide() {
    return {dir(".."),
            file("same", "txt", 3, D1, T1),
            file("oldt", "txt", 1, D1, T2),
            file("older", "txt", 1, D2, T1),
            dir("arch.txt"),
            file("newer", "txt", 1, D1, T1),
            file("arch", "txt", 5, D1, T1, 0),
            file("other", "txt", 1, D1, T1)};
}

TEST(CompareDirectories, EachCriterionAndModeGivesTheSelectionOfTheTable) {
    using C = CompareCriterion;
    using M = CompareMode;
    using V = std::vector<std::string>;
    struct Case {
        C criterion;
        M mode;
        bool keep;
        V selected;
    };
    const Case cases[] = {
        {C::Name, M::Select, false, {"arch.txt", "newer.txt", "older.txt", "oldt.txt", "same.txt"}},
        {C::Name, M::Select, true, {"alone.txt", "arch.txt", "newer.txt", "older.txt", "oldt.txt", "same.txt"}},
        {C::Name, M::Deselect, false, {"alone.txt"}},
        {C::Name, M::Deselect, true, {"alone.txt"}},
        // Equal dates and times are neither older nor younger; the archive bit makes "exact" differ.
        {C::Exact, M::Select, false, {"same.txt"}},
        {C::Exact, M::Deselect, false, {"alone.txt", "arch.txt", "newer.txt", "older.txt", "oldt.txt"}},
        {C::Exact, M::Deselect, true, {"alone.txt"}},
        {C::Older, M::Select, false, {"older.txt", "oldt.txt"}},
        {C::Older, M::Select, true, {"alone.txt", "older.txt", "oldt.txt", "same.txt"}},
        {C::Younger, M::Select, false, {"newer.txt"}},
        {C::Younger, M::Deselect, false, {"alone.txt", "arch.txt", "older.txt", "oldt.txt", "same.txt"}},
        {C::Younger, M::Deselect, true, {"alone.txt", "same.txt"}},
    };
    for (const Case& c : cases) {
        ListingPanel active(activeSide(c.keep));
        ListingPanel other(otherSide());
        const std::vector<FileEntry> before = listingEntries(other.state);
        EXPECT_EQ(CompareDirectories(active.state, other.state, {c.mode, c.keep, c.criterion}), 1);
        const std::string label =
            std::to_string(int(c.criterion)) + " " + std::to_string(int(c.mode)) + " " + std::to_string(c.keep);
        EXPECT_EQ(active.selected(), c.selected) << label;
        EXPECT_EQ(active.state.selectedCount, c.selected.size()) << label;
        EXPECT_EQ(active.state.selectionKind, KIND_FILE);
        EXPECT_EQ(names(listingEntries(other.state).data(), before.size()), names(before.data(), before.size()));
    }
}

TEST(CompareDirectories, SelectedDirectoriesAreUnselectedAndEmptyListingsChangeNothing) {
    std::vector<FileEntry> listing = activeSide(false);
    listing[1].selected = 1;  // the directory "same"
    ListingPanel active(listing);
    ListingPanel other(otherSide());
    EXPECT_EQ(active.state.selectionKind, KIND_DIRECTORY);
    EXPECT_EQ(CompareDirectories(active.state, other.state, {CompareMode::Select, true, CompareCriterion::Younger}), 1);
    EXPECT_EQ(active.selected(), std::vector<std::string>{"newer.txt"});
    EXPECT_EQ(active.state.selectionKind, KIND_FILE);

    for (bool activeEmpty : {true, false}) {
        ListingPanel empty(std::vector<FileEntry>{});
        ListingPanel full(activeSide(true));
        PanelState& a = activeEmpty ? empty.state : full.state;
        PanelState& b = activeEmpty ? full.state : empty.state;
        EXPECT_EQ(CompareDirectories(a, b, {}), 0);
        EXPECT_EQ(full.selected(), (std::vector<std::string>{"alone.txt", "same.txt"}));
    }
}

TEST(CompareDirectories, EveryNamesakeIsFoundWhateverTheOrderOfEitherSide) {
    // Forty files on each side, the other side in the reverse order with every fifth name
    // missing and directories in between.
    std::vector<FileEntry> mine{dir("..")}, theirs{dir("..")};
    std::vector<std::string> expected;
    char name[9];
    for (int i = 0; i < 40; ++i) {
        std::snprintf(name, sizeof name, "f%02d", i);
        mine.push_back(file(name, "", 1, D1, T1));
        if (i % 5 != 0) expected.push_back(name);
    }
    for (int i = 39; i >= 0; --i) {
        std::snprintf(name, sizeof name, "f%02d", i);
        if (i % 5 != 0) theirs.push_back(file(name, "", 1, D1, T1));
        if (i % 7 == 0) theirs.push_back(dir(name));
    }
    ListingPanel active(mine);
    ListingPanel other(theirs);
    EXPECT_EQ(CompareDirectories(active.state, other.state, {}), 1);
    EXPECT_EQ(active.selected(), expected);
}

// Two files of 4 GiB and more hold the same 32-bit size in their entries; "exact" compares their
// true sizes.
TEST(CompareDirectories, ExactComparesTrueSizesOfFourGibibytesAndMore) {
    ListingPanel active({file("big", "iso", 0, D1, T1), file("same", "iso", 0, D1, T1)});
    ListingPanel other({file("big", "iso", 0, D1, T1), file("same", "iso", 0, D1, T1)});
    for (ListingPanel* side : {&active, &other}) {
        FileEntry* entries = static_cast<FileEntry*>(LocalLock(side->state.entries));
        setEntrySize(side->state.entries, entries[1], 5ull << 30);
        setEntrySize(side->state.entries, entries[0], side == &active ? 5ull << 30 : 6ull << 30);
        LocalUnlock(side->state.entries);
    }
    CompareOptions options;
    options.criterion = CompareCriterion::Exact;
    EXPECT_EQ(CompareDirectories(active.state, other.state, options), 1);
    EXPECT_EQ(active.selected(), (std::vector<std::string>{"same.iso"}));
    forgetEntrySizes(active.state.entries);
    forgetEntrySizes(other.state.entries);
}

}  // namespace
