// Whether two DOS names are one host file: what a copy asks before it creates or replaces a
// target, since creating the target would truncate the source.
#include <gtest/gtest.h>

#include "dos_fixture.h"

namespace {

using namespace dostest;

class DosSameFile : public DosTest {};

TEST_F(DosSameFile, LinksAndASecondDriveOnTheFolderAreTheSameFileOtherNamesAreNot) {
    writeHostFile(root() / "a.txt", "data");
    writeHostFile(root() / "b.txt", "data");
    fs::create_directories(root() / "sub");
    fs::create_symlink("../a.txt", root() / "sub" / "link.txt");
    fs::create_hard_link(root() / "a.txt", root() / "sub" / "hard.txt");
    fs::create_symlink("gone.txt", root() / "dangling.txt");
    std::string error;
    ASSERT_TRUE(dosMapDrive('e', root().string(), &error)) << error;
    struct Case {
        const char* path;
        const char* other;
        bool same;
    } const cases[] = {
        {"c:\\a.txt", "c:\\A.TXT", true},
        {"c:\\a.txt", "c:\\sub\\..\\a.txt", true},
        {"c:\\a.txt", "c:\\sub\\link.txt", true},
        {"c:\\sub\\link.txt", "c:\\a.txt", true},
        {"c:\\a.txt", "c:\\sub\\hard.txt", true},
        {"c:\\a.txt", "e:\\a.txt", true},
        {"c:\\a.txt", "c:\\b.txt", false},
        {"c:\\a.txt", "c:\\missing.txt", false},
        {"c:\\a.txt", "c:\\dangling.txt", false},
        {"c:\\a.txt", "c:\\sub", false},
    };
    for (const Case& k : cases) {
        bool same = !k.same;
        EXPECT_EQ(dosSameFile(k.path, k.other, same), 0) << k.path << " " << k.other;
        EXPECT_EQ(same, k.same) << k.path << " " << k.other;
    }
    bool same = true;
    EXPECT_EQ(dosSameFile("c:\\missing.txt", "c:\\a.txt", same), DOSERR_FILE_NOT_FOUND);
    EXPECT_FALSE(same);
}

}  // namespace
