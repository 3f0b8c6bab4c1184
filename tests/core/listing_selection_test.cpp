/*
 * Checks which entries an operation works on: the walk over the selected ones, clearing them, and
 * reducing a mixed selection to files or directories. nextSelected returns the next index after
 * the one it is given and -1 at the end; the start values -1 and -2 differ only when nothing is
 * selected. The marks in the entries and selectedCount in the state describe the same selection
 * and have to change together.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/listing_selection.h"
#include "listing_builders.h"

namespace {

using namespace testsupport;

// "..", directories d and e, files f and g.
struct Listing {
    std::vector<FileEntry> entries = {dir(".."), dir("d"), dir("e"), entry("f"), entry("g")};
    PanelState state{};

    Listing() { state.entryCount = static_cast<WORD>(entries.size()); }

    // Marks and count go up together; an index given twice would be counted twice.
    void select(std::initializer_list<int> indices) {
        for (int i : indices) {
            entries[i].selected = 1;
            ++state.selectedCount;
        }
    }
    std::vector<int> walk(int start) const {
        std::vector<int> out;
        // Each result is the next start. The limit of 10 ends the loop if nextSelected should keep
        // returning the same entry.
        for (int i = nextSelected(state, entries.data(), start); i != -1 && out.size() < 10;
             i = nextSelected(state, entries.data(), i)) {
            out.push_back(i);
        }
        return out;
    }
};

TEST(ListingSelection, WithoutSelectionTheCursorEntryStandsForIt) {
    struct {
        WORD cursor;
        std::vector<int> fromMinusOne;
        std::vector<int> fromMinusTwo;
    } const cases[] = {
        {0, {}, {}},    // ".." never
        {1, {}, {1}},   // a directory only for callers that start with -2
        {3, {3}, {3}},  // a file for both
    };
    for (const auto& c : cases) {
        Listing l;
        l.state.cursorIndex = c.cursor;
        EXPECT_EQ(l.walk(-1), c.fromMinusOne) << c.cursor;
        EXPECT_EQ(l.walk(-2), c.fromMinusTwo) << c.cursor;
    }
}

TEST(ListingSelection, WalksTheSelectedEntriesInOrder) {
    Listing l;
    // The cursor is on d, which the walk ignores as soon as something is selected.
    l.state.cursorIndex = 1;
    l.select({3, 4});
    EXPECT_EQ(l.walk(-1), (std::vector<int>{3, 4}));
    EXPECT_EQ(l.walk(-2), (std::vector<int>{3, 4}));
    EXPECT_EQ(nextSelected(l.state, l.entries.data(), 3), 4);
    EXPECT_EQ(nextSelected(l.state, l.entries.data(), 4), -1);
}

TEST(ListingSelection, EmptyListingHasNothingToWalk) {
    PanelState state{};
    // With entryCount 0 there is no entry to look at, so null will do.
    EXPECT_EQ(nextSelected(state, nullptr, -2), -1);
}

TEST(ListingSelection, ClearUnselectsEverything) {
    Listing l;
    l.select({1, 3, 4});
    clearSelection(l.state, l.entries.data());
    EXPECT_EQ(l.state.selectedCount, 0);
    for (const FileEntry& e : l.entries) EXPECT_EQ(e.selected, 0);
}

TEST(ListingSelection, NormaliseKeepsTheKindOfTheFirstSelectedEntry) {
    struct {
        std::initializer_list<int> selected;
        std::vector<int> kept;
        BYTE kind;
    } const cases[] = {
        {{1, 3, 4}, {1}, KIND_DIRECTORY},  // d, f, g: only d
        {{1, 2}, {1, 2}, KIND_DIRECTORY},
        {{3, 4}, {3, 4}, KIND_FILE},
        {{}, {}, KIND_FILE},
    };
    for (const auto& c : cases) {
        Listing l;
        // Starts with the directory kind, so that the cases with files and with no selection show
        // that the kind is set anew.
        l.state.selectionKind = KIND_DIRECTORY;
        l.select(c.selected);
        normaliseSelection(l.state, l.entries.data());
        EXPECT_EQ(l.walk(-1), c.kept);
        // Of d, f and g only d stays, so the count has to fall from 3 to 1 along with the marks.
        EXPECT_EQ(l.state.selectedCount, c.kept.size());
        EXPECT_EQ(l.state.selectionKind, c.kind);
    }
}

TEST(ListingSelection, NormaliseKeepsFilesWhenAFileComesFirst) {
    Listing l;
    // An unsorted listing can hold a file before a directory; the file then wins.
    l.entries = {dir(".."), entry("f"), dir("d"), entry("g")};
    l.state.entryCount = 4;
    l.select({1, 2, 3});
    normaliseSelection(l.state, l.entries.data());
    EXPECT_EQ(l.walk(-1), (std::vector<int>{1, 3}));
    EXPECT_EQ(l.state.selectionKind, KIND_FILE);
}

}  // namespace
