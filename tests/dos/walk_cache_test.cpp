// The directories the layer walked before are used again only while they still are what their
// path names: changes made from outside between two calls are seen by the next call.
#include <gtest/gtest.h>

#include <functional>

#include "dos_fixture.h"

namespace {

using namespace dostest;

// The fixture reads and lists one file through the DOS layer, so that C:\A\B has been walked, and
// each test then changes the directories on that path and asks again. The changes come from the
// host side, by replacing the drive's whole folder, or through the layer's own calls and a second
// drive on the same folder. Host paths are checked as well as DOS results, because a write through
// a stale directory could succeed and land in the wrong place.
class DosWalkCache : public DosTest {
protected:
    // C:\A\B\F.TXT holds "old", and the layer has walked to it.
    void SetUp() override {
        DosTest::SetUp();
        writeHostFile(root() / "a" / "b" / "f.txt", "old");
        ASSERT_EQ(readDosFile("c:\\a\\b\\f.txt"), "old");
        ASSERT_EQ(findNames("c:\\a\\b\\*.*", FA_NORMAL), (std::vector<std::string>{"F.TXT"}));
    }
};

TEST_F(DosWalkCache, DirectoriesChangedFromOutsideBetweenTwoCalls) {
    TempFolder outside;
    // This folder has its own b\f.txt, so following the link would read "outside" instead of
    // failing.
    writeHostFile(outside.path() / "b" / "f.txt", "outside");
    const std::string notFound = "<error " + std::to_string(DOSERR_PATH_NOT_FOUND) + ">";
    struct Case {
        const char* change;
        std::function<void(const fs::path& root)> apply;
        std::string expected;  // what C:\A\B\F.TXT reads then
    };
    const std::vector<Case> cases = {
        {"renamed away", [](const fs::path& r) { fs::rename(r / "a", r / "gone"); }, notFound},
        {"removed", [](const fs::path& r) { fs::remove_all(r / "a" / "b"); }, notFound},
        {"replaced by another directory",
         [](const fs::path& r) {
             // The old directory lives on as old-b with "old" in its file, so a stale walk would
             // still find something to read.
             fs::rename(r / "a" / "b", r / "old-b");
             writeHostFile(r / "a" / "b" / "f.txt", "new");
         },
         "new"},
        {"swapped for a link outside",
         [&](const fs::path& r) {
             fs::rename(r / "a", r / "old-a");
             fs::create_directory_symlink(outside.path(), r / "a");
         },
         notFound},
        {"swapped for a link to itself",
         [](const fs::path& r) {
             // The link's target is a sibling inside the drive and holds the file, yet the path
             // must fail: a link to a directory is refused here wherever it leads.
             fs::rename(r / "a" / "b", r / "a" / "real");
             fs::create_directory_symlink("real", r / "a" / "b");
         },
         notFound},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        // TearDown and SetUp are run by hand around an emptied folder, so each case starts with a
        // fresh tree and a fresh walk to it. Without the second SetUp there would be nothing
        // remembered to go stale.
        TearDown();
        fs::remove_all(root());
        fs::create_directory(root());
        SetUp();
        c.apply(root());
        EXPECT_EQ(readDosFile("c:\\a\\b\\f.txt"), c.expected);
        const int made = writeDosFile("c:\\a\\b\\g.txt", "made");
        EXPECT_EQ(made, c.expected == notFound ? DOSERR_PATH_NOT_FOUND : 0);
        EXPECT_EQ(dosMakeDirectory("c:\\a\\b\\sub"), made == 0 ? 0 : DOSERR_PATH_NOT_FOUND);
        EXPECT_FALSE(fs::exists(outside.path() / "b" / "g.txt"));
        EXPECT_FALSE(fs::exists(outside.path() / "g.txt"));
        EXPECT_FALSE(fs::exists(outside.path() / "sub"));
        EXPECT_FALSE(fs::exists(root() / "old-b" / "g.txt"));
        EXPECT_FALSE(fs::exists(root() / "a" / "real" / "g.txt"));
    }
}

TEST_F(DosWalkCache, TheDrivesFolderReplacedFromOutside) {
    const fs::path aside = root().string() + ".aside";
    fs::rename(root(), aside);
    writeHostFile(root() / "a" / "b" / "f.txt", "new");
    EXPECT_EQ(readDosFile("c:\\a\\b\\f.txt"), "new");
    EXPECT_EQ(writeDosFile("c:\\a\\b\\g.txt", "made"), 0);
    EXPECT_TRUE(fs::exists(root() / "a" / "b" / "g.txt"));
    EXPECT_FALSE(fs::exists(aside / "a" / "b" / "g.txt"));
    // The folder was moved beside root(), not into it, so the test removes it itself.
    fs::remove_all(aside);
}

TEST_F(DosWalkCache, DirectoriesTheLayerRenamesOrRemoves) {
    ASSERT_EQ(dosRename("c:\\a", "c:\\x"), 0);
    EXPECT_EQ(readDosFile("c:\\x\\b\\f.txt"), "old");
    uint16_t handle = 0;
    EXPECT_EQ(dosOpen("c:\\a\\b\\f.txt", DOS_ACCESS_READ, handle), DOSERR_PATH_NOT_FOUND);
    // A exists again but is empty, so the path must still fail at B.
    ASSERT_EQ(dosMakeDirectory("c:\\a"), 0);
    EXPECT_EQ(dosOpen("c:\\a\\b\\f.txt", DOS_ACCESS_READ, handle), DOSERR_PATH_NOT_FOUND);

    // A drive on the same folder sees what the other drive did.
    std::string error;
    ASSERT_TRUE(dosMapDrive('d', root().string(), &error)) << error;
    // Makes drive D walk to X\B before C moves it; the next open through D then meets a change
    // made by the other drive.
    ASSERT_EQ(readDosFile("d:\\x\\b\\f.txt"), "old");
    ASSERT_EQ(dosRename("c:\\x\\b", "c:\\a\\b"), 0);
    EXPECT_EQ(dosOpen("d:\\x\\b\\f.txt", DOS_ACCESS_READ, handle), DOSERR_PATH_NOT_FOUND);
    EXPECT_EQ(readDosFile("d:\\a\\b\\f.txt"), "old");
    ASSERT_EQ(dosDelete("c:\\a\\b\\f.txt"), 0);
    ASSERT_EQ(dosRemoveDirectory("c:\\a\\b"), 0);
    EXPECT_EQ(dosOpen("d:\\a\\b\\f.txt", DOS_ACCESS_READ, handle), DOSERR_PATH_NOT_FOUND);
    ASSERT_EQ(dosMakeDirectory("d:\\a\\b"), 0);
    EXPECT_EQ(writeDosFile("c:\\a\\b\\g.txt", "made"), 0);
    EXPECT_EQ(readHostFile(root() / "a" / "b" / "g.txt"), "made");
}

}  // namespace
