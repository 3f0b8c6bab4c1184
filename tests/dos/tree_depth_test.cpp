// The depth of a directory tree in DOS path characters, on a host folder and on a disk image.
#include <gtest/gtest.h>

#include <cstring>

#include "dos_fixture.h"
#include "fat_images.h"
#include "temp_folders.h"

namespace {

using namespace dostest;

size_t longest(const char* directory, int* error = nullptr) {
    size_t length = 0;
    const int result = dosLongestDirectoryPath(directory, length);
    if (error) *error = result;
    return length;
}

class TreeDepth : public DosTest {
protected:
    void SetUp() override {
        DosTest::SetUp();
        fs::create_directories(root() / "a" / "bb" / "ccc");
        fs::create_directories(root() / "a" / "d");
        writeHostFile(root() / "a" / "bb" / "file.txt", "x");
        fs::create_directories(root() / "Long Directory Name" / "x");
        // A link is never followed: the deep tree behind it does not count.
        fs::create_directories(root() / "deep" / "d1" / "d2" / "d3" / "d4" / "d5" / "d6");
        fs::create_directory_symlink(root() / "deep", root() / "a" / "bb" / "link");
    }
};

TEST_F(TreeDepth, CountsTheLongestRunOfSubdirectoriesAndNoLink) {
    struct Case {
        const char* directory;
        size_t length;
    };
    const Case cases[] = {
        {"c:\\a", std::strlen("c:\\a\\bb\\ccc")},
        {"c:\\a\\bb\\ccc", std::strlen("c:\\a\\bb\\ccc")},  // no subdirectories
        {"c:\\a\\d", std::strlen("c:\\a\\d")},
        {"c:\\deep", std::strlen("c:\\deep\\d1\\d2\\d3\\d4\\d5\\d6")},
    };
    for (const Case& c : cases) {
        int error = -1;
        EXPECT_EQ(longest(c.directory, &error), c.length) << c.directory;
        EXPECT_EQ(error, 0) << c.directory;
    }
    // A name that is no DOS name counts as long as its alias can be: the result is never short.
    DosFindData found{};
    ASSERT_EQ(dosFindFirstDirectory("c:\\lon*.*", FA_NORMAL, found), 0);
    const size_t real = std::strlen("c:\\") + std::strlen(found.name) + std::strlen("\\x");
    EXPECT_GE(longest("c:\\"), real);
    int error = 0;
    longest("c:\\missing", &error);
    EXPECT_EQ(error, DOSERR_PATH_NOT_FOUND);
    longest("c:\\a\\bb\\file.txt", &error);
    EXPECT_EQ(error, DOSERR_PATH_NOT_FOUND);
}

TEST(TreeDepthOnImage, CountsTheDosNamesOfTheListings) {
    testsupport::TempFolders folders;
    const fs::path dir = folders.make("depth");
    const testsupport::FatImage image = testsupport::makeFatImage((dir / "d.img").string(), 1440);
    dosResetDrives();
    std::string mapError;
    ASSERT_TRUE(dosMapDrive('d', "image:" + image.path, &mapError)) << mapError;
    for (const char* path : {"d:\\one", "d:\\one\\two", "d:\\one\\two\\three", "d:\\one\\four"})
        ASSERT_EQ(dosMakeDirectory(path), 0) << path;
    EXPECT_EQ(longest("d:\\one"), std::strlen("d:\\one\\two\\three"));
    EXPECT_EQ(longest("d:\\one\\four"), std::strlen("d:\\one\\four"));
    dosResetDrives();
}

}  // namespace
