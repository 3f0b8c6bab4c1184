// Copying, moving and deleting directory trees in the running program: by the keys, the menu
// and the mouse, with the target dialog, the questions and the progress window.
#include <string>
#include <vector>

#include "operation_commands_fixture.h"
#include "resources/dialogs.h"

namespace shelltest {
namespace {

class TreeCommands : public OperationCommands {
protected:
    void SetUp() override {
        OperationCommands::SetUp();
        fs::create_directories(c + "/dst");
        file("src/one/a.txt", 3);
        file("src/one/deep/b.txt", 3);
        file("src/two/c.txt", 3);
        file("src/top.txt", 3);
    }
};

TEST_F(TreeCommands, ShiftF5CopiesTheSelectedTreesAndShiftF6MovesThePanelsContents) {
    startOn();
    std::string heading;
    checks["dialog"] = [&] { heading = textOf(GetDlgItem(GetActiveWindow(), TARGET_HEADING)); };
    // Rows: "..", one, two, top.txt. One and two selected with Space.
    run("key DOWN\nkey SPACE\nkey SPACE\nkey shift+F5\ncheck dialog\nkey RETURN\n");
    EXPECT_EQ(heading, "Copy selected directories");
    EXPECT_TRUE(fs::exists(c + "/dst/one/deep/b.txt"));
    EXPECT_TRUE(fs::exists(c + "/dst/two/c.txt"));
    EXPECT_FALSE(fs::exists(c + "/dst/top.txt"));
    EXPECT_EQ(namesOf(target(panels())), (std::vector<std::string>{"..", "one", "two"}));

    // Nothing selected: Move tree takes the panel's contents into the target, the panel's own
    // directory stays; the menu's item opens the same dialog.
    run("key ctrl+SUBTRACT\nkey alt+W\nkey M\ncheck dialog\ntype c:\\dst\\all\nkey RETURN\n");
    EXPECT_EQ(heading, "Move current directory");
    EXPECT_TRUE(fs::exists(c + "/dst/all/one/deep/b.txt"));
    EXPECT_TRUE(fs::exists(c + "/dst/all/top.txt"));
    EXPECT_TRUE(fs::is_empty(c + "/src"));
    EXPECT_EQ(namesOf(active(panels())), std::vector<std::string>{".."});
}

TEST_F(TreeCommands, DraggingASelectedDirectoryCopiesItsTree) {
    startOn();
    const HWND source = app.activePanel;
    const HWND other = app.targetPanel;
    // The button goes down on "one" (row 1), which selects it.
    run("drag " + at(rowPoint(source, 1)) + " " + at(rowPoint(other, 0)) + "\n");
    EXPECT_TRUE(fs::exists(c + "/dst/one/deep/b.txt"));
    EXPECT_TRUE(fs::exists(c + "/src/one/deep/b.txt"));
    EXPECT_EQ(namesOf(target(panels())), (std::vector<std::string>{"..", "one"}));
}

TEST_F(TreeCommands, ShiftF8DeletesTheSelectedTreesAfterItsQuestion) {
    startOn("c:\\src\\", "c:\\dst\\", 0);
    std::string question;
    checks["box"] = [&] { question = activeWindowTexts(); };
    run("key DOWN\nkey SPACE\nkey shift+DELETE\ncheck box\nkey RETURN\n");
    EXPECT_NE(question.find("1 delete directory(ies) with contents?"), std::string::npos) << question;
    EXPECT_FALSE(fs::exists(c + "/src/one"));
    EXPECT_TRUE(fs::exists(c + "/src/two/c.txt"));
    EXPECT_EQ(namesOf(active(panels())), (std::vector<std::string>{"..", "two", "top.txt"}));
}

}  // namespace
}  // namespace shelltest
