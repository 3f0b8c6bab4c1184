/*
 * Checks the ordering of directory listings at two levels: the comparison of two entries, and the
 * array sort that uses a sort order byte. That byte holds a key and an ascending bit, which
 * compareEntries takes as two arguments and sortEntryArray takes as one. Fixed tables give the
 * exact order for small listings. For large ones the result is checked by its properties instead:
 * neighbours are in order under compareEntries, and nothing was lost or duplicated. The large
 * check therefore relies on the comparison that the table test establishes first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <random>
#include <vector>

#include "core/listing_sort.h"
#include "listing_builders.h"

namespace {

using namespace testsupport;

// Reduces a comparison result to -1, 0 or 1, because the tests depend on its sign and not on its
// size.
int sign(int v) { return (v > 0) - (v < 0); }

// One pair with its expected signs. The expectation for swapped operands is not stored, because
// the test derives it by negating `ascending`.
struct CompareCase {
    const char* what;
    FileEntry a;
    FileEntry b;
    BYTE key;
    int ascending;   // expected sign with SORT_ASCENDING
    int descending;  // expected sign without
};

// The first four rows expect -1 in both directions: directories stay ahead of files, "$tmp" ahead
// of ".." and ".." ahead of other directories, whatever the direction. The remaining rows flip
// their sign with the direction, except the equal pair, which stays 0. Ties on extension, size or
// date fall back to the name.
TEST(ListingSort, CompareEntriesInBothDirections) {
    const CompareCase cases[] = {
        {"directory before file", dir("zzz"), entry("aaa"), SORT_NAME, -1, -1},
        {"$tmp before ..", dir("$tmp"), dir(".."), SORT_NAME, -1, -1},
        {".. before a directory", dir(".."), dir("a"), SORT_NAME, -1, -1},
        {".. before a directory by size", dir(".."), dir("a"), SORT_SIZE, -1, -1},
        {"names", entry("a"), entry("b"), SORT_NAME, -1, 1},
        {"prefix first", entry("ab"), entry("abc"), SORT_NAME, -1, 1},
        {"bytes unsigned", entry("\x81"), entry("z"), SORT_NAME, 1, -1},
        {"name then extension", entry("a", "c"), entry("a", "d"), SORT_NAME, -1, 1},
        {"equal", entry("a", "c"), entry("a", "c"), SORT_NAME, 0, 0},
        {"extension first", entry("z", "bat"), entry("a", "c"), SORT_EXTENSION, -1, 1},
        {"extension then name", entry("a", "c"), entry("b", "c"), SORT_EXTENSION, -1, 1},
        {"size", entry("z", "", KIND_FILE, 1), entry("a", "", KIND_FILE, 4000000000u), SORT_SIZE, -1, 1},
        {"equal size by name", entry("a", "", KIND_FILE, 7), entry("b", "", KIND_FILE, 7), SORT_SIZE, -1, 1},
        {"date", entry("z", "", KIND_FILE, 0, dosDate(1990, 1, 1)), entry("a", "", KIND_FILE, 0, dosDate(1991, 1, 1)),
         SORT_DATETIME, -1, 1},
        {"time within a date", entry("z", "", KIND_FILE, 0, dosDate(1991, 1, 1), dosTime(9, 0)),
         entry("a", "", KIND_FILE, 0, dosDate(1991, 1, 1), dosTime(17, 5)), SORT_DATETIME, -1, 1},
        {"equal date and time by name", entry("a", "", KIND_FILE, 0, 5, 5), entry("b", "", KIND_FILE, 0, 5, 5),
         SORT_DATETIME, -1, 1},
    };
    for (const CompareCase& c : cases) {
        EXPECT_EQ(sign(compareEntries(c.a, c.b, c.key, SortDirection::Ascending)), c.ascending) << c.what;
        EXPECT_EQ(sign(compareEntries(c.a, c.b, c.key, SortDirection::Descending)), c.descending) << c.what;
        // Swapping the operands must negate the sign. A sort that meets the same pair in either
        // order would otherwise get contradictory answers.
        EXPECT_EQ(sign(compareEntries(c.b, c.a, c.key, SortDirection::Ascending)), -c.ascending) << c.what;
    }
}

// SORT_NAME without SORT_ASCENDING means descending. The names reverse within each group, so
// "zulu" precedes "alpha" and "c" precedes "a.exe", while ".." and the grouping stay put.
TEST(ListingSort, DescendingByNameKeepsUpDirFirstThenDirectoriesThenFiles) {
    std::vector<FileEntry> list = {dir(".."),   entry("b", "txt"), dir("alpha"), entry("c"),
                                   dir("zulu"), entry("a", "exe"), dir("mid")};
    sortEntryArray(list.data(), list.size(), SORT_NAME);
    EXPECT_EQ(names(list.data(), list.size()),
              (std::vector<std::string>{"..", "zulu", "mid", "alpha", "c", "b.txt", "a.exe"}));
}

TEST(ListingSort, SortsByEveryKeyAscending) {
    // The two entries of size 10 and extension "c" differ in name and date, so the size and
    // extension rows show the tie broken by name (a.c, b.c) while the date row gives b.c (1991)
    // before a.c (1992). The special directories come last, so SORT_UNSORTED shows that even they
    // are not moved.
    const std::vector<FileEntry> input = {entry("b", "c", KIND_FILE, 10, dosDate(1991, 5, 1)),
                                          entry("a", "c", KIND_FILE, 10, dosDate(1992, 1, 1)),
                                          entry("z", "bat", KIND_FILE, 2, dosDate(1990, 1, 1)), dir(".."), dir("$tmp")};
    struct {
        BYTE key;
        std::vector<std::string> expected;
    } const cases[] = {
        {SORT_NAME, {"$tmp", "..", "a.c", "b.c", "z.bat"}},     {SORT_EXTENSION, {"$tmp", "..", "z.bat", "a.c", "b.c"}},
        {SORT_SIZE, {"$tmp", "..", "z.bat", "a.c", "b.c"}},     {SORT_DATETIME, {"$tmp", "..", "z.bat", "b.c", "a.c"}},
        {SORT_UNSORTED, {"b.c", "a.c", "z.bat", "..", "$tmp"}},
    };
    for (const auto& c : cases) {
        // The sort works in place, so each key starts from a fresh copy of the input.
        std::vector<FileEntry> list = input;
        sortEntryArray(list.data(), list.size(), c.key | SORT_ASCENDING);
        EXPECT_EQ(names(list.data(), list.size()), c.expected) << int(c.key);
    }
}

// Checks that `list` holds the same entries as `before` and is in order.
void expectSortedPermutation(std::vector<FileEntry> before, const std::vector<FileEntry>& list, BYTE sortOrder) {
    // Splits the order byte into the two arguments compareEntries needs, so the check uses the
    // same key and direction as the sort.
    const BYTE key = sortOrder & SORT_KEY_MASK;
    const SortDirection direction = (sortOrder & SORT_ASCENDING) ? SortDirection::Ascending : SortDirection::Descending;
    // Starting at 1 leaves an empty or one-entry list without comparisons. Equal neighbours pass,
    // since the result may be 0.
    for (size_t i = 1; i < list.size(); ++i) {
        ASSERT_LE(compareEntries(list[i - 1], list[i], key, direction), 0) << "at " << i;
    }
    // Puts both lists into one common order that does not depend on compareEntries. Entries that
    // tie here have the same size and name, which are the two fields compared below, so their
    // relative order cannot matter.
    auto bySize = [](const FileEntry& a, const FileEntry& b) {
        return a.size != b.size ? a.size < b.size : std::strcmp(a.name, b.name) < 0;
    };
    std::vector<FileEntry> after = list;
    std::sort(before.begin(), before.end(), bySize);
    std::sort(after.begin(), after.end(), bySize);
    for (size_t i = 0; i < before.size(); ++i) {
        ASSERT_EQ(DWORD{before[i].size}, DWORD{after[i].size});
        ASSERT_STREQ(before[i].name, after[i].name);
    }
}

TEST(ListingSort, LargeListingsOfEveryShapeEndInOrder) {
    // Sorted, reversed and all-equal input are the classic worst cases of a quicksort.
    const size_t count = 20000;
    // The fixed seed makes the generator give the same sequence on each run, so a failure can be
    // repeated.
    std::mt19937 random(7);
    std::vector<std::vector<FileEntry>> shapes(4);
    for (size_t i = 0; i < count; ++i) {
        // Nine bytes hold "f", seven digits and the terminator. The zero padding makes name order
        // follow number order: "f0000002" sorts before "f0000010".
        char name[9];
        std::snprintf(name, sizeof name, "f%07zu", i);
        shapes[0].push_back(entry(name, "", KIND_FILE, static_cast<DWORD>(i)));
        // Sizes run from 20000 down to 1 while the names still rise, so this shape is reversed by
        // size but already sorted by name.
        shapes[1].push_back(entry(name, "", KIND_FILE, static_cast<DWORD>(count - i)));
        shapes[2].push_back(entry("same", "", KIND_FILE, 42));
        // About one entry in five is a directory, and sizes from 0 to 49 over 20000 entries force
        // many ties that the name has to settle.
        shapes[3].push_back(entry(name, "", (random() % 5 == 0) ? KIND_DIRECTORY : KIND_FILE, random() % 50));
    }
    // The casts give the list elements one type, since combining flags with | yields an int.
    for (BYTE order : {BYTE(SORT_SIZE | SORT_ASCENDING), BYTE(SORT_SIZE), BYTE(SORT_NAME | SORT_ASCENDING)}) {
        for (const std::vector<FileEntry>& shape : shapes) {
            std::vector<FileEntry> list = shape;
            sortEntryArray(list.data(), list.size(), order);
            expectSortedPermutation(shape, list, order);
        }
    }
}

}  // namespace
