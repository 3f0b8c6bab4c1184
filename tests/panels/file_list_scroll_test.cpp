// Scrolling the file list from its scroll bars, and a list with nothing in it.
#include "file_list_fixture.h"

#include "panels/file_list_internal.h"

namespace filelist_test {
namespace {

class FileListScroll : public FileListTest {};

TEST_F(FileListScroll, VerticalRequestsMoveTopWithinItsRangeAndTheFrameWithTheRows) {
    for (int i = 0; i < 50; ++i) file("f" + std::to_string(100 + i));
    makeHosts();
    const int V = visibleRows(stateOf(hostA));
    const int scrollMax = stateOf(hostA).scrollMax;
    ASSERT_EQ(scrollMax, 50 - V);
    SendMessage(listA, WM_KEYDOWN, VK_DOWN, 1);  // the frame on the second row
    struct Step {
        WPARAM code;
        int position;
        int top;
    };
    const Step steps[] = {
        {SB_LINEDOWN, 0, 1},
        {SB_PAGEDOWN, 0, 1 + V},
        {SB_THUMBTRACK, 3, 1 + V},  // dragging the thumb scrolls only when it is released
        {SB_THUMBPOSITION, 3, 3},
        {SB_PAGEDOWN, 0, std::min(3 + V, scrollMax)},
        {SB_THUMBPOSITION, 999, scrollMax},
        {SB_LINEDOWN, 0, scrollMax},
        {SB_TOP, 0, scrollMax},  // not a request the list knows
        {SB_PAGEUP, 0, scrollMax - V},
        {SB_THUMBPOSITION, 0, 0},
        {SB_LINEUP, 0, 0},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(std::to_string(s.code) + " " + std::to_string(s.position));
        SendMessage(listA, WM_VSCROLL, s.code, MAKELPARAM(static_cast<WORD>(s.position), 0));
        EXPECT_EQ(stateOf(hostA).topIndex, s.top);
        EXPECT_EQ(GetScrollPos(listA, SB_VERT), s.top);
        EXPECT_EQ(stateOf(hostA).cursorIndex, 1);
        expectSameAsFullRepaint(listA);
    }
}

TEST_F(FileListScroll, HorizontalRequestsMoveTheColumnsAndTheEndShowsTheFocusOfTheActivePanelOnly) {
    file("a.txt", 12345);
    file("b.txt");
    makeHosts(300, 0x7F);
    RECT client;
    GetClientRect(listA, &client);
    int low, high;
    GetScrollRange(listA, SB_HORZ, &low, &high);
    ASSERT_GT(high, 2) << "the row must be wider than the list";
    const int page = client.right / C();
    struct Step {
        WPARAM code;
        int position;
        int h;
    };
    const Step steps[] = {
        {SB_LINERIGHT, 0, 1},
        {SB_THUMBTRACK, 0, 1},
        {SB_THUMBPOSITION, 2, 2},
        {SB_PAGERIGHT, 0, std::min(2 + page, high)},
        {SB_LINELEFT, 0, std::min(2 + page, high) - 1},
        {SB_PAGELEFT, 0, std::max(0, std::min(2 + page, high) - 1 - page)},
        {SB_LINELEFT, 0, 0},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(std::to_string(s.code) + " " + std::to_string(s.position));
        SendMessage(listA, WM_HSCROLL, s.code, MAKELPARAM(static_cast<WORD>(s.position), 0));
        SendMessage(listA, WM_HSCROLL, SB_ENDSCROLL, 0);
        EXPECT_EQ(GetScrollPos(listA, SB_HORZ), s.h);
        EXPECT_NE(stateOf(hostA).stateFlags & FOCUS_SHOWN, 0);
        expectSameAsFullRepaint(listA);
    }
    // The inactive panel's list ends a scroll without its frame.
    SendMessage(listB, WM_HSCROLL, SB_LINERIGHT, 0);
    SendMessage(listB, WM_HSCROLL, SB_ENDSCROLL, 0);
    EXPECT_EQ(stateOf(hostB).stateFlags & FOCUS_SHOWN, 0);
    expectSameAsFullRepaint(listB);
}

TEST_F(FileListScroll, AnEmptyListIgnoresKeysClicksAndSearches) {
    // An empty root: no entries and no array.
    makeHosts();
    ASSERT_EQ(stateOf(hostA).entryCount, 0);
    ASSERT_FALSE(stateOf(hostA).entries);
    run("key DOWN\nkey END\nkey SPACE\ntype a\nkey RETURN\n" + at("click", rowPoint(listA, 0)) +
        at("dblclick", rowPoint(listA, 0)) + at("rclick", rowPoint(listA, 1)) + "key ctrl+E\n");
    SendMessage(listA, FLM_FINDENTRY, 0, reinterpret_cast<LPARAM>("a"));
    SendMessage(listA, WM_VSCROLL, SB_LINEDOWN, 0);
    const PanelState s = stateOf(hostA);
    EXPECT_EQ(s.cursorIndex, 0);
    EXPECT_EQ(s.topIndex, 0);
    EXPECT_EQ(s.selectedCount, 0);
    EXPECT_FALSE(listDrag.dragSelecting);
    EXPECT_EQ(GetCapture(), HWND());
    EXPECT_EQ(requests().rereads, 2);  // the two first readings
    EXPECT_TRUE(requests().frameCommands.empty());
    EXPECT_EQ(requests().driveChanges, std::vector<WPARAM>{5});  // Ctrl+letter works without entries
    // Entries that appear show the focus frame that was kept while there was none.
    file("a");
    SendMessage(hostA, FLM_REREAD, 0, 0);
    expectSameAsFullRepaint(listA);
    EXPECT_NE(stateOf(hostA).stateFlags & FOCUS_SHOWN, 0);
}

}  // namespace
}  // namespace filelist_test
