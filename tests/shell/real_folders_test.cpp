// The running program on folders as a Linux user has them: long names, names differing in case,
// files of gigabytes, folders that vanish while they are shown.
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <set>
#include <thread>

#include "commands_fixture.h"
#include "platform/dos.h"
#include "resources/command_ids.h"
#include "resources/string_ids.h"
#include "tools/icon_menu.h"

namespace shelltest {
namespace {

namespace fs = std::filesystem;

class RealFolders : public Commands {
protected:
    // A sparse file of `size` bytes on drive C; false when the file system holds none.
    bool sparseFile(const std::string& path, uint64_t size) const { return drives.sparseFile(path, size); }
    // Birth times are stamped with a coarse clock: waiting makes the next file the younger.
    static void waitForANewBirthTime() { std::this_thread::sleep_for(std::chrono::milliseconds(20)); }
    // The entry of the dump whose name and extension make `fullName`, or null.
    static const testsupport::DumpFields* entryNamed(const DumpedPanel& panel, const std::string& fullName) {
        for (const testsupport::DumpFields& e : panel.entries)
            if (e.at("name") + (e.at("ext").empty() ? "" : "." + e.at("ext")) == fullName) return &e;
        return nullptr;
    }
};

TEST_F(RealFolders, AHomeFolderIsListedWholeWithTrueSizesAndTheLongNameOfTheCursorEntry) {
    fs::create_directories(c + "/Documents");
    fs::create_directories(c + "/Downloads");
    if (!sparseFile("big.iso", 5000000000u)) GTEST_SKIP() << "the file system holds no 5 GB sparse file";
    file("index.html", 5);
    file("readme.txt", 3);
    waitForANewBirthTime();
    file("README.txt", 4);
    file("report-final.pdf");
    file("report-final-v2.pdf");
    start();
    const auto dumps =
        run("dump panels\n"
            "type b\ndump panels\n"
            "key SPACE\nkey SPACE\ndump panels\n"
            "type b\nkey SPACE\nkey SPACE\nkey END\ndump panels\nkey UP\ndump panels\n");
    ASSERT_EQ(dumps.size(), 5u);
    const DumpedPanel& listing = active(dumps[0]);
    EXPECT_EQ(listing.entries.size(), 8u);  // no file left out
    EXPECT_EQ(listing.cursorName().substr(0, 4), "doc~");
    EXPECT_EQ(listing["info"], "Documents");
    ASSERT_TRUE(entryNamed(listing, "big.iso"));
    EXPECT_EQ(entryNamed(listing, "big.iso")->at("size"), "5000000000");
    ASSERT_TRUE(entryNamed(listing, "readme.txt"));
    EXPECT_EQ(entryNamed(listing, "readme.txt")->at("size"), "3");  // the older keeps its name
    // A file of its own DOS name needs no long name.
    EXPECT_EQ(active(dumps[1]).cursorName(), "big.iso");
    EXPECT_EQ(active(dumps[1])["info"], "");
    // A selection shows its true sum.
    EXPECT_EQ(active(dumps[2])["selected"], "2");
    EXPECT_EQ(active(dumps[2])["info"], "5.000.000.005 Bytes in 2 Files");
    // The two reports, whose aliases differ only in their digits, are told apart on the strip.
    EXPECT_EQ(active(dumps[3])["selected"], "0");
    EXPECT_EQ(active(dumps[3]).cursorName().substr(0, 4), "rep~");
    EXPECT_EQ(active(dumps[4]).cursorName().substr(0, 4), "rep~");
    EXPECT_EQ((std::set<std::string>{active(dumps[3])["info"], active(dumps[4])["info"]}),
              (std::set<std::string>{"report-final.pdf", "report-final-v2.pdf"}));
}

// With c:\\gone\\sub\\ shown and both folders deleted from outside, Ctrl+R kept the panel in the
// deleted folder, and Backspace and Enter on ".." did nothing.
TEST_F(RealFolders, AFolderDeletedFromOutsideLeavesNoDeadEnd) {
    fs::create_directories(c + "/aaa");
    fs::create_directories(c + "/sub");  // a name the cursor must not look for at the root
    fs::create_directories(c + "/gone/sub");
    start();
    struct Case {
        const char* keys;
        const char* removed;
        const char* path;
        const char* current;  // the drive's current directory afterwards
    };
    const Case cases[] = {
        {"key ctrl+R", "gone", "\\", ""},
        {"key BACK", "gone", "\\", ""},
        {"key HOME\nkey RETURN", "gone", "\\", ""},
        {"key ctrl+R", "gone/sub", "\\gone\\", "GONE"},
        {"key BACK", "gone/sub", "\\gone\\", "GONE"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.keys) + " after deleting " + k.removed);
        fs::create_directories(c + "/gone/sub");
        checks["delete"] = [&] { fs::remove_all(c + "/" + k.removed); };
        const auto dumps =
            run("key shift+BACK\nkey ctrl+R\ntype g\nkey RETURN\ntype s\nkey RETURN\ndump panels\n"
                "check delete\n" +
                std::string(k.keys) + "\ndump panels\n");
        ASSERT_EQ(dumps.size(), 2u);
        ASSERT_EQ(active(dumps[0])["path"], "\\gone\\sub\\");
        const DumpedPanel& after = active(dumps[1]);
        EXPECT_EQ(after["path"], k.path);
        EXPECT_EQ(after["title"], std::string("c:") + k.path + "*.*");
        EXPECT_EQ(after["cursor"], "0");
        char current[64] = "?";
        dosGetCurrentDirectory(3, current);
        EXPECT_STREQ(current, k.current);
    }
}

TEST_F(RealFolders, TheDriveBarsButtonsSayWhatTheyDoOnTheMenuInformationLine) {
    start();
    ASSERT_TRUE(app.driveBar);
    const HLOCAL handle = GetWindowWord(app.driveBar, 0);
    const RECT button = iconButtonRect(*static_cast<const IconMenuState*>(LocalLock(handle)), 0);
    LocalUnlock(handle);
    POINT over{(button.left + button.right) / 2, (button.top + button.bottom) / 2};
    ClientToScreen(app.driveBar, &over);
    RECT frame;
    GetClientRect(app.frame, &frame);
    // The line's inside, where its text stands.
    const auto lineColours = [&] {
        std::set<uint32_t> colours;
        for (int y = frame.bottom - app.metrics.lineHeight - 1; y < frame.bottom - 1; ++y)
            for (int x = 1; x < frame.right - 1; ++x) colours.insert(testsupport::clientPixel(app.frame, x, y));
        return colours;
    };
    run("move " + std::to_string(over.x) + " " + std::to_string(over.y) + "\n");
    EXPECT_EQ(app.lastInfoText, commandInfoText(driveCommand(3)));  // drive C, the only one
    EXPECT_EQ(lineColours(), (std::set<uint32_t>{0x000000, 0xFFFFFF}));
    run("move 300 300\nwait 300\n");
    EXPECT_EQ(app.lastInfoText, 0);
    EXPECT_EQ(lineColours(), std::set<uint32_t>{0xFFFFFF});
}

}  // namespace
}  // namespace shelltest
