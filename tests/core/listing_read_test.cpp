/*
 * Reads real temporary directories into a PanelState and checks the entries, their order and what
 * happens when memory runs out. read() passes a directory to readDirectory, which filters what it
 * finds, fills the entry array behind state_.entries and sorts it. The array passes from one
 * reading to the next, so several tests read more than once with the same state_. Failures show in
 * the return code, in the recorded message and in what is left in state_.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "core/app_state.h"
#include "core/listing_filter.h"
#include "core/listing_format.h"
#include "core/listing_paths.h"
#include "core/listing_read.h"
#include "core/listing_sizes.h"
#include "listing_builders.h"
#include "recording_messages.h"
#include "resources/program_resources.h"
#include "resources/string_ids.h"
#include "temp_drives.h"

namespace {

using namespace testsupport;

class ReadDirectory : public DriveFixture {
protected:
    void SetUp() override {
        DriveFixture::SetUp();
        // app is global, so a date format or large sizes from one test would otherwise pass on to
        // the next.
        app = AppState{};
        app.instance = registerProgramResources();
        app.frame = 0x1234;
        // All display bits are set, so that no attribute hides an entry unless a test clears its
        // bit.
        state_.displayOptions = 0xFF;
        state_.sortOrder = SORT_NAME | SORT_ASCENDING;
    }
    void TearDown() override {
        // A failure that was armed but not used up must not hit a later allocation.
        SetAllocationFailure(0);
        if (state_.entries) LocalFree(state_.entries);
        DriveFixture::TearDown();
    }

    // Works on a copy because readDirectory writes to the text: "c:\sub\" comes back as
    // "c:\sub\*.*".
    WORD read(const char* directory) {
        std::strcpy(text_, directory);
        return readDirectory(state_, text_);
    }
    std::vector<FileEntry> entries() const { return listingEntries(state_); }
    std::vector<std::string> listed() const {
        const std::vector<FileEntry> list = entries();
        return names(list.data(), list.size());
    }
    // True for exactly one message, so a second report of the same failure counts as an error too.
    bool notEnoughMemoryShown() const {
        const auto& calls = messages.calls();
        return calls.size() == 1 && calls[0].number == MSG_NOT_ENOUGH_MEMORY && calls[0].owner == app.frame &&
               !calls[0].hasText;
    }

    testsupport::RecordingMessages messages;
    PanelState state_{};
    char text_[DIRECTORY_TEXT_SIZE];
};

TEST_F(ReadDirectory, EmptyRootHasNoArrayEvenWhenThePanelHadOne) {
    folder("sub");
    ASSERT_EQ(read("c:\\sub\\"), READ_DONE);
    ASSERT_TRUE(state_.entries);
    // With sub gone the root holds nothing, and a root has no "..", so the array of the first
    // reading has to be given up and the handle cleared.
    std::filesystem::remove(c_ + "/sub");

    EXPECT_EQ(read("c:\\"), READ_DONE);
    EXPECT_FALSE(state_.entries);
    EXPECT_EQ(state_.entryCount, 0);
    EXPECT_EQ(state_.directoryCount, 0);
    EXPECT_TRUE(messages.calls().empty());
}

TEST_F(ReadDirectory, SubdirectoryWithOnlyDotsListsTheUpDirEntry) {
    folder("sub");
    ASSERT_EQ(read("c:\\sub\\"), READ_DONE);
    ASSERT_EQ(state_.entryCount, 1);
    EXPECT_EQ(state_.directoryCount, 1);
    const FileEntry up = entries()[0];
    EXPECT_STREQ(up.name, "..");
    EXPECT_STREQ(up.extension, "");
    EXPECT_EQ(up.attributes, FA_DIREC);
    EXPECT_EQ(up.kind, KIND_DIRECTORY);
    EXPECT_EQ(up.symbol, SYM_UPDIR);
    EXPECT_EQ(up.selected + up.size + up.date + up.time, 0u);
}

TEST_F(ReadDirectory, VanishedDirectoryListsOnlyTheUpDirEntry) {
    // A directory that is gone is no error here: the panel still gets ".." and so a way up.
    EXPECT_EQ(read("c:\\gone\\"), READ_DONE);
    EXPECT_EQ(listed(), (std::vector<std::string>{".."}));
    EXPECT_TRUE(messages.calls().empty());
}

TEST_F(ReadDirectory, FillsEntriesLowerCaseWithSymbolsAndSorts) {
    folder("sub/b.com");
    file("sub/a.exe", 1234);
    file("sub/Mixed.TXT", 5);
    file("sub/readme");
    touch("sub/Mixed.TXT", 1991, 12, 24, 17, 5);
    // Leftovers of an earlier listing; the reading has to reset them, because old positions and
    // counts mean nothing for the new entries.
    state_.cursorIndex = 3;
    state_.topIndex = 2;
    state_.selectedCount = 2;
    state_.selectionKind = KIND_DIRECTORY;

    ASSERT_EQ(read("c:\\sub\\"), READ_DONE);
    EXPECT_STREQ(text_, "c:\\sub\\*.*");
    // Directories come before files, so b.com precedes a.exe although its name sorts later.
    EXPECT_EQ(listed(), (std::vector<std::string>{"..", "b.com", "a.exe", "mixed.txt", "readme"}));
    EXPECT_EQ(state_.entryCount, 5);
    EXPECT_EQ(state_.directoryCount, 2);
    EXPECT_EQ(state_.cursorIndex, 0);
    EXPECT_EQ(state_.topIndex, 0);
    EXPECT_EQ(state_.selectedCount, 0);
    EXPECT_EQ(state_.selectionKind, KIND_FILE);

    const std::vector<FileEntry> list = entries();
    EXPECT_EQ(list[1].symbol, SYM_DIRECTORY);  // a directory named like a program
    EXPECT_EQ(list[1].kind, KIND_DIRECTORY);
    EXPECT_EQ(list[2].symbol, SYM_PROGRAM);  // without any filter
    EXPECT_EQ(DWORD{list[2].size}, 1234u);
    EXPECT_EQ(list[3].symbol, SYM_FILE);
    EXPECT_EQ(list[4].symbol, SYM_FILE);
    app.dateFormat = DateFormat{};
    app.dateFormat.timeSeparator = ':';
    char date[DATE_TEXT_SIZE];
    char time[TIME_TEXT_SIZE];
    EXPECT_STREQ(formatEntryDate(list[3], date), "24.12.91");
    EXPECT_STREQ(formatEntryTime(list[3], time), "17:05");
    // The block is cut to the entries it holds, without spare room.
    EXPECT_EQ(LocalSize(state_.entries), 5 * sizeof(FileEntry));
}

// A 5 GB file was listed as 4294967295 bytes and sorted among the files of that size by name.
TEST_F(ReadDirectory, EntriesKeepSizesOfFourGibibytesAndMoreAndSortByThem) {
    if (!sparseFile("big/a.img", 5000000000u) || !sparseFile("big/b.img", 4500000000u))
        GTEST_SKIP() << "the temporary file system holds no sparse files of gigabytes";
    file("big/c.txt", 10);
    state_.sortOrder = SORT_SIZE | SORT_ASCENDING;
    ASSERT_EQ(read("c:\\big\\"), READ_DONE);
    // Both image files have the same capped size field, so only the sizes kept apart put b.img,
    // with 4.5 billion bytes, before a.img with 5 billion. By name a.img would come first.
    EXPECT_EQ(listed(), (std::vector<std::string>{"..", "c.txt", "b.img", "a.img"}));
    const std::vector<FileEntry> list = entries();
    EXPECT_EQ(entrySize(state_.entries, list[2]), 4500000000u);
    EXPECT_EQ(entrySize(state_.entries, list[3]), 5000000000u);
    EXPECT_EQ(DWORD{list[3].size}, ENTRY_SIZE_LARGE);
    // Read again without them, the listing keeps no size of theirs.
    std::filesystem::remove(c_ + "/big/a.img");
    // Now 7 bytes long, b.img sorts before c.txt with its 10; an old large size still kept for it
    // would put it last.
    std::filesystem::resize_file(c_ + "/big/b.img", 7);
    ASSERT_EQ(read("c:\\big\\"), READ_DONE);
    EXPECT_EQ(listed(), (std::vector<std::string>{"..", "b.img", "c.txt"}));
    EXPECT_EQ(entrySize(state_.entries, entries()[1]), 7u);
    EXPECT_TRUE(app.largeSizes.empty());
}

TEST_F(ReadDirectory, RootListsNoUpDirEntry) {
    folder("dos");
    file("autoexec.bat");
    ASSERT_EQ(read("c:\\"), READ_DONE);
    EXPECT_EQ(listed(), (std::vector<std::string>{"dos", "autoexec.bat"}));
    EXPECT_EQ(state_.directoryCount, 1);
}

TEST_F(ReadDirectory, FiltersLetDirectoriesThrough) {
    folder("sub/docs");
    file("sub/readme");
    file("sub/setup.exe");
    file("sub/notes.txt");
    file("sub/run.pif");
    struct {
        BYTE mode;
        const char* text;
        std::vector<std::string> expected;
    } const cases[] = {
        {FILTER_NONE, "", {"..", "docs", "notes.txt", "readme", "run.pif", "setup.exe"}},
        {FILTER_PROGRAMS, "exe pif com", {"..", "docs", "run.pif", "setup.exe"}},
        {FILTER_TEMPLATE, "*.txt", {"..", "docs", "notes.txt"}},
        {FILTER_TEMPLATE, "r*", {"..", "docs", "readme"}},
    };
    for (const auto& c : cases) {
        state_.filterMode = c.mode;
        std::memset(state_.filterText, 0, sizeof state_.filterText);
        std::strcpy(state_.filterText, c.text);
        if (c.mode == FILTER_PROGRAMS) splitProgramList(state_.filterText);
        ASSERT_EQ(read("c:\\sub\\"), READ_DONE);
        EXPECT_EQ(listed(), c.expected) << c.text;
    }
}

TEST_F(ReadDirectory, DisplayBitsDecideWhichMarkedEntriesAreListed) {
    folder("sub/lockdir");
    file("sub/plain");
    file("sub/locked");
    file("sub/secret");
    file("sub/kernel");
    ASSERT_EQ(dosSetAttributes("c:\\sub\\locked", FA_RDONLY), 0);
    ASSERT_EQ(dosSetAttributes("c:\\sub\\lockdir", FA_RDONLY), 0);
    if (dosSetAttributes("c:\\sub\\secret", FA_HIDDEN) != 0 || dosSetAttributes("c:\\sub\\kernel", FA_SYSTEM) != 0) {
        GTEST_SKIP() << "this host folder cannot keep the hidden and system attributes";
    }
    struct {
        BYTE options;
        std::vector<std::string> expected;
    } const cases[] = {
        {0xFF, {"..", "lockdir", "kernel", "locked", "plain", "secret"}},
        {0xFF & ~DISP_READONLY, {"..", "kernel", "plain", "secret"}},
        {0xFF & ~DISP_HIDDEN, {"..", "lockdir", "kernel", "locked", "plain"}},
        {0xFF & ~DISP_SYSTEM, {"..", "lockdir", "locked", "plain", "secret"}},
        {0, {"..", "plain"}},
    };
    // A cleared bit hides the entries with that attribute, directories too: without DISP_READONLY
    // both locked and lockdir go. ".." stays even with no bit set.
    for (const auto& c : cases) {
        state_.displayOptions = c.options;
        ASSERT_EQ(read("c:\\sub\\"), READ_DONE);
        EXPECT_EQ(listed(), c.expected) << int(c.options);
    }
    // The last case listed with no bits set, so everything is read again before the attributes are
    // checked by position: lockdir 1, kernel 2, locked 3, secret 5.
    state_.displayOptions = 0xFF;
    read("c:\\sub\\");
    const std::vector<FileEntry> list = entries();
    EXPECT_EQ(list[1].attributes & (FA_DIREC | FA_RDONLY), FA_DIREC | FA_RDONLY);
    EXPECT_TRUE(list[2].attributes & FA_SYSTEM);
    EXPECT_TRUE(list[3].attributes & FA_RDONLY);
    EXPECT_TRUE(list[5].attributes & FA_HIDDEN);
}

TEST_F(ReadDirectory, GrowsAndReusesTheArrayAcrossReadings) {
    folder("many");
    folder("few");
    // Numbers from 100 give names of equal length, so that name order is number order and f139
    // comes last.
    for (int i = 0; i < 40; ++i) file("many/f" + std::to_string(100 + i));
    file("few/one");
    const char* order[] = {"c:\\many\\", "c:\\few\\", "c:\\many\\", "c:\\many\\"};
    const WORD counts[] = {41, 2, 41, 41};
    // Forty files and ".." make 41 entries, one file and ".." make 2. The block shrinks to 2 for
    // the second reading and has to grow again for the third; the fourth starts from a block that
    // already has the right size.
    for (int i = 0; i < 4; ++i) {
        ASSERT_EQ(read(order[i]), READ_DONE) << i;
        EXPECT_EQ(state_.entryCount, counts[i]) << i;
        EXPECT_EQ(LocalSize(state_.entries), counts[i] * sizeof(FileEntry)) << i;
        EXPECT_EQ(listed().back(), counts[i] == 41 ? "f139" : "one");
    }
}

TEST_F(ReadDirectory, NoMemoryForTheFirstArrayLeavesThePanelUnchanged) {
    file("a.txt");
    state_.cursorIndex = 7;
    state_.entryCount = 0;
    // The first allocation fails, and it has to come before the state is reset, or the cursor
    // would not still be 7.
    SetAllocationFailure(1);
    EXPECT_EQ(read("c:\\"), READ_NO_ARRAY);
    EXPECT_TRUE(notEnoughMemoryShown());
    EXPECT_FALSE(state_.entries);
    EXPECT_EQ(state_.cursorIndex, 7);
}

TEST_F(ReadDirectory, NoMemoryToGrowKeepsTheEntriesReadSoFarUnsorted) {
    folder("many");
    folder("few");
    for (int i = 0; i < 40; ++i) file("many/f" + std::to_string(100 + i));
    state_.sortOrder = SORT_NAME;  // descending: a sorted listing would end with f100
    SetAllocationFailure(2);       // the first array comes, its first growth fails
    EXPECT_EQ(read("c:\\many\\"), READ_NOT_GROWN);
    EXPECT_TRUE(notEnoughMemoryShown());
    // The first block takes 16 entries: ".." and f100 to f114. The next file needs room that does
    // not come, so the listing ends there but stays usable, with count and block size in step.
    ASSERT_EQ(state_.entryCount, 16);
    EXPECT_EQ(state_.directoryCount, 1);
    EXPECT_EQ(LocalSize(state_.entries), 16 * sizeof(FileEntry));
    const std::vector<std::string> names = listed();
    EXPECT_EQ(names.front(), "..");
    EXPECT_EQ(names[1], "f100");  // in the order the search delivered them
    EXPECT_EQ(names.back(), "f114");
}

TEST_F(ReadDirectory, NoMemoryToGrowAReusedArray) {
    folder("many");
    folder("few");
    for (int i = 0; i < 40; ++i) file("many/f" + std::to_string(100 + i));
    file("few/one");
    ASSERT_EQ(read("c:\\few\\"), READ_DONE);
    // No first block is allocated this time, so the failure is set to allocation 1, which is
    // already the growth. The block left by few has room for ".." and f100 only.
    SetAllocationFailure(1);  // the reused block of 2 entries cannot grow
    EXPECT_EQ(read("c:\\many\\"), READ_NOT_GROWN);
    EXPECT_TRUE(notEnoughMemoryShown());
    EXPECT_EQ(listed(), (std::vector<std::string>{"..", "f100"}));
}

}  // namespace
