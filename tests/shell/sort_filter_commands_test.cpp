// Sort, filter and search in the running program: the Sort and Filter popups of the File menu
// with their check marks following the active panel, and the search dialog beside the panel.
#include <string>
#include <vector>

#include "commands_fixture.h"
#include "resources/command_ids.h"
#include "resources/dialogs.h"

namespace shelltest {
namespace {

using V = std::vector<std::string>;

class SortFilterCommands : public Commands {
protected:
    void SetUp() override {
        Commands::SetUp();
        // Host order (the order of reading): the DOS name order of the search.
        file("work/zeta.c", 50);
        file("work/alpha.txt", 10);
        file("work/mb.bat", 30);
        file("work/ma.exe", 20);
        file("work/r", 5);
        file("work/md.com", 40);
        fs::create_directories(c + "/work/sub");
        drives.touch("work/zeta.c", 2001, 1, 1, 0, 0);
        drives.touch("work/alpha.txt", 2003, 1, 1, 0, 0);
        drives.touch("work/mb.bat", 2002, 1, 1, 0, 0);
        drives.touch("work/ma.exe", 2005, 1, 1, 0, 0);
        drives.touch("work/r", 2004, 1, 1, 0, 0);
        drives.touch("work/md.com", 2006, 1, 1, 0, 0);
        writeFile("c/zan.ini", "[FL0]\nPATH=c:\\work\\\n[FL1]\nPATH=c:\\\n");
        start();
    }
    static V namesOf(const DumpedPanel& panel) {
        V names;
        for (const auto& e : panel.entries)
            names.push_back(e.at("name") + (e.at("ext").empty() ? "" : "." + e.at("ext")));
        return names;
    }
    // The checked items of the Sort and the Filter popups.
    static V marks() {
        V checked;
        for (const WORD id : {CMD_SORT_NAME, CMD_SORT_EXTENSION, CMD_SORT_SIZE, CMD_SORT_DATE, CMD_UNSORTED,
                              CMD_DESCENDING, CMD_NO_FILTER, CMD_PROGRAMS_FILTER, CMD_TEMPLATE_FILTER}) {
            const HMENU menu = app.popupTable[id >= CMD_NO_FILTER ? POPUP_FILTER : POPUP_SORT];
            if (GetMenuState(menu, id, MF_BYCOMMAND) & MF_CHECKED) checked.push_back(std::to_string(id));
        }
        return checked;
    }
};

// File, S&ort and the item's letter; File, &Filter and the item's letter.
std::string sortBy(char letter) { return std::string("key alt+F\nkey O\nkey ") + letter + "\n"; }
std::string filterBy(char letter) { return std::string("key alt+F\nkey F\nkey ") + letter + "\n"; }

TEST_F(SortFilterCommands, EverySortKeyKeepsTheDirectionAndTheMarksFollowIt) {
    V marksSeen;
    checks["marks"] = [&] {
        const V now = marks();
        std::string line;
        for (const std::string& m : now) line += m + " ";
        marksSeen.push_back(line);
    };
    const auto dumps =
        run(sortBy('C') + "check marks\ndump panels\n" + sortBy('E') + "check marks\ndump panels\n" + sortBy('S') +
            "dump panels\n" + sortBy('D') + "dump panels\n" + sortBy('C') + sortBy('N') + "check marks\ndump panels\n");
    ASSERT_EQ(dumps.size(), 5u);
    // Descending by name: ".." and the directories first all the same.
    EXPECT_EQ(namesOf(active(dumps[0])), (V{"..", "sub", "zeta.c", "r", "md.com", "mb.bat", "ma.exe", "alpha.txt"}));
    // Extension, still descending.
    EXPECT_EQ(namesOf(active(dumps[1])), (V{"..", "sub", "alpha.txt", "ma.exe", "md.com", "zeta.c", "mb.bat", "r"}));
    EXPECT_EQ(namesOf(active(dumps[2])), (V{"..", "sub", "zeta.c", "md.com", "mb.bat", "ma.exe", "alpha.txt", "r"}));
    EXPECT_EQ(namesOf(active(dumps[3])), (V{"..", "sub", "md.com", "ma.exe", "r", "alpha.txt", "mb.bat", "zeta.c"}));
    // Ascending again, then by name.
    EXPECT_EQ(namesOf(active(dumps[4])), (V{"..", "sub", "alpha.txt", "ma.exe", "mb.bat", "md.com", "r", "zeta.c"}));
    EXPECT_EQ(active(dumps[4])["sort"], "128");
    ASSERT_EQ(marksSeen.size(), 3u);
    EXPECT_EQ(marksSeen[0], "112 117 128 ");
    EXPECT_EQ(marksSeen[1], "113 117 128 ");
    EXPECT_EQ(marksSeen[2], "112 128 ");

    // The other panel has its own order: activating it shows its marks, and back again ours.
    V other, back;
    checks["other"] = [&] { other = marks(); };
    checks["back"] = [&] { back = marks(); };
    run(sortBy('S') + sortBy('C') + "key TAB\ncheck other\nkey TAB\ncheck back\n");
    EXPECT_EQ(other, (V{"112", "128"}));
    EXPECT_EQ(back, (V{"114", "117", "128"}));
}

TEST_F(SortFilterCommands, UnsortedKeepsTheOrderUntilRereadShowsTheDirectoryOrder) {
    const auto dumps = run(sortBy('S') + "key HOME\nkey DOWN\nkey DOWN\ndump panels\n" + sortBy('U') +
                           "dump panels\nkey ctrl+R\ndump panels\n");
    ASSERT_EQ(dumps.size(), 3u);
    EXPECT_EQ(namesOf(active(dumps[1])), namesOf(active(dumps[0])));
    // The cursor keeps its number (and so its entry here).
    EXPECT_EQ(active(dumps[1])["cursor"], "2");
    EXPECT_EQ(active(dumps[1])["sort"], "132");
    // The order of the directory search, ".." first.
    EXPECT_EQ(namesOf(active(dumps[2])), (V{"..", "alpha.txt", "ma.exe", "mb.bat", "md.com", "r", "sub", "zeta.c"}));
}

TEST_F(SortFilterCommands, ProgramsTwiceReadsOnceAndNoFilterWithoutOneReadsNothing) {
    // A file made after a reading shows only when the directory is read again.
    checks["later"] = [&] { file("work/new.exe"); };
    checks["later2"] = [&] { file("work/late.txt"); };
    V filterMarks;
    checks["marks"] = [&] { filterMarks = marks(); };
    const auto dumps = run(filterBy('P') + "check marks\ndump panels\ncheck later\n" + filterBy('P') + "dump panels\n" +
                           filterBy('N') + "dump panels\ncheck later2\n" + filterBy('N') + "dump panels\n");
    ASSERT_EQ(dumps.size(), 4u);
    EXPECT_EQ(namesOf(active(dumps[0])), (V{"..", "sub", "ma.exe", "md.com"}));
    EXPECT_EQ(active(dumps[0])["title"], "c:\\work\\exe");
    EXPECT_EQ(active(dumps[0])["filter"], "1");
    EXPECT_EQ(filterMarks, (V{"112", "129"}));
    EXPECT_EQ(namesOf(active(dumps[1])), namesOf(active(dumps[0]))) << "read again";
    EXPECT_EQ(namesOf(active(dumps[2])),
              (V{"..", "sub", "alpha.txt", "ma.exe", "mb.bat", "md.com", "new.exe", "r", "zeta.c"}));
    EXPECT_EQ(active(dumps[2])["title"], "c:\\work\\*.*");
    EXPECT_EQ(namesOf(active(dumps[3])), namesOf(active(dumps[2]))) << "read again";
}

TEST_F(SortFilterCommands, TheFilterTemplateRListsOnlyRAndTheDirectoriesAndCancelChangesNothing) {
    std::string proposed;
    checks["proposed"] = [&] { proposed = control(TEMPLATE_NAME)["text"]; };
    const auto dumps = run(filterBy('F') + "type r\nkey RETURN\ndump panels\n" + filterBy('F') +
                           "check proposed\ntype *\nkey ESCAPE\ndump panels\n");
    ASSERT_EQ(dumps.size(), 2u);
    EXPECT_EQ(namesOf(active(dumps[0])), (V{"..", "sub", "r"}));
    EXPECT_EQ(active(dumps[0])["title"], "c:\\work\\r");
    EXPECT_EQ(active(dumps[0])["filtertext"], "r");
    EXPECT_EQ(proposed, "r");
    EXPECT_EQ(namesOf(active(dumps[1])), (V{"..", "sub", "r"}));
    EXPECT_EQ(marks(), (V{"112", "130"}));
}

TEST_F(SortFilterCommands, TheSearchDialogStandsBesideThePanelAndMovesTheCursorAsTheTextGrows) {
    file("work/mad.txt");
    RECT dialog{}, panel{}, screen{};
    checks["place"] = [&] {
        GetWindowRect(GetActiveWindow(), &dialog);
        GetWindowRect(app.activePanel, &panel);
        GetWindowRect(GetDesktopWindow(), &screen);
    };
    // By name: "..", sub, alpha.txt, ma.exe, mad.txt, mb.bat, md.com, r, zeta.c.
    const auto dumps =
        run("key ctrl+R\nkey MULTIPLY\ncheck place\ntype m\ndump panels\ntype a\ndump panels\n"
            "type x\ndump panels\nkey BACK\nkey BACK\nkey BACK\ntype z\ndump panels\nkey RETURN\n"
            "dump panels\n");
    ASSERT_EQ(dumps.size(), 5u);
    EXPECT_EQ(active(dumps[0]).cursorName(), "ma.exe");
    EXPECT_EQ(active(dumps[1]).cursorName(), "mad.txt");
    EXPECT_EQ(active(dumps[2]).cursorName(), "mad.txt") << "no entry begins with max";
    EXPECT_EQ(active(dumps[3]).cursorName(), "zeta.c");
    EXPECT_EQ(active(dumps[4]).cursorName(), "zeta.c") << "the cursor stays where the search put it";
    // Level with the panel's top, to its left when there is room, else to its right on the screen.
    const int width = dialog.right - dialog.left;
    EXPECT_EQ(dialog.top, panel.top);
    if (panel.left - width >= screen.left) {
        EXPECT_EQ(dialog.right, panel.left);
    } else {
        EXPECT_EQ(dialog.left, std::min<int>(panel.right, screen.right - width));
    }
    EXPECT_LE(dialog.right, screen.right);
}

}  // namespace
}  // namespace shelltest
