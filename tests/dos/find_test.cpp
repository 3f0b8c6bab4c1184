/*
 * Checks directory searches: which entries a search path and attribute mask select, in what order,
 * and with what name, size and attributes. A first call fills a DosFindData record and dosFindNext
 * continues from that same record until it returns DOSERR_NO_MORE_FILES, so the record has to be
 * kept between calls. Many tests change the host directory or the drive between searches, because
 * the layer keeps name tables and entry details that must not hide such changes. Expected lists
 * start from the entries made in SetUp, so adding one there alters the results and counts of many
 * tests.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "dos_fixture.h"
#include "platform/dos/find.h"
#include "platform/dos/name_table.h"
#include "platform/dos/names.h"
#include "temp_folders.h"

namespace {

using namespace dostest;
using Names = std::vector<std::string>;

class DosFind : public DosTest {
protected:
    // Puts five entries in the root, with mixed case and out of alphabetical order, so that
    // sorting and upper-casing show in the results. The file sizes differ (2, 1 and 0 bytes, and 6
    // for inner.c), which lets a test tell whose details it was given.
    void SetUp() override {
        DosTest::SetUp();
        writeHostFile(root() / "zeta.txt", "zz");
        writeHostFile(root() / "Alpha.DOC", "a");
        writeHostFile(root() / "readme", "");
        fs::create_directory(root() / "sub");
        writeHostFile(root() / "sub" / "inner.c", "int x;");
        fs::create_directory(root() / "Beta");
    }
};

TEST_F(DosFind, EntriesComeInDosNameOrderWithDotsFirstInSubdirectories) {
    // Directories are sorted in among the files by name and not grouped apart from them.
    EXPECT_EQ(findNames("c:\\*.*", FA_DIREC), (Names{"ALPHA.DOC", "BETA", "README", "SUB", "ZETA.TXT"}));
    EXPECT_EQ(findNames("c:\\sub\\*.*", FA_DIREC), (Names{".", "..", "INNER.C"}));
    // Without the directory bit neither directories nor the dot entries are found.
    EXPECT_EQ(findNames("c:\\*.*", FA_NORMAL), (Names{"ALPHA.DOC", "README", "ZETA.TXT"}));
    EXPECT_EQ(findNames("c:\\sub\\*.*", FA_NORMAL), (Names{"INNER.C"}));
}

TEST_F(DosFind, RecordCarriesAttributesSizeAndDosName) {
    const std::vector<Found> found = findAll("c:\\*.*", FA_DIREC);
    // Stops here on a wrong count, since the indices below would otherwise run past the end of the
    // vector.
    ASSERT_EQ(found.size(), 5u);
    EXPECT_EQ(found[0], (Found{"ALPHA.DOC", FA_ARCH, 1}));
    EXPECT_EQ(found[1], (Found{"BETA", FA_DIREC, 0}));
    EXPECT_EQ(found[4], (Found{"ZETA.TXT", FA_ARCH, 2}));
    const std::vector<Found> dots = findAll("c:\\sub\\*.*", FA_DIREC);
    EXPECT_EQ(dots[0], (Found{".", FA_DIREC, 0}));
    EXPECT_EQ(dots[1], (Found{"..", FA_DIREC, 0}));
}

// Searches with the directory bit set, so that directories such as BETA and SUB can match a
// pattern too.
TEST_F(DosFind, PatternsAndRelativeSearchPaths) {
    struct Case {
        const char* searchPath;
        Names names;
    };
    // Steps of "." and ".." inside the path are followed, but as the last part ".." is the name
    // searched for. So "c:\sub\.." finds the dot entry of SUB and does not list the root.
    const Case cases[] = {
        {"c:\\*", {"BETA", "README", "SUB"}},  // "*" has an empty extension part
        {"c:\\*.", {"BETA", "README", "SUB"}},
        {"c:\\?e*.*", {"BETA", "README", "ZETA.TXT"}},
        {"c:\\ZETA.TXT", {"ZETA.TXT"}},
        {"c:\\zeta.txt", {"ZETA.TXT"}},
        {"c:/sub/*.c", {"INNER.C"}},
        {"sub\\*.*", {".", "..", "INNER.C"}},  // relative to the current directory
        {"c:*.doc", {"ALPHA.DOC"}},
        {"c:\\sub\\..\\sub\\.\\i*.*", {"INNER.C"}},
        {"c:\\sub\\..", {".."}},
    };
    for (const Case& c : cases) EXPECT_EQ(findNames(c.searchPath, FA_DIREC), c.names) << c.searchPath;
}

TEST_F(DosFind, ErrorsOfTheFirstCall) {
    struct Case {
        const char* searchPath;
        int error;
    };
    // The code depends on which part fails. A valid pattern without a match, or an empty last
    // part, gives "no more files"; a last part that is too long for a DOS name (11 characters
    // before the dot) gives "file not found". A directory part that is missing, is a file or holds
    // a wildcard gives "path not found".
    const Case cases[] = {
        {"c:\\*.xyz", DOSERR_NO_MORE_FILES},
        {"c:\\missing\\*.*", DOSERR_PATH_NOT_FOUND},
        {"c:\\zeta.txt\\*.*", DOSERR_PATH_NOT_FOUND},
        {"q:\\*.*", DOSERR_INVALID_DRIVE},
        {"c:\\toolongname.txt", DOSERR_FILE_NOT_FOUND},
        {"c:\\su?\\*.*", DOSERR_PATH_NOT_FOUND},
        {"c:\\sub\\", DOSERR_NO_MORE_FILES},
    };
    for (const Case& c : cases) {
        DosFindData data{};
        EXPECT_EQ(dosFindFirst(c.searchPath, FA_DIREC, data), c.error) << c.searchPath;
        // A failed first call must leave a record that can still be passed on: the next call ends
        // at once and does not continue some other search.
        EXPECT_EQ(dosFindNext(data), DOSERR_NO_MORE_FILES) << c.searchPath;
    }
}

TEST_F(DosFind, MaskAddsHiddenSystemAndDirectoriesToNormalFiles) {
    // The hidden and system marks of host files are kept in extended attributes, so without those
    // the set-up below could not work.
    if (!keepsUserXattrs(root())) GTEST_SKIP() << "the temporary file system keeps no user extended attributes";
    ASSERT_EQ(writeDosFile("c:\\hid.txt", "h", FA_HIDDEN), 0);
    ASSERT_EQ(writeDosFile("c:\\sys.txt", "s", FA_SYSTEM), 0);
    ASSERT_EQ(writeDosFile("c:\\ro.txt", "r", FA_RDONLY), 0);
    // The call hides BETA without making it lose its nature as a directory, so from here on it
    // takes both bits to find it.
    ASSERT_EQ(dosSetAttributes("c:\\beta", FA_HIDDEN), 0);
    struct Case {
        uint8_t mask;
        Names names;
    };
    // Hidden, system and directory each have to be allowed by the mask, and an entry with two of
    // them needs both bits: BETA appears in the FA_DIREC | FA_HIDDEN row alone. Read-only and
    // archive bits select nothing, so the last row equals the first.
    const Case cases[] = {
        {FA_NORMAL, {"ALPHA.DOC", "README", "RO.TXT", "ZETA.TXT"}},
        {FA_HIDDEN, {"ALPHA.DOC", "HID.TXT", "README", "RO.TXT", "ZETA.TXT"}},
        {FA_SYSTEM, {"ALPHA.DOC", "README", "RO.TXT", "SYS.TXT", "ZETA.TXT"}},
        {FA_DIREC, {"ALPHA.DOC", "README", "RO.TXT", "SUB", "ZETA.TXT"}},
        {FA_DIREC | FA_HIDDEN, {"ALPHA.DOC", "BETA", "HID.TXT", "README", "RO.TXT", "SUB", "ZETA.TXT"}},
        {FA_RDONLY | FA_ARCH, {"ALPHA.DOC", "README", "RO.TXT", "ZETA.TXT"}},
    };
    // The mask is a uint8_t, which a stream would print as a character; int makes a failure show
    // its number.
    for (const Case& c : cases) EXPECT_EQ(findNames("c:\\*.*", c.mask), c.names) << int(c.mask);
}

// Collects the names a directory search delivers, checking that each one really is marked as a
// directory. The first call differs from an ordinary search, but dosFindNext continues both kinds.
// Any error ends the loop, so a failed search and an empty one both come back as an empty list.
std::vector<std::string> directoryNames(const char* searchPath, uint8_t attributes) {
    std::vector<std::string> names;
    DosFindData data{};
    for (int error = dosFindFirstDirectory(searchPath, attributes, data); error == 0; error = dosFindNext(data)) {
        EXPECT_TRUE(data.attribute & FA_DIREC) << data.name;
        names.push_back(data.name);
    }
    return names;
}

TEST_F(DosFind, DirectorySearchDeliversOnlyDirectories) {
    fs::create_directory(root() / "Gamma Long Name");
    // A link to a directory is not delivered by the directory search, though the ordinary search
    // further down does count it.
    fs::create_symlink(root() / "sub", root() / "linkdir");
    const Names top = directoryNames("c:\\*.*", FA_NORMAL);
    ASSERT_EQ(top.size(), 3u);
    EXPECT_EQ(top[0], "BETA");
    // Just the start of the alias is compared; what follows the "~" is left open.
    EXPECT_EQ(top[1].substr(0, 4), "GAM~");
    EXPECT_EQ(top[2], "SUB");
    EXPECT_EQ(directoryNames("c:\\sub\\*.*", FA_NORMAL), (Names{".", ".."}));
    EXPECT_EQ(directoryNames("c:\\s*.*", FA_NORMAL), (Names{"SUB"}));
    // The ordinary search of the same directory afterwards still has every entry's details.
    const std::vector<Found> all = findAll("c:\\*.*", FA_DIREC);
    // The five entries from SetUp plus the long-named directory and the link.
    ASSERT_EQ(all.size(), 7u);
    EXPECT_EQ(all[0], (Found{"ALPHA.DOC", FA_ARCH, 1}));

    // A file replaced by a directory of the same name is found as one.
    fs::remove(root() / "readme");
    // The earlier searches have already seen README as a file, so a remembered kind would now be
    // wrong.
    fs::create_directory(root() / "readme");
    const Names after = directoryNames("c:\\*.*", FA_NORMAL);
    EXPECT_NE(std::find(after.begin(), after.end(), "README"), after.end());
}

TEST_F(DosFind, DirectorySearchTakesHiddenDirectoriesOnlyWithTheHiddenBit) {
    if (!keepsUserXattrs(root())) GTEST_SKIP() << "the temporary file system keeps no user extended attributes";
    ASSERT_EQ(dosSetAttributes("c:\\beta", FA_HIDDEN), 0);
    // The directory search needs no FA_DIREC in its mask, but hidden directories still have to be
    // asked for.
    EXPECT_EQ(directoryNames("c:\\*.*", FA_NORMAL), (Names{"SUB"}));
    EXPECT_EQ(directoryNames("c:\\*.*", FA_HIDDEN), (Names{"BETA", "SUB"}));
}

TEST_F(DosFind, LabelMaskFindsOnlyTheLabelAndOnlyInTheRoot) {
    dosSetDriveLabel('c', "system disk");
    // The label is asked for with FA_LABEL alone, and none of the files in the root come along
    // with it.
    const std::vector<Found> label = findAll("c:\\*.*", FA_LABEL);
    ASSERT_EQ(label.size(), 1u);
    EXPECT_EQ(label[0].name, "SYSTEM D.ISK");  // 11 characters are split 8 + 3 like a name
    EXPECT_EQ(label[0].attribute, FA_LABEL);
    int error = 0;
    // The subdirectory exists, so this is an ordinary end of the search and not a path error.
    EXPECT_TRUE(findAll("c:\\sub\\*.*", FA_LABEL, &error).empty());
    EXPECT_EQ(error, DOSERR_NO_MORE_FILES);
    // Ordinary searches never see it.
    EXPECT_EQ(findNames("c:\\*.*", FA_DIREC | FA_HIDDEN | FA_SYSTEM).front(), "ALPHA.DOC");
}

TEST_F(DosFind, DefaultLabelIsTheFolderNameCutToElevenCharacters) {
    const fs::path folder = root() / "my.Long-Folder name";
    fs::create_directory(folder);
    ASSERT_TRUE(dosMapDrive('d', folder.string()));
    // The first eleven characters of the folder name are "my.Long-Fol". The dot cannot stay inside
    // a label and becomes "_", and the result is split after eight characters: "MY_LONG-" and
    // "FOL".
    EXPECT_EQ(findNames("d:\\*.*", FA_LABEL), (Names{"MY_LONG-.FOL"}));
    // A label set explicitly replaces the one taken from the folder. With five characters it has
    // no second part, hence no dot.
    dosSetDriveLabel('d', "short");
    EXPECT_EQ(findNames("d:\\*.*", FA_LABEL), (Names{"SHORT"}));
}

// Programs that walk a tree start a search in a subdirectory while the one above is unfinished.
// The calls alternate here so that a single shared position would show up as a wrong name at once.
TEST_F(DosFind, InterleavedSearchesKeepTheirOwnPlace) {
    DosFindData outer{};
    DosFindData inner{};
    ASSERT_EQ(dosFindFirst("c:\\*.*", FA_DIREC, outer), 0);
    ASSERT_EQ(dosFindFirst("c:\\sub\\*.*", FA_DIREC, inner), 0);
    EXPECT_STREQ(outer.name, "ALPHA.DOC");
    EXPECT_STREQ(inner.name, ".");
    ASSERT_EQ(dosFindNext(outer), 0);
    EXPECT_STREQ(outer.name, "BETA");
    ASSERT_EQ(dosFindNext(inner), 0);
    EXPECT_STREQ(inner.name, "..");
    ASSERT_EQ(dosFindNext(outer), 0);
    EXPECT_STREQ(outer.name, "README");
    ASSERT_EQ(dosFindNext(inner), 0);
    EXPECT_STREQ(inner.name, "INNER.C");
    EXPECT_EQ(dosFindNext(inner), DOSERR_NO_MORE_FILES);
    ASSERT_EQ(dosFindNext(outer), 0);
    EXPECT_STREQ(outer.name, "SUB");
}

TEST_F(DosFind, SearchesFreeTheirEntryWhenTheyEnd) {
    // Runs many searches to their end, so that even one entry left behind per search would show in
    // the count below.
    for (int i = 0; i < 500; ++i) {
        DosFindData data{};
        ASSERT_EQ(dosFindFirst("c:\\*.*", FA_DIREC, data), 0);
        while (dosFindNext(data) == 0) {
        }
    }
    EXPECT_EQ(dos::activeSearches(), 0u);
    // A search whose only match has been delivered is over at once.
    DosFindData one{};
    ASSERT_EQ(dosFindFirst("c:\\zeta.txt", FA_NORMAL, one), 0);
    // No second dosFindNext is needed to free the entry, which matters for programs that look up
    // one file and never ask again.
    EXPECT_EQ(dos::activeSearches(), 0u);
    // Abandoned searches never grow the table without bound, and reusing a record ends its old
    // search.
    DosFindData reused{};
    // Each round starts two searches and finishes neither: one on a new record that is then
    // dropped, one on a record used again. That makes 1000 starts, against a table allowed to hold
    // 128.
    for (int i = 0; i < 500; ++i) {
        DosFindData abandoned{};
        ASSERT_EQ(dosFindFirst("c:\\*.*", FA_DIREC, abandoned), 0);
        ASSERT_EQ(dosFindFirst("c:\\*.*", FA_DIREC, reused), 0);
    }
    EXPECT_LE(dos::activeSearches(), 128u);
    // Making room must give up older searches and spare the latest one, which goes on with its
    // second entry.
    ASSERT_EQ(dosFindNext(reused), 0);
    EXPECT_STREQ(reused.name, "BETA");
}

TEST_F(DosFind, ChangesDuringASearch) {
    DosFindData data{};
    ASSERT_EQ(dosFindFirst("c:\\*.*", FA_NORMAL, data), 0);
    EXPECT_STREQ(data.name, "ALPHA.DOC");
    // A search reports the directory as it read it: the details of its entries were read as it
    // went past its first match, before these changes.
    fs::remove(root() / "zeta.txt");
    writeHostFile(root() / "new.txt");
    // NEW.TXT would sort between ALPHA.DOC and README, so its absence here shows that the running
    // search did not pick it up.
    ASSERT_EQ(dosFindNext(data), 0);
    EXPECT_STREQ(data.name, "README");
    ASSERT_EQ(dosFindNext(data), 0);
    EXPECT_STREQ(data.name, "ZETA.TXT");
    EXPECT_EQ(dosFindNext(data), DOSERR_NO_MORE_FILES);
    // The next search sees the directory as it is now.
    EXPECT_EQ(findNames("c:\\*.*", FA_NORMAL), (Names{"ALPHA.DOC", "NEW.TXT", "README"}));
}

TEST_F(DosFind, HostChangesRightAfterAReadAreSeen) {
    // File systems stamp directories coarsely; a change in the same tick as the last read must
    // not hide behind an unchanged stamp.
    ASSERT_EQ(findNames("c:\\*.*", FA_NORMAL).size(), 3u);
    // No pause is made after the search above, so the change may well fall in the same tick of the
    // directory's stamp.
    writeHostFile(root() / "late.txt", "late");
    EXPECT_EQ(readDosFile("c:\\late.txt"), "late");
    fs::remove(root() / "zeta.txt");
    // readDosFile gives a failure back as text; error 2 is "file not found".
    EXPECT_EQ(readDosFile("c:\\zeta.txt"), "<error 2>");
    EXPECT_EQ(findNames("c:\\*.*", FA_NORMAL), (Names{"ALPHA.DOC", "LATE.TXT", "README"}));
    // The same after a change of this layer's own.
    ASSERT_EQ(writeDosFile("c:\\mine.txt", "m"), 0);
    writeHostFile(root() / "theirs.txt", "t");
    EXPECT_EQ(readDosFile("c:\\theirs.txt"), "t");
}

TEST_F(DosFind, OwnChangesLeaveTheNamesARereadWouldGive) {
    dos::setRacyMarginForTests(0);  // no second reading may hide a wrong update
    // ABC.TXT and abc.txt are two files on a case-sensitive host but want the same DOS name, so
    // one of them has to take an alias. Which one is decided by age, and that is why the order of
    // creation and the wait between matter.
    writeHostFile(root() / "ABC.TXT", "upper");
    waitForANewBirthTime();  // the older of the two keeps the name
    writeHostFile(root() / "abc.txt", "lower");
    writeHostFile(root() / "some long name.txt", "long");
    // Three files from SetUp and the three made above.
    ASSERT_EQ(findNames("c:\\*.*", FA_NORMAL).size(), 6u);  // caches the table
    const std::string lowerAlias = dos::aliasName("abc.txt");
    ASSERT_EQ(readDosFile(("c:\\" + lowerAlias).c_str()), "lower");
    // Creating, making a directory, moving to another directory, renaming in place and deleting by
    // alias each have to bring the cached names up to date in their own way.
    ASSERT_EQ(writeDosFile("c:\\new1.txt", "1"), 0);
    ASSERT_EQ(dosMakeDirectory("c:\\newdir"), 0);
    ASSERT_EQ(dosRename("c:\\readme", "c:\\newdir\\readme"), 0);
    ASSERT_EQ(dosRename("c:\\zeta.txt", "c:\\omega.txt"), 0);
    ASSERT_EQ(dosDelete(("c:\\" + dos::aliasName("some long name.txt")).c_str()), 0);
    // Deleting ABC.TXT leaves abc.txt its alias for the rest of the run: a second delete of
    // ABC.TXT finds nothing.
    ASSERT_EQ(dosDelete("c:\\abc.txt"), 0);
    EXPECT_EQ(dosDelete("c:\\abc.txt"), DOSERR_FILE_NOT_FOUND);
    const std::vector<Found> before = findAll("c:\\*.*", FA_DIREC);
    const std::vector<Found> inside = findAll("c:\\newdir\\*.*", FA_DIREC);
    EXPECT_EQ(readDosFile(("c:\\" + lowerAlias).c_str()), "lower");
    // Reading the directories again gives the same names.
    dos::dropCachedNameTablesForTests();
    // These two listings come from freshly read directories, while "before" and "inside" came from
    // tables updated step by step. A difference means an update went wrong.
    EXPECT_EQ(findAll("c:\\*.*", FA_DIREC), before);
    EXPECT_EQ(findAll("c:\\newdir\\*.*", FA_DIREC), inside);
    EXPECT_EQ(findNames("c:\\*.*", FA_NORMAL), (Names{lowerAlias, "ALPHA.DOC", "NEW1.TXT", "OMEGA.TXT"}));
    // The next run gives abc.txt its own name.
    dosResetDrives();
    // The reset also dropped the mapping of c:, which has to be set up again before any path
    // works. With ABC.TXT gone, nothing competes for the name now.
    ASSERT_TRUE(dosMapDrive('c', root().string()));
    EXPECT_EQ(findNames("c:\\*.*", FA_NORMAL), (Names{"ABC.TXT", "ALPHA.DOC", "NEW1.TXT", "OMEGA.TXT"}));
    EXPECT_EQ(findAll("c:\\newdir\\*.*", FA_DIREC), inside);
}

TEST_F(DosFind, AliasesAreListedAndReachLongHostNames) {
    writeHostFile(root() / "a much longer name.text", "long");
    const std::string alias = dos::aliasName("a much longer name.text");
    // The extension "text" is cut to three letters in the alias, so "*.tex" finds it, while
    // ALPHA.DOC fails on its extension.
    EXPECT_EQ(findNames("c:\\a*.tex", FA_NORMAL), (Names{alias}));
    // The alias is given in lower case to show that aliases, like other names, are matched without
    // regard to case.
    EXPECT_EQ(readDosFile(("c:\\" + dos::lowerName(alias)).c_str()), "long");
}

}  // namespace

namespace {

using namespace dostest;

// Searches with hidden, system and directory bits all set, so an entry is still found after a test
// has hidden it. If the name is absent the test is marked as failed but runs on, and 0xFF comes
// back, which matches none of the attributes expected here.
uint8_t foundAttributes(const char* searchPath, const std::string& name) {
    for (const Found& f : findAll(searchPath, FA_DIREC | FA_HIDDEN | FA_SYSTEM))
        if (f.name == name) return f.attribute;
    ADD_FAILURE() << name << " not found";
    return 0xFF;
}

TEST_F(DosFind, SearchesSeeTheAttributesThisLayerJustChanged) {
    if (!keepsUserXattrs(root())) GTEST_SKIP() << "the file system keeps no user extended attributes";
    // Two searches in a row share what the first read of the entries; a change in between must
    // not hide behind that.
    EXPECT_EQ(foundAttributes("c:\\*.*", "ZETA.TXT"), FA_ARCH);
    ASSERT_EQ(dosSetAttributes("c:\\zeta.txt", FA_HIDDEN), 0);
    // The set attributes replace the old ones, so the archive bit seen before is gone.
    EXPECT_EQ(foundAttributes("c:\\*.*", "ZETA.TXT"), FA_HIDDEN);
    uint16_t handle = 0;
    uint16_t count = 0;
    ASSERT_EQ(dosOpen("c:\\zeta.txt", DOS_ACCESS_WRITE, handle), 0);
    // Writing sets the archive bit again and keeps the hidden one. "more" starts at position 0 and
    // covers the two bytes "zz", which makes the size 4 and not 6.
    ASSERT_EQ(dosWrite(handle, "more", 4, count), 0);
    ASSERT_EQ(dosClose(handle), 0);
    const std::vector<Found> found = findAll("c:\\zeta.txt", FA_HIDDEN);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0], (Found{"ZETA.TXT", FA_HIDDEN | FA_ARCH, 4}));
}

TEST_F(DosFind, AttributesAreNeverReadThroughALinkSwappedInDuringASearch) {
    if (!keepsUserXattrs(root())) GTEST_SKIP() << "the file system keeps no user extended attributes";
    testsupport::TempFolders folders;
    const fs::path outside = folders.make("outside");
    writeHostFile(outside / "inner.c", "outside");
    // The attributes are stored as text, and the length 4 leaves out the terminating zero. If the
    // search followed the link, INNER.C would come back as hidden and system.
    ASSERT_EQ(::setxattr((outside / "inner.c").c_str(), "user.DOSATTRIB", "0x26", 4, 0), 0);
    DosFindData data{};
    ASSERT_EQ(dosFindFirst("c:\\sub\\*.*", FA_DIREC | FA_HIDDEN | FA_SYSTEM, data), 0);
    ASSERT_STREQ(data.name, ".");  // no entry's details read yet
    // The searched directory's path now leads out of the drive, to a file of the same name.
    fs::rename(root() / "sub", root() / "moved");
    fs::create_directory_symlink(outside, root() / "sub");
    ASSERT_EQ(dosFindNext(data), 0);
    ASSERT_STREQ(data.name, "..");
    ASSERT_EQ(dosFindNext(data), 0);
    EXPECT_STREQ(data.name, "INNER.C");
    EXPECT_EQ(data.attribute, FA_ARCH);  // not the hidden system file outside
    // The sizes tell the files apart as well: "int x;" has 6 bytes, "outside" has 7.
    EXPECT_EQ(dosFoundSize(data), 6u);
}

}  // namespace
