// Creating and renaming directories in the running program: F7 and the Directories menu, with
// the target dialog and the template dialog, checked on disk and at the panels' cursors.
#include <string>
#include <vector>

#include "core/listing_paths.h"
#include "operation_commands_fixture.h"
#include "platform/dos.h"
#include "resources/dialogs.h"

namespace shelltest {
namespace {

// Drives the running program with key scripts and compares the directories on disk with the panel
// dumped at the end of a script. SetUp gives drive C the directories work/old, work/taken and dst
// and the file work/z.txt before startOn puts work in the active panel. Callbacks stored in checks
// run at the script's "check" steps, because a dialog's texts can be read only while it is open.
// The values they capture are compared after run returns.
class DirectoryCommands : public OperationCommands {
protected:
    void SetUp() override {
        OperationCommands::SetUp();
        fs::create_directories(c + "/work/old");
        fs::create_directories(c + "/work/taken");
        fs::create_directories(c + "/dst");
        file("work/z.txt", 1);
    }
    // Joins name and extension with a dot only when there is an extension: "z" and "txt" give
    // "z.txt", while ".." stays as it is. A cursor outside the entries throws from at().
    static std::string cursorName(const DumpedPanel& panel) {
        const auto& e = panel.entries.at(std::stoul(panel["cursor"]));
        return e.at("name") + (e.at("ext").empty() ? "" : "." + e.at("ext"));
    }
};

TEST_F(DirectoryCommands, F7MakesEveryLevelAndTheCursorLandsOnTheFirstOne) {
    startOn("c:\\work\\", "c:\\dst\\");
    std::string heading;
    checks["dialog"] = [&] { heading = textOf(GetDlgItem(GetActiveWindow(), TARGET_HEADING)); };
    const auto dumps = run("key F7\ncheck dialog\ntype a\\b\\c\nkey RETURN\ndump panels\n");
    EXPECT_EQ(heading, "Create directory");
    EXPECT_TRUE(fs::is_directory(c + "/work/a/b/c"));
    ASSERT_EQ(dumps.size(), 1u);
    EXPECT_EQ(cursorName(active(dumps[0])), "a");
    EXPECT_EQ(namesOf(active(dumps[0])), (std::vector<std::string>{"..", "a", "old", "taken", "z.txt"}));

    // An existing directory is no error; the cursor goes to it.
    const auto again = run("key END\nkey F7\ntype taken\nkey RETURN\ndump panels\n");
    // END had moved the cursor to z.txt, the last row, so it reaches "taken" only through the
    // command.
    EXPECT_EQ(cursorName(active(again.back())), "taken");
}

TEST_F(DirectoryCommands, F7OnAnotherDriveLeavesTheCurrentDriveAndDirectoryAlone) {
    const std::string d = drives.map('d');
    startOn("c:\\work\\", "c:\\dst\\");
    run("key F7\ntype D:\\new\\deeper\nkey RETURN\n");
    EXPECT_TRUE(fs::is_directory(d + "/new/deeper"));
    // Disks count from 0 here, so 2 is C. dosGetCurrentDirectory below counts from 1, with 0 for
    // the current drive, so 4 is D.
    EXPECT_EQ(dosGetCurrentDisk(), 2);
    char directory[64] = {};
    ASSERT_EQ(dosGetCurrentDirectory(0, directory), 0);
    EXPECT_STREQ(directory, "WORK");
    ASSERT_EQ(dosGetCurrentDirectory(4, directory), 0);
    EXPECT_STREQ(directory, "") << "drive D's own current directory";
}

TEST_F(DirectoryCommands, RenameGivesTheCursorDirectoryANewNameAndAnExistingOneFailsBackOnTheOld) {
    startOn("c:\\work\\", "c:\\dst\\");
    // Rows: "..", old, taken, z.txt. Directories, Rename on "old".
    std::string caption, line;
    checks["dialog"] = [&] {
        caption = textOf(GetActiveWindow());
        line = textOf(GetDlgItem(GetActiveWindow(), TEMPLATE_LINE));
    };
    const auto dumps = run("key DOWN\nkey alt+D\nkey R\ncheck dialog\ntype new\nkey RETURN\ndump panels\n");
    EXPECT_EQ(caption, "Rename to");
    EXPECT_EQ(line, "Directory old");
    EXPECT_TRUE(fs::is_directory(c + "/work/new"));
    EXPECT_FALSE(fs::exists(c + "/work/old"));
    EXPECT_EQ(cursorName(active(dumps.back())), "new");

    std::string question;
    checks["box"] = [&] { question = activeWindowTexts(); };
    // "new" sorts before "taken", so HOME and DOWN reach it. The first RETURN accepts the name,
    // the second closes the message box.
    const auto refused =
        run("key HOME\nkey DOWN\nkey alt+D\nkey R\ntype taken\nkey RETURN\ncheck box\nkey RETURN\ndump panels\n");
    EXPECT_NE(question.find("Can not rename directory new!"), std::string::npos) << question;
    EXPECT_TRUE(fs::is_directory(c + "/work/new"));
    EXPECT_EQ(cursorName(active(refused.back())), "new");

    // On a file nothing happens: no dialog opens.
    run("key END\nkey alt+D\nkey R\n");
    EXPECT_TRUE(fs::exists(c + "/work/z.txt"));
}

}  // namespace
}  // namespace shelltest
