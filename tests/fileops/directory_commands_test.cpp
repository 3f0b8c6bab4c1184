// Create and rename of directories on temporary drives, through a recording user side: what is
// made, what a refused rename leaves, and where the names may not lead.
#include "fileops/directory_commands.h"
#include "copy_fixture.h"
#include "resources/string_ids.h"

namespace copytest {
namespace {

using testsupport::RecordingUser;

using DirectoryTest = CopyMoveTest;

TEST_F(DirectoryTest, CreateMakesTheMissingLevelsAndReportsALevelThatCannotBeMade) {
    folder("src");
    file("src/plain", 1);
    show(source, "c:\\src\\");
    user.confirmTarget("one\\two");
    CreateDirectoryWith(user, source);
    EXPECT_TRUE(fs::is_directory(onC("src/one/two")));
    EXPECT_EQ(user.events, std::vector<std::string>{"target 48 "});

    // Below a file no level can be made: message 121 with the text; a cancelled dialog does nothing.
    user = RecordingUser();
    user.confirmTarget("plain\\sub");
    CreateDirectoryWith(user, source);
    EXPECT_EQ(user.events.back(), "ask 121 plain\\sub owner");
    user = RecordingUser();
    user.cancelTarget();
    CreateDirectoryWith(user, source);
    EXPECT_EQ(user.events.size(), 1u);
}

TEST_F(DirectoryTest, RenameStaysInThePanelsDirectoryAndNeverTakesTheParent) {
    folder("src/old");
    folder("src/other");
    file("src/f.txt", 1);
    show(source, "c:\\src\\");
    struct Case {
        const char* cursor;
        const char* newName;
        std::vector<std::string> events;
    } const cases[] = {
        {"old", "..\\moved", {"rename old", "ask 122 old owner"}},
        {"old", "c:new", {"rename old", "ask 122 old owner"}},
        {"..", "up", {"rename ..", "ask 122 .. owner"}},
        {"old", "other", {"rename old", "ask 122 old owner"}},
        {"f.txt", "g", {}},
        {"old", "", {"rename old"}},
    };
    for (const Case& k : cases) {
        user = RecordingUser();
        cursorOn(k.cursor);
        user.confirmDirectoryName(k.newName);
        RenameDirectoryWith(user, source);
        EXPECT_EQ(user.events, k.events) << k.cursor << " " << k.newName;
    }
    EXPECT_TRUE(fs::is_directory(onC("src/old")));
    EXPECT_FALSE(exists(onC("moved")));
    EXPECT_TRUE(fs::is_directory(onC("src")));

    // With files selected nothing happens even on a directory.
    user = RecordingUser();
    select({"f.txt"});
    cursorOn("old");
    user.confirmDirectoryName("new");
    RenameDirectoryWith(user, source);
    EXPECT_TRUE(user.events.empty());
}

}  // namespace
}  // namespace copytest
