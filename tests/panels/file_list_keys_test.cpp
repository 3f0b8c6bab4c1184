// The file list's keys: Shift runs, Space, the letters and FLM_FINDENTRY, the page keys, Ctrl+letter,
// Enter on directories, and scrolling one line at a time.
#include "file_list_fixture.h"

#include "panels/file_list_internal.h"

namespace filelist_test {
namespace {

class FileListKeys : public FileListTest {
protected:
    // Files f00 ... f<n-1> on the root.
    void numberedFiles(int n) {
        for (int i = 0; i < n; ++i) {
            char name[16];
            std::snprintf(name, sizeof name, "f%02d", i);
            file(name);
        }
    }
    void select(HWND host, std::initializer_list<int> indices) {
        PanelState* s = lockHost(host);
        auto* e = static_cast<FileEntry*>(LocalLock(s->entries));
        for (int i : indices) {
            if (!e[i].selected) ++s->selectedCount;
            e[i].selected = 1;
            s->selectionKind = e[i].kind;
        }
        LocalUnlock(s->entries);
        unlockHost(host);
        InvalidateRect(HWND(GetWindowWord(host, PANEL_WORD_LIST)), nullptr, TRUE);
        pump();
    }
    static void setCursor(HWND host, int index) {
        PanelState* s = lockHost(host);
        s->cursorIndex = static_cast<WORD>(index);
        unlockHost(host);
        InvalidateRect(HWND(GetWindowWord(host, PANEL_WORD_LIST)), nullptr, TRUE);
    }
    // A key-down sent straight to the list, as the keyboard sends it (key data 1).
    static void keyDown(HWND list, int vk) { SendMessage(list, WM_KEYDOWN, static_cast<WPARAM>(vk), 1); }
};

TEST_F(FileListKeys, AShiftRunGivesEveryEntryItReachesTheValueOfItsStart) {
    numberedFiles(6);
    struct Case {
        const char* name;
        std::initializer_list<int> preselected;
        int cursor;
        const char* keys;
        std::vector<std::string> selected;
        int cursorAfter;
    };
    const Case cases[] = {
        {"down from an unselected file", {}, 0, "key DOWN\nkey DOWN\nkey DOWN\n", {"f00", "f01", "f02", "f03"}, 3},
        {"down from a selected file", {0, 1, 2, 3, 4, 5}, 0, "key DOWN\nkey DOWN\nkey DOWN\n", {"f04", "f05"}, 3},
        {"up from an unselected file", {}, 5, "key UP\nkey UP\nkey UP\n", {"f02", "f03", "f04", "f05"}, 2},
        {"down at the last entry", {}, 5, "key DOWN\n", {}, 5},  // nothing, not even a run
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        makeHosts();
        if (c.preselected.size()) select(hostA, c.preselected);
        setCursor(hostA, c.cursor);
        run(std::string("keydown SHIFT\n") + c.keys + "keyup SHIFT\n");
        EXPECT_EQ(selectedNames(hostA), c.selected);
        const PanelState s = stateOf(hostA);
        EXPECT_EQ(s.selectedCount, c.selected.size());
        EXPECT_EQ(s.cursorIndex, c.cursorAfter);
        EXPECT_FALSE(listDrag.shiftSelecting);
        expectSameAsFullRepaint(listA);
        DestroyWindow(hostA);
        DestroyWindow(hostB);
        pump();
    }
}

TEST_F(FileListKeys, SpaceSelectsOnlyEntriesOfTheSelectionsKindAndNeverTheUpDirEntry) {
    folder("top/dir");
    files({"top/a", "top/b"});
    ASSERT_EQ(dosChangeDirectory("\\TOP"), 0);
    makeHosts();
    // .., dir, a, b: Space on ".." does nothing at all.
    run("key SPACE\n");
    EXPECT_EQ(stateOf(hostA).cursorIndex, 0);
    EXPECT_TRUE(selectedNames(hostA).empty());
    // Space on a selects it and moves on; then back up to dir, which Space passes over.
    run("key DOWN\nkey DOWN\nkey SPACE\nkey UP\nkey UP\nkey SPACE\n");
    EXPECT_EQ(selectedNames(hostA), std::vector<std::string>{"a"});
    EXPECT_EQ(cursorName(hostA), "a");
    EXPECT_EQ(stateOf(hostA).selectionKind, KIND_FILE);
    // Space posted without key data (as after a double click) toggles without moving.
    PostMessage(listA, WM_KEYDOWN, VK_SPACE, 0);
    pump();
    EXPECT_TRUE(selectedNames(hostA).empty());
    EXPECT_EQ(cursorName(hostA), "a");
    // With nothing selected the kind follows the cursor, so Space now selects the directory.
    run("key UP\nkey SPACE\n");
    EXPECT_EQ(selectedNames(hostA), std::vector<std::string>{"dir"});
    EXPECT_EQ(stateOf(hostA).selectionKind, KIND_DIRECTORY);
    expectSameAsFullRepaint(listA);
}

TEST_F(FileListKeys, TypingALetterCyclesThroughTheNamesBeginningWithIt) {
    files({"abc", "abd", "b.txt", "x"});
    makeHosts();
    run("key DOWN\nkey DOWN\nkey DOWN\ntype a\n");  // from x: wraps to the first a
    EXPECT_EQ(cursorName(hostA), "abc");
    run("type a\n");
    EXPECT_EQ(cursorName(hostA), "abd");
    run("type A\n");  // capitals count as their small letter
    EXPECT_EQ(cursorName(hostA), "abc");
    run("type x\ntype x\n");  // the only x: the cursor entry itself is never examined
    EXPECT_EQ(cursorName(hostA), "x");
    run("type q\n");
    EXPECT_EQ(cursorName(hostA), "x");
    expectSameAsFullRepaint(listA);
}

TEST_F(FileListKeys, FindEntryScansFromItsStartAndStopsBeforeIt) {
    folder("d1");
    files({"a1", "a2.txt", "b1", "later.txt"});
    makeHosts();
    // d1, a1, a2.txt, b1, later.txt
    struct Case {
        int cursor;
        int start;
        const char* text;
        const char* found;
    };
    const Case cases[] = {
        {0, -1, "a", "a1"},  // after the cursor
        {1, -1, "a", "a2.txt"},
        {2, -1, "a", "a1"},              // wraps around
        {0, 3, "a", "a1"},               // wraps from an explicit start
        {3, 0, "b", "b1"},               // from 0, every entry once
        {2, 0, "a2.", "a2.txt"},         // the extension is part of the name
        {0, 9, "later.t", "later.txt"},  // a start beyond the end begins at 0
        {4, -1, "later", "later.txt"},   // the last entry is the cursor: found nowhere else
        {1, -1, "", "a2.txt"},           // an empty text matches the next entry
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.start) + " " + c.text);
        setCursor(hostA, c.cursor);
        SendMessage(hostA, FLM_FINDENTRY, static_cast<WPARAM>(c.start), reinterpret_cast<LPARAM>(c.text));
        EXPECT_EQ(cursorName(hostA), c.found);
    }
    // With nothing selected the selection's kind follows the cursor.
    SendMessage(listA, FLM_FINDENTRY, 0, reinterpret_cast<LPARAM>("d1"));
    EXPECT_EQ(stateOf(hostA).selectionKind, KIND_DIRECTORY);
    SendMessage(listA, FLM_FINDENTRY, 0, reinterpret_cast<LPARAM>("b"));
    EXPECT_EQ(stateOf(hostA).selectionKind, KIND_FILE);
    expectSameAsFullRepaint(listA);
}

TEST_F(FileListKeys, FindEntryScrollsAnEntryOutOfViewIntoIt) {
    numberedFiles(60);
    makeHosts();
    const PanelState before = stateOf(hostA);
    ASSERT_GT(before.scrollMax, 0);
    SendMessage(listA, FLM_FINDENTRY, 0, reinterpret_cast<LPARAM>("f30"));
    EXPECT_EQ(stateOf(hostA).cursorIndex, 30);
    EXPECT_EQ(stateOf(hostA).topIndex, std::min<int>(30, before.scrollMax));
    SendMessage(listA, FLM_FINDENTRY, 0, reinterpret_cast<LPARAM>("f59"));
    EXPECT_EQ(stateOf(hostA).topIndex, before.scrollMax);
    EXPECT_EQ(GetScrollPos(listA, SB_VERT), before.scrollMax);
    expectSameAsFullRepaint(listA);
}

TEST_F(FileListKeys, PageKeysHomeAndEndKeepTheCursorAndTopInRange) {
    numberedFiles(40);
    makeHosts();
    const int V = visibleRows(stateOf(hostA));
    const int scrollMax = stateOf(hostA).scrollMax;
    ASSERT_EQ(scrollMax, 40 - V);
    struct Step {
        const char* key;
        int cursor, top;
    };
    const Step steps[] = {
        {"NEXT", V, std::min(V, scrollMax)},
        {"NEXT", 2 * V, std::min(2 * V, scrollMax)},
        {"END", 39, scrollMax},
        {"NEXT", 39, scrollMax},  // on the last page: the last entry, no scrolling past scrollMax
        {"HOME", 0, 0},
        {"PRIOR", 0, 0},
        {"END", 39, scrollMax},
        {"PRIOR", 39 - V, std::max(0, scrollMax - V)},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.key);
        run(std::string("key ") + s.key + "\n");
        EXPECT_EQ(stateOf(hostA).cursorIndex, s.cursor);
        EXPECT_EQ(stateOf(hostA).topIndex, s.top);
        EXPECT_EQ(GetScrollPos(listA, SB_VERT), s.top);
    }
    expectSameAsFullRepaint(listA);
    // During a Shift run the page keys do nothing.
    run("keydown SHIFT\nkey UP\nkey HOME\n");
    EXPECT_EQ(stateOf(hostA).cursorIndex, 38 - V);
    run("keyup SHIFT\n");
}

TEST_F(FileListKeys, CtrlAndALetterAskTheActivePanelForThatDrive) {
    files({"a"});
    makeHosts();
    run("key ctrl+D\nkey ctrl+C\n");
    EXPECT_EQ(requests().driveChanges, (std::vector<WPARAM>{4, 3}));
    EXPECT_EQ(cursorName(hostA), "a");  // no letter search besides
}

TEST_F(FileListKeys, EnterGoesIntoADirectoryAndUpAgainOntoTheDirectoryLeft) {
    folder("a/b/c");
    folder("a/bb");
    file("a/b/x");
    ASSERT_EQ(dosChangeDirectory("\\A"), 0);
    makeHosts();
    run("type b\nkey RETURN\n");
    EXPECT_STREQ(stateOf(hostA).path, "\\a\\b\\");
    EXPECT_EQ(cursorName(hostA), "..");
    run("key RETURN\n");
    EXPECT_STREQ(stateOf(hostA).path, "\\a\\");
    EXPECT_EQ(cursorName(hostA), "b");
    EXPECT_EQ(stateOf(hostA).selectionKind, KIND_DIRECTORY);
    // A directory that went away since the reading: the panel shows where DOS still is.
    std::filesystem::remove_all(c_ + "/a/bb");
    run("type b\n");
    ASSERT_EQ(cursorName(hostA), "bb");
    run("key RETURN\n");
    EXPECT_STREQ(stateOf(hostA).path, "\\a\\");
    EXPECT_EQ(indexOf(hostA, "bb"), -1);
    EXPECT_TRUE(messages.calls().empty());
}

TEST_F(FileListKeys, EnterDoesNothingWhenTheCursorRowIsOutOfView) {
    folder("dir");
    numberedFiles(60);
    makeHosts();
    SendMessage(listA, WM_VSCROLL, SB_THUMBPOSITION, MAKELPARAM(20, 0));
    pump();
    ASSERT_EQ(stateOf(hostA).topIndex, 20);
    const int rereads = requests().rereads;
    run("key RETURN\n");  // the cursor is on dir, scrolled away
    EXPECT_EQ(requests().rereads, rereads);
    EXPECT_STREQ(stateOf(hostA).path, "\\");
}

TEST_F(FileListKeys, OneLineScrollsMoveThePixelsAndRepaintOnlyTheUncoveredRows) {
    numberedFiles(40);
    makeHosts();
    // A height with a partly visible last row.
    setClientHeight(listA, 9 * L() + L() / 2);
    const int V = visibleRows(stateOf(hostA));
    ASSERT_EQ(V, 9);
    // Down to the last visible row, then on, with Shift held over part of the way.
    for (int i = 0; i < V - 1; ++i) keyDown(listA, VK_DOWN);
    pump();
    for (int step = 0; step < 30; ++step) {
        SCOPED_TRACE(step);
        if (step == 5) key(InputEvent::Type::KeyDown, VK_SHIFT);
        if (step == 15) key(InputEvent::Type::KeyUp, VK_SHIFT);
        if (step == 20) {
            keyDown(listA, VK_SPACE);
            pump();
        }
        const int top = stateOf(hostA).topIndex;
        keyDown(listA, step < 25 ? VK_DOWN : VK_UP);
        RECT update;
        const bool pending = GetUpdateRect(listA, &update, FALSE);
        if (stateOf(hostA).topIndex != top) {
            EXPECT_TRUE(pending);
            EXPECT_LE(update.bottom - update.top, 2 * L()) << "a one-line scroll repaints more than the uncovered rows";
        }
        if (step % 6 == 5) expectSameAsFullRepaint(listA);
        pump();
    }
    EXPECT_FALSE(selectedNames(hostA).empty());
    EXPECT_EQ(stateOf(hostA).selectedCount, selectedNames(hostA).size());
    expectSameAsFullRepaint(listA);
}

}  // namespace
}  // namespace filelist_test
