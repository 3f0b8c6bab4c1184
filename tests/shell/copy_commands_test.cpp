// Selecting, copying and moving files in the running program: by the keys, the menu and the
// mouse, with the target dialog, the questions and the progress window, checked on disk and in
// the panels.
#include <cstring>
#include <string>
#include <vector>

#include "dumps.h"
#include "operation_commands_fixture.h"
#include "panels/panel_window.h"
#include "resources/command_ids.h"
#include "resources/dialogs.h"

namespace shelltest {
namespace {

using testsupport::DumpedWindow;

class CopyCommands : public OperationCommands {
protected:
    void SetUp() override {
        OperationCommands::SetUp();
        fs::create_directories(c + "/src");
        fs::create_directories(c + "/dst");
        for (const char* name : {"a.txt", "b.txt", "c.doc", "d.txt"}) file(std::string("src/") + name, 3);
    }
};

TEST_F(CopyCommands, NumPlusSelectsByTemplateAndF5CopiesTheSelectionToTheTargetPanel) {
    startOn();
    const auto dumps =
        run("key ADD\ntype *.txt\nkey RETURN\ndump panels\nkey SUBTRACT\ntype b\nkey RETURN\ndump panels\n");
    ASSERT_EQ(dumps.size(), 2u);
    EXPECT_EQ(selectedOf(active(dumps[0])), (std::vector<std::string>{"a.txt", "b.txt", "d.txt"}));
    EXPECT_EQ(selectedOf(active(dumps[1])), (std::vector<std::string>{"a.txt", "d.txt"}));

    run("key F5\nkey RETURN\n");
    EXPECT_TRUE(fs::exists(c + "/dst/a.txt"));
    EXPECT_TRUE(fs::exists(c + "/dst/d.txt"));
    EXPECT_FALSE(fs::exists(c + "/dst/b.txt"));
    const auto after = panels();
    EXPECT_EQ(namesOf(target(after)), (std::vector<std::string>{"..", "a.txt", "d.txt"}));
    EXPECT_TRUE(selectedOf(active(after)).empty());
    EXPECT_EQ(active(after)["selected"], "0");

    // Ctrl+Num + selects every file, Ctrl+Num - unselects them.
    const auto all = run("key ctrl+ADD\ndump panels\nkey ctrl+SUBTRACT\ndump panels\n");
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(active(all[0])["selected"], "4");
    EXPECT_EQ(active(all[1])["selected"], "0");
}

TEST_F(CopyCommands, TheMenusRenameMovesTheCursorFileAndBothPanelsShowIt) {
    startOn();
    // The cursor on b.txt (after "..", a.txt); Work, Rename; the target dialog proposes c:\dst\.
    std::string heading;
    checks["dialog"] = [&] { heading = textOf(GetDlgItem(GetActiveWindow(), TARGET_HEADING)); };
    run("key DOWN\nkey DOWN\nkey alt+W\nkey R\ncheck dialog\nkey RETURN\n");
    EXPECT_EQ(heading, "Rename/Move files");
    EXPECT_TRUE(fs::exists(c + "/dst/b.txt"));
    EXPECT_FALSE(fs::exists(c + "/src/b.txt"));
    const auto after = panels();
    EXPECT_EQ(namesOf(active(after)), (std::vector<std::string>{"..", "a.txt", "c.doc", "d.txt"}));
    EXPECT_EQ(namesOf(target(after)), (std::vector<std::string>{"..", "b.txt"}));

    // F6 with a new name in the own directory renames in place; a shortcut names a directory.
    run("key DOWN\nkey F6\ntype new.txt\nkey RETURN\nwait idle\nkey HOME\nkey DOWN\nkey F5\ntype >work\\\nkey "
        "RETURN\n");
    EXPECT_TRUE(fs::exists(c + "/src/new.txt"));
    EXPECT_FALSE(fs::exists(c + "/src/a.txt"));
    EXPECT_TRUE(fs::exists(c + "/dst/c.doc")) << "the first file after the rename";
}

TEST_F(CopyCommands, AnExistingTargetIsAskedAboutAndEveryAnswerIsKept) {
    file("dst/a.txt", 9);
    file("dst/b.txt", 9);
    startOn();
    std::string question;
    checks["box"] = [&] { question = activeWindowTexts(); };
    // a.txt: No; b.txt: Yes. The questions come while the copy runs: each answer waits for its box.
    run("key ADD\ntype ?.txt\nkey RETURN\nkey F5\nkey RETURN\nwait idle\ncheck box\nkey N\nwait idle\nkey Y\n");
    EXPECT_NE(question.find("File c:\\dst\\a.txt already exists"), std::string::npos) << question;
    EXPECT_EQ(fs::file_size(c + "/dst/a.txt"), 9u);
    EXPECT_EQ(fs::file_size(c + "/dst/b.txt"), 3u);
    EXPECT_TRUE(fs::exists(c + "/dst/d.txt"));
    // The file not copied stays selected.
    EXPECT_EQ(selectedOf(active(panels())), std::vector<std::string>{"a.txt"});
}

TEST_F(CopyCommands, DraggingTheSelectionCopiesWithoutShiftAndMovesWithIt) {
    startOn();
    const HWND source = app.activePanel;
    const HWND other = app.targetPanel;
    // a.txt selected with Space; the drag begins on b.txt (row 2), which joins the selection.
    const std::string copy =
        "key DOWN\nkey SPACE\ndrag " + at(rowPoint(source, 2)) + " " + at(rowPoint(other, 1)) + "\n";
    run(copy);
    EXPECT_TRUE(fs::exists(c + "/dst/a.txt"));
    EXPECT_TRUE(fs::exists(c + "/dst/b.txt"));
    EXPECT_TRUE(fs::exists(c + "/src/a.txt"));
    EXPECT_EQ(namesOf(target(panels())), (std::vector<std::string>{"..", "a.txt", "b.txt"}));

    // With Shift: a move; c.doc (row 3) alone.
    run("shift+drag " + at(rowPoint(source, 3)) + " " + at(rowPoint(other, 1)) + "\n");
    EXPECT_TRUE(fs::exists(c + "/dst/c.doc"));
    EXPECT_FALSE(fs::exists(c + "/src/c.doc"));
    const auto after = panels();
    EXPECT_EQ(namesOf(active(after)), (std::vector<std::string>{"..", "a.txt", "b.txt", "d.txt"}));
}

TEST_F(CopyCommands, WithMouseConfirmationADropOpensTheTargetDialog) {
    startOn("c:\\src\\", "c:\\dst\\", 0x24);
    const HWND source = app.activePanel;
    const HWND other = app.targetPanel;
    std::string proposal;
    checks["dialog"] = [&] { proposal = textOf(GetDlgItem(GetActiveWindow(), TARGET_TEXT)); };
    run("drag " + at(rowPoint(source, 4)) + " " + at(rowPoint(other, 0)) + "\ncheck dialog\ntype *.bak\nkey RETURN\n");
    EXPECT_EQ(proposal, "c:\\dst\\");
    EXPECT_TRUE(fs::exists(c + "/src/d.bak"));
}

TEST_F(CopyCommands, TheProgressWindowShowsEachFileAndItsCancelStopsAfterTheCurrentOne) {
    for (int i = 0; i < 30; ++i) file("src/f" + std::to_string(100 + i) + ".dat", 5);
    startOn();
    // Where the progress window's Cancel button is, from a dump while it is open; Esc cancels.
    scriptOutput.str("");
    run("key ctrl+ADD\nkey F5\nkey RETURN\nwait 1\nwait 1\ndump windows\nkey ESCAPE\n");
    const std::vector<DumpedWindow> windows = testsupport::parseWindowDump(scriptOutput.str());
    std::string shownSource, shownTarget, cancel;
    for (size_t i = 0; i < windows.size(); ++i) {
        if (windows[i]["template"] != "60") continue;
        for (size_t j = i + 1; j < windows.size() && windows[j].depth > windows[i].depth; ++j) {
            if (windows[j]["id"] == "401") shownSource = windows[j]["text"];
            if (windows[j]["id"] == "402") shownTarget = windows[j]["text"];
            if (windows[j]["id"] == "2") cancel = windows[j]["rect"];
        }
    }
    EXPECT_EQ(shownSource, "c:\\src\\b.txt");
    EXPECT_EQ(shownTarget, "c:\\dst\\b.txt");
    ASSERT_FALSE(cancel.empty()) << scriptOutput.str();
    int left, top, right, bottom;
    ASSERT_EQ(std::sscanf(cancel.c_str(), "%d,%d,%d,%d", &left, &top, &right, &bottom), 4);
    const auto afterEscape = panels();
    const size_t escaped = namesOf(target(afterEscape)).size() - 1;
    EXPECT_GE(escaped, 2u);
    EXPECT_LT(escaped, 34u);

    // Now a click on Cancel: the copy stops after the file it was at; the panels show what was
    // done and the windows work again.
    fs::remove_all(c + "/dst");
    fs::create_directories(c + "/dst");
    run("key ctrl+ADD\nkey F5\nkey RETURN\nwait 1\nwait 1\nwait 1\nclick " + std::to_string((left + right) / 2) + " " +
        std::to_string((top + bottom) / 2) + "\n");
    const auto after = panels();
    EXPECT_EQ(namesOf(target(after)), (std::vector<std::string>{"..", "a.txt", "b.txt", "c.doc"}));
    EXPECT_EQ(active(after)["selected"], "31");
    EXPECT_EQ(app.progressDialog, HWND());
    EXPECT_TRUE(IsWindowEnabled(app.frame));
    EXPECT_TRUE(IsWindowEnabled(app.activePanel));
}

}  // namespace
}  // namespace shelltest
