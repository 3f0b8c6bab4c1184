// The panel messages: the title, path relations, drive changes, display options, change notices,
// saving, and going to the root and up one level.
#include <fstream>
#include "core/listing_format.h"

#include "panel_fixture.h"

namespace panel_test {
namespace {

using PanelMessages = PanelFixture;

// Directories go in with a drive and a trailing backslash. As the cases below show, the panel
// answers 2 for its own directory, 1 when its directory lies somewhere beneath the given one, and
// 0 otherwise.
LRESULT relation(HWND panel, const char* directory) {
    return SendMessage(panel, FLM_PATHRELATION, 0, reinterpret_cast<LPARAM>(directory));
}

// The leading digit of FILTER is the kind of filter, the rest its pattern. Kind 0 shows as *.*,
// kind 2 shows the pattern itself, and for kind 1 just the first word of the list reaches the
// title: "1exe pif com" gives "exe".
TEST_F(PanelMessages, TheTitleIsTheDirectoryWithItsFilterAndTheTargetMark) {
    folder("dos");
    struct Case {
        const char* filter;
        const char* title;
    } const cases[] = {
        {"0", "c:\\dos\\*.*"},
        {"1exe pif com", "c:\\dos\\exe"},
        {"2*.txt", "c:\\dos\\*.txt"},
    };
    for (const Case& c : cases) {
        // The section is rewritten before each panel opens, since a panel takes its path and
        // filter from there at creation. The panels stay open, so three exist after the loop.
        writeSettings(std::string("[FL0]\nPATH=c:\\dos\\\nFILTER=") + c.filter + "\n");
        const HWND panel = openPanel();
        EXPECT_EQ(titleOf(panel), c.title);
        SendMessage(panel, FLM_MARKTARGET, 1, 0);
        // The mark is set a second time on purpose: the title must be built afresh and not gain a
        // second " <N>".
        SendMessage(panel, FLM_MARKTARGET, 1, 0);
        EXPECT_EQ(titleOf(panel), std::string(c.title) + " <N>");
        SendMessage(panel, FLM_MARKTARGET, 0, 0);
        EXPECT_EQ(titleOf(panel), c.title);
    }
    // Reading again keeps the target's mark.
    const HWND target = app.targetPanel;
    // The third panel is active by now, so the target is the second one, the one with the exe
    // filter.
    ASSERT_TRUE(target);
    SendMessage(target, FLM_REREAD, 0, 0);
    EXPECT_EQ(titleOf(target), "c:\\dos\\exe <N>");
}

// A directory named with a letter above 127 is lower-cased by way of the display set, so that
// reading it again finds it.
TEST_F(PanelMessages, ADirectoryWithALetterAbove127KeepsItsNameWhenReadAgain) {
    folder("\xc3\xa4rger");  // "ärger" on the host
    file("\xc3\xa4rger/inside.txt");
    writeSettings("[FL0]\nPATH=c:\\\x84rger\\\n");  // the same name in code page 437
    const HWND panel = openPanel();
    // With wParam 1 the panel takes its place from the system's current directory, so the name
    // makes the round trip through the system's upper-case form before it is compared.
    SendMessage(panel, FLM_REREAD, 1, 0);
    const PanelView v = view(panel);
    // The state's path has no drive and stays in code page 437, where the letter is 0x84; in the
    // title the same letter is 0xE4.
    EXPECT_STREQ(v.state.path, "\\\x84rger\\");
    EXPECT_EQ(v.names(), (std::vector<std::string>{"..", "inside.txt"}));
    EXPECT_EQ(titleOf(panel), "c:\\\xe4rger\\*.*");  // the title is in the display set
}

// The trailing backslash makes the prefix test work on whole names: "c:\a\" is no prefix of
// "c:\ab\", though "c:\a" would be. A directory deeper than the panel's, such as c:\a\b\c\, gives
// 0 as well.
TEST_F(PanelMessages, PathRelationIsAPrefixTestOfWholeDirectories) {
    folder("a/b");
    folder("ab");
    writeSettings("[FL0]\nPATH=c:\\a\\b\\\n[FL1]\nPATH=c:\\ab\\\n");
    const HWND ab = openPanel(1);
    const HWND aB = openPanel(0);
    struct Case {
        HWND panel;
        const char* directory;
        LRESULT result;
    } const cases[] = {
        {aB, "c:\\a\\b\\", 2}, {aB, "c:\\a\\", 1}, {aB, "c:\\", 1},     {aB, "c:\\a\\b\\c\\", 0},
        {aB, "d:\\a\\b\\", 0}, {ab, "c:\\a\\", 0}, {ab, "c:\\ab\\", 2}, {ab, "c:\\abc\\", 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(relation(c.panel, c.directory), c.result) << c.directory;
    }
}

TEST_F(PanelMessages, ChangingDriveShowsThatDrivesCurrentDirectoryOrChangesNothing) {
    const std::string d = drives.map('d');
    fs::create_directories(d + "/x");
    std::ofstream(d + "/x/in.d");
    // DOS keeps a current directory for each drive, so this sets d's without leaving c. The panel
    // has to land in d:\x and not in d's root.
    ASSERT_EQ(dosChangeDirectory("d:\\x"), 0);  // d's own current directory
    file("on.c");
    const HWND panel = openPanel();
    // Opening the panel has already marked a drive on the bar. Clearing the record leaves just the
    // marks made by the drive changes below.
    driveBarMarks().clear();

    // The message counts drives from 1, so 4 is d, while dosGetCurrentDisk and the drive commands
    // count from 0 and give 3 for the same drive. The answer is 0 on success and 1 on failure.
    EXPECT_EQ(SendMessage(panel, FLM_CHANGEDRIVE, 4, 0), 0);
    EXPECT_EQ(view(panel).path(), "d:\\x\\");
    EXPECT_EQ(view(panel).names(), (std::vector<std::string>{"..", "in.d"}));
    EXPECT_EQ(titleOf(panel), "d:\\x\\*.*");
    EXPECT_EQ(dosGetCurrentDisk(), 3);
    EXPECT_EQ(driveBarMarks(), (std::vector<WPARAM>{CMD_FIRST_DRIVE + 3}));

    // 5 is e, which is not mapped; 0 and 27 lie just outside a to z. A refused change must leave
    // path, disk and drive bar as they were.
    for (const WPARAM missing : {5, 0, 27}) {
        EXPECT_EQ(SendMessage(panel, FLM_CHANGEDRIVE, missing, 0), 1) << missing;
    }
    EXPECT_EQ(view(panel).path(), "d:\\x\\");
    EXPECT_EQ(dosGetCurrentDisk(), 3);
    EXPECT_EQ(driveBarMarks().size(), 1u);
}

TEST_F(PanelMessages, DisplayOptionsRepaintOrReadAgainAsTheyNeed) {
    file("old");
    writeSettings("[FL0]\nDISPOPT=239\n");  // all but the hidden files
    const HWND panel = openPanel();
    // Pending paints are used up here, so that the update region found below can come from
    // FLM_SETDISPLAY alone.
    session.pump();
    file("new");  // appears only when the panel reads the disk again
    const HWND list = panelList(panel);
    RECT update;

    // The low byte of wParam carries the display options, the high byte the state flags. Without
    // FOCUS_SHOWN in the high byte the panel would lose that flag.
    const WORD withoutDate = (239 & ~DISP_DATETIME) | (FOCUS_SHOWN << 8);
    SendMessage(panel, FLM_SETDISPLAY, withoutDate, 0);
    EXPECT_TRUE(GetUpdateRect(list, &update, FALSE));
    // Dropping a column needs no new data: the list is invalidated and its row width recomputed,
    // but "new" stays unseen because the disk was not read.
    EXPECT_FALSE(view(panel).lists("new"));
    EXPECT_EQ(view(panel).state.displayOptions, 239 & ~DISP_DATETIME);
    EXPECT_EQ(view(panel).state.rowWidth, rowWidthFor(239 & ~DISP_DATETIME));
    session.pump();

    // Turning hidden files on needs entries the panel never collected, so it reads the disk, and
    // the ordinary file "new" turns up as the proof.
    SendMessage(panel, FLM_SETDISPLAY, withoutDate | DISP_HIDDEN, 0);
    EXPECT_TRUE(view(panel).lists("new"));
    EXPECT_EQ(view(panel).state.stateFlags, FOCUS_SHOWN);
}

// The answer to a notice is the path relation, whatever the code. CHG_CHANGED, CHG_COPIED and
// CHG_REMOVED make a panel read again at relation 2, CHG_TREE at 1 as well, and an unknown code
// such as 99 at none.
TEST_F(PanelMessages, ChangeNoticesReadAgainThePanelsTheyConcern) {
    folder("a/b");
    writeSettings("[FL0]\nPATH=c:\\a\\\n[FL1]\nPATH=c:\\a\\b\\\n");
    const HWND a = openPanel(0);
    const HWND ab = openPanel(1);
    struct Case {
        WORD code;
        const char* directory;
        LRESULT relationA, relationAB;
        bool readsA, readsAB;
    } const cases[] = {
        {CHG_CHANGED, "c:\\a\\", 2, 1, true, false},    {CHG_COPIED, "c:\\a\\b\\", 0, 2, false, true},
        {CHG_REMOVED, "c:\\a\\b\\", 0, 2, false, true}, {CHG_TREE, "c:\\a\\", 2, 1, true, true},
        {CHG_TREE, "c:\\ab\\", 0, 0, false, false},     {99, "c:\\a\\", 2, 1, false, false},
        {CHG_TREE, "d:\\a\\", 0, 0, false, false},
    };
    int n = 0;
    for (const Case& c : cases) {
        // Each case gets a fresh name in both directories. A name listed afterwards proves a read
        // during this very case, not one left from an earlier case.
        const std::string name = "new" + std::to_string(n++);
        file("a/" + name);
        file("a/b/" + name);
        ChangeNotice notice{c.code, {}};
        std::strcpy(notice.directory, c.directory);
        EXPECT_EQ(SendMessage(a, FLM_FSCHANGED, 0, reinterpret_cast<LPARAM>(&notice)), c.relationA) << c.directory;
        EXPECT_EQ(SendMessage(ab, FLM_FSCHANGED, 0, reinterpret_cast<LPARAM>(&notice)), c.relationAB) << c.directory;
        EXPECT_EQ(view(a).lists(name), c.readsA) << c.code << " " << c.directory;
        EXPECT_EQ(view(ab).lists(name), c.readsAB) << c.code << " " << c.directory;
    }

    // The tree is gone: both adopt the current directory.
    makeCurrent("c:\\");
    ChangeNotice gone{CHG_TREE_GONE, "c:\\a\\"};
    EXPECT_EQ(SendMessage(a, FLM_FSCHANGED, 0, reinterpret_cast<LPARAM>(&gone)), 2);
    EXPECT_EQ(SendMessage(ab, FLM_FSCHANGED, 0, reinterpret_cast<LPARAM>(&gone)), 1);
    EXPECT_EQ(view(a).path(), "c:\\");
    EXPECT_EQ(view(ab).path(), "c:\\");
    EXPECT_EQ(titleOf(ab), "c:\\*.*");
}

// wParam 3 names the section, FL3. DISPOPT is written in each case, the other keys when their
// option bit is set. SORT is written as a signed byte: SORT_ASCENDING is 0x80, which with
// SORT_NAME comes out as -128.
TEST_F(PanelMessages, SavingWritesTheSectionUnderTheOptions) {
    folder("dos");
    writeSettings("[FL0]\nDISPOPT=127\nPATH=c:\\dos\\\nFILTER=2*.txt\n");
    const HWND panel = openPanel();
    struct Case {
        OptionBits options;
        BYTE sortOrder;
        const char* written;
    } const cases[] = {
        {OPTION_SAVE_SORTORDER, SORT_SIZE, "[FL3]\nDISPOPT=127\nSORT=2\n"},
        {OPTION_SAVE_SORTORDER | OPTION_SAVE_DIRECTORY | OPTION_SAVE_FILTER, SORT_NAME | SORT_ASCENDING,
         "[FL3]\nDISPOPT=127\nSORT=-128\nPATH=c:\\dos\\\nFILTER=2*.txt\n"},
        {0, SORT_SIZE, "[FL3]\nDISPOPT=127\n"},
    };
    for (const Case& c : cases) {
        // The settings are emptied so that keys written by the previous case cannot satisfy this
        // one.
        writeSettings("");
        app.options = c.options;
        {
            // The inner block ends the lock before the save message is sent to the same panel.
            LockedPanelState state(panel);
            state->sortOrder = c.sortOrder;
            ASSERT_TRUE(state->stateFlags & FOCUS_SHOWN);
        }
        SendMessage(panel, FLM_SAVESETTINGS, 3, 0);
        EXPECT_EQ(settings(), c.written);
        EXPECT_FALSE(view(panel).state.stateFlags & FOCUS_SHOWN);
        // Saving has cleared FOCUS_SHOWN; this sets it again, as the assertion at the top of the
        // next round requires.
        showListFocus(panelList(panel), true);
    }
}

TEST_F(PanelMessages, UpOneLevelAndToTheRootPutTheCursorOnTheDirectoryLeft) {
    folder("a/b/c");
    folder("a/x");
    folder("z");
    writeSettings("[FL0]\nPATH=c:\\a\\b\\\n");
    const HWND panel = openPanel();

    goUpOneLevel(panel);
    EXPECT_EQ(view(panel).path(), "c:\\a\\");
    EXPECT_EQ(view(panel).cursorName(), "b");
    // The system reports its directory in upper case, while the panel's path and title are
    // lower-cased.
    EXPECT_EQ(currentDirectory(), "c:\\A");
    EXPECT_EQ(titleOf(panel), "c:\\a\\*.*");

    // Moves the panel three levels deep by way of the current directory. From there the root must
    // put the cursor on "a", the first part of the path left, not on "c".
    makeCurrent("c:\\a\\b\\c");
    SendMessage(panel, FLM_REREAD, 1, 0);
    goToRoot(panel);
    EXPECT_EQ(view(panel).path(), "c:\\");
    EXPECT_EQ(view(panel).cursorName(), "a");
    EXPECT_EQ(currentDirectory(), "c:\\");

    // At the root neither reads the disk again.
    file("later");
    goUpOneLevel(panel);
    goToRoot(panel);
    // "later" would be listed had either call read the disk.
    EXPECT_FALSE(view(panel).lists("later"));
    EXPECT_TRUE(session.beeps().empty());
}

// Up one level from a directory whose parent was deleted too beeped and stayed where the system
// was: in the deleted directory.
TEST_F(PanelMessages, UpOneLevelFromAVanishedDirectoryGoesToTheNearestOneThatExists) {
    folder("a/b");
    folder("aa");
    folder("b");  // at the root: named as the directory left, not where the cursor goes
    writeSettings("[FL0]\nPATH=c:\\a\\b\\\n");
    const HWND panel = openPanel();
    // Both b and its parent vanish behind the panel's back, so going up has to skip c:\a and end
    // at the root.
    fs::remove_all(c_ + "/a");

    goUpOneLevel(panel);
    EXPECT_TRUE(session.beeps().empty());
    EXPECT_EQ(view(panel).path(), "c:\\");
    EXPECT_EQ(currentDirectory(), "c:\\");
    // The root's own "b" is a different directory from the one left, so the cursor goes to the
    // first entry instead of to the matching name.
    EXPECT_EQ(view(panel).cursorName(), "aa");
}

}  // namespace
}  // namespace panel_test
