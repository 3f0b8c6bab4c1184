// Whether two DOS names are one host file: what a copy asks before it creates or replaces a
// target, since creating the target would truncate the source; whether one directory lies in
// another on the host; and the open of a file by its one name, which the wipe uses.
#include <gtest/gtest.h>

#include "dos_fixture.h"

namespace {

using namespace dostest;

// Each test builds a small tree of files, directories and links on the host folder behind drive C,
// then questions the DOS layer by DOS path. Tables pair two paths with the expected answer, and a
// failing lookup is checked apart from them, since it must return an error and still write its
// result. Where a second drive is needed, E is mapped on that folder or on one below it, so that
// one host object has two DOS names.
class DosSameFile : public DosTest {};

TEST_F(DosSameFile, LinksAndASecondDriveOnTheFolderAreTheSameFileOtherNamesAreNot) {
    writeHostFile(root() / "a.txt", "data");
    // The same bytes as a.txt, so a comparison by content would answer true where the table wants
    // false.
    writeHostFile(root() / "b.txt", "data");
    fs::create_directories(root() / "sub");
    fs::create_symlink("../a.txt", root() / "sub" / "link.txt");
    fs::create_hard_link(root() / "a.txt", root() / "sub" / "hard.txt");
    // gone.txt is never created: the link exists as a name but leads to no file, which must count
    // as "not the same", not as an error.
    fs::create_symlink("gone.txt", root() / "dangling.txt");
    std::string error;
    ASSERT_TRUE(dosMapDrive('e', root().string(), &error)) << error;
    struct Case {
        const char* path;
        const char* other;
        bool same;
    } const cases[] = {
        {"c:\\a.txt", "c:\\A.TXT", true},         {"c:\\a.txt", "c:\\sub\\..\\a.txt", true},
        {"c:\\a.txt", "c:\\sub\\link.txt", true}, {"c:\\sub\\link.txt", "c:\\a.txt", true},
        {"c:\\a.txt", "c:\\sub\\hard.txt", true}, {"c:\\a.txt", "e:\\a.txt", true},
        {"c:\\a.txt", "c:\\b.txt", false},        {"c:\\a.txt", "c:\\missing.txt", false},
        {"c:\\a.txt", "c:\\dangling.txt", false}, {"c:\\a.txt", "c:\\sub", false},
    };
    for (const Case& k : cases) {
        // Starts as the opposite of the expected answer, so a call that returns 0 without writing
        // its result fails.
        bool same = !k.same;
        EXPECT_EQ(dosSameFile(k.path, k.other, same), 0) << k.path << " " << k.other;
        EXPECT_EQ(same, k.same) << k.path << " " << k.other;
    }
    bool same = true;
    // A missing first name is an error, while the table's missing second name is merely a
    // different file.
    EXPECT_EQ(dosSameFile("c:\\missing.txt", "c:\\a.txt", same), DOSERR_FILE_NOT_FOUND);
    EXPECT_FALSE(same);
}

TEST_F(DosSameFile, ADirectoryIsWithinItselfAndItsParentsAlsoThroughAnotherDrive) {
    fs::create_directories(root() / "a" / "b");
    // "ab" begins with the text "a", so a bare prefix comparison would put c:\ab inside c:\a.
    fs::create_directories(root() / "ab");
    writeHostFile(root() / "f.txt", "x");
    std::string error;
    ASSERT_TRUE(dosMapDrive('e', (root() / "a").string(), &error)) << error;
    struct Case {
        const char* outer;
        const char* inner;
        bool inside;
    } const cases[] = {
        {"c:\\a", "c:\\a", true},   {"c:\\a", "c:\\a\\b", true},  {"c:\\", "c:\\a\\b", true},
        {"c:\\a", "c:\\ab", false}, {"c:\\a\\b", "c:\\a", false}, {"c:\\a", "e:\\b", true},
        {"e:\\", "c:\\a\\b", true}, {"e:\\", "c:\\ab", false},
    };
    for (const Case& k : cases) {
        bool inside = !k.inside;
        EXPECT_EQ(dosDirectoryWithin(k.outer, k.inner, inside), 0) << k.outer << " " << k.inner;
        EXPECT_EQ(inside, k.inside) << k.outer << " " << k.inner;
    }
    bool inside = true;
    EXPECT_EQ(dosDirectoryWithin("c:\\f.txt", "c:\\a", inside), DOSERR_PATH_NOT_FOUND);
    EXPECT_FALSE(inside);
}

TEST_F(DosSameFile, TheSoleNameOpenRefusesLinksAndFilesWithOtherNames) {
    writeHostFile(root() / "a.txt", "data");
    writeHostFile(root() / "one.txt", "data");
    fs::create_symlink("a.txt", root() / "link.txt");
    // Now a.txt has two names, and opening it by either is refused.
    fs::create_hard_link(root() / "a.txt", root() / "hard.txt");
    uint16_t handle = 0;
    EXPECT_EQ(dosOpenSoleName("c:\\one.txt", DOS_ACCESS_WRITE, handle), 0);
    EXPECT_EQ(dosCommitFile(handle), 0);
    EXPECT_EQ(dosClose(handle), 0);
    EXPECT_EQ(dosCommitFile(handle), DOSERR_INVALID_HANDLE);
    for (const char* path : {"c:\\link.txt", "c:\\hard.txt", "c:\\a.txt"})
        EXPECT_EQ(dosOpenSoleName(path, DOS_ACCESS_READ, handle), DOSERR_ACCESS_DENIED) << path;
    EXPECT_EQ(dosOpenSoleName("c:\\none.txt", DOS_ACCESS_READ, handle), DOSERR_FILE_NOT_FOUND);
}

}  // namespace
