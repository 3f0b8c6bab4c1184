// The file list's mouse: clicks and the selection's kind, selection drags with scrolling above and
// below, the seven cursor shapes, the drop onto another panel's list, the right click.
#include "file_list_fixture.h"

#include "panels/drop_target.h"
#include "panels/file_list_internal.h"
#include "resources/pictures.h"

namespace filelist_test {
namespace {

using Type = InputEvent::Type;

class FileListMouse : public FileListTest {
protected:
    // \top\ with "..", the directories d1 and d2 and the files a, b and c.
    void topFolder() {
        folder("top/d1");
        folder("top/d2");
        files({"top/a", "top/b", "top/c"});
        ASSERT_EQ(dosChangeDirectory("\\TOP"), 0);
    }
    void click(HWND list, int row) {
        mouse(Type::MouseMove, rowPoint(list, row));
        mouse(Type::ButtonDown, rowPoint(list, row));
        mouse(Type::ButtonUp, rowPoint(list, row));
    }
    int shape() { return display().cursorId(); }
};

TEST_F(FileListMouse, AClickTogglesAndAClickOnTheOtherKindStartsASelectionOfThatKind) {
    topFolder();
    makeHosts();
    // .., d1, d2, a, b, c
    click(listA, 3);
    click(listA, 4);
    EXPECT_EQ(selectedNames(hostA), (std::vector<std::string>{"a", "b"}));
    click(listA, 1);  // a directory: the files go, the directory is selected
    EXPECT_EQ(selectedNames(hostA), std::vector<std::string>{"d1"});
    EXPECT_EQ(stateOf(hostA).selectionKind, KIND_DIRECTORY);
    EXPECT_EQ(stateOf(hostA).selectedCount, 1);
    click(listA, 0);  // "..": only the cursor moves
    EXPECT_EQ(selectedNames(hostA), std::vector<std::string>{"d1"});
    EXPECT_EQ(cursorName(hostA), "..");
    click(listA, 1);
    EXPECT_TRUE(selectedNames(hostA).empty());
    // Below the last entry: nothing but the focus frame going off and on.
    mouse(Type::ButtonDown, rowPoint(listA, 8));
    EXPECT_FALSE(listDrag.dragSelecting);
    mouse(Type::ButtonUp, rowPoint(listA, 8));
    EXPECT_EQ(cursorName(hostA), "d1");
    EXPECT_NE(stateOf(hostA).stateFlags & FOCUS_SHOWN, 0);
    expectSameAsFullRepaint(listA);
}

TEST_F(FileListMouse, ADragGivesThePassedEntriesTheValueOfItsStartButNeverTheUpDirEntry) {
    topFolder();
    makeHosts();
    // From c up to "..": the files take the value; d1, d2 and ".." are not of the kind.
    mouse(Type::MouseMove, rowPoint(listA, 5));
    mouse(Type::ButtonDown, rowPoint(listA, 5));
    EXPECT_EQ(GetCapture(), listA);
    for (int row = 4; row >= 0; --row) mouse(Type::MouseMove, rowPoint(listA, row));
    mouse(Type::ButtonUp, rowPoint(listA, 0));
    EXPECT_EQ(selectedNames(hostA), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(cursorName(hostA), "..");
    EXPECT_EQ(GetCapture(), HWND());
    EXPECT_FALSE(listDrag.dragSelecting);
    // Started on a selected file, a drag unselects.
    mouse(Type::ButtonDown, rowPoint(listA, 4));
    mouse(Type::MouseMove, rowPoint(listA, 5));
    mouse(Type::ButtonUp, rowPoint(listA, 5));
    EXPECT_EQ(selectedNames(hostA), std::vector<std::string>{"a"});
    expectSameAsFullRepaint(listA);
}

TEST_F(FileListMouse, DraggingPastTheListScrollsOneLinePerMoveUntilFourLinesAway) {
    for (int i = 0; i < 40; ++i) file("f" + std::to_string(100 + i));
    makeHosts();
    setClientHeight(listA, 10 * L() + L() / 2);  // a partly visible last row
    const PanelState start = stateOf(hostA);
    const int V = visibleRows(start);
    mouse(Type::ButtonDown, rowPoint(listA, V - 2));
    mouse(Type::MouseMove, rowPoint(listA, V - 1));
    const POINT below = onScreen(listA, 20, start.listHeight + L() / 2);
    for (int move = 1; move <= 3; ++move) {
        mouse(Type::MouseMove, below);
        EXPECT_EQ(shape(), CURSOR_SELECTDOWN);
        EXPECT_EQ(stateOf(hostA).topIndex, move);
        EXPECT_EQ(stateOf(hostA).cursorIndex, V - 1 + move);
        EXPECT_EQ(stateOf(hostA).selectedCount, 2 + move);
    }
    expectSameAsFullRepaint(listA);
    // More than four lines below: the drop shapes, and no scrolling.
    mouse(Type::MouseMove, onScreen(listA, 20, start.listHeight + 4 * L() + 1));
    EXPECT_EQ(shape(), CURSOR_NODROP);
    EXPECT_EQ(stateOf(hostA).topIndex, 3);
    // Above the list (the strip less than a line above still counts as the first row).
    mouse(Type::MouseMove, onScreen(listA, 20, -L() / 2));
    EXPECT_EQ(shape(), CURSOR_SELECT);
    EXPECT_EQ(stateOf(hostA).cursorIndex, 3);
    mouse(Type::MouseMove, onScreen(listA, 20, -L() - 1));
    EXPECT_EQ(shape(), CURSOR_SELECTUP);
    EXPECT_EQ(stateOf(hostA).topIndex, 2);
    EXPECT_EQ(stateOf(hostA).cursorIndex, 2);
    mouse(Type::ButtonUp, onScreen(listA, 20, -L() - 1));
    const std::vector<std::string> selected = selectedNames(hostA);
    EXPECT_EQ(selected.front(), "f102");
    EXPECT_EQ(selected.back(), "f" + std::to_string(100 + V - 1 + 3));
    EXPECT_EQ(stateOf(hostA).selectedCount, selected.size());
    expectSameAsFullRepaint(listA);
}

TEST_F(FileListMouse, TheSevenShapesAndADropThatOnlyEndsTheDrag) {
    files({"a", "b", "c"});
    makeHosts();
    const PanelState a = stateOf(hostA);
    mouse(Type::MouseMove, rowPoint(listA, 1));
    EXPECT_EQ(shape(), CURSOR_LIST);
    mouse(Type::ButtonDown, rowPoint(listA, 1));
    EXPECT_EQ(shape(), CURSOR_SELECT);
    mouse(Type::MouseMove, onScreen(listA, 20, -2 * L()));
    EXPECT_EQ(shape(), CURSOR_SELECTUP);
    mouse(Type::MouseMove, onScreen(listA, 20, a.listHeight + L()));
    // A short list has nothing below its last entry to scroll to: the shape stays.
    EXPECT_EQ(shape(), CURSOR_SELECTUP);
    mouse(Type::MouseMove, rowPoint(listB, 1));
    EXPECT_EQ(shape(), CURSOR_DROPCOPY);
    key(Type::KeyDown, VK_SHIFT);
    mouse(Type::MouseMove, rowPoint(listB, 2));
    EXPECT_EQ(shape(), CURSOR_DROPMOVE);
    key(Type::KeyUp, VK_SHIFT);
    // The MDI client around the lists, and the other panel's caption, are no targets.
    RECT b;
    GetWindowRect(hostB, &b);
    mouse(Type::MouseMove, POINT{b.left + 30, b.top + 4});
    EXPECT_EQ(shape(), CURSOR_NODROP);
    mouse(Type::MouseMove, POINT{300, 460});
    EXPECT_EQ(shape(), CURSOR_NODROP);
    const std::vector<FileEntry> before = entriesOf(hostB);
    mouse(Type::MouseMove, rowPoint(listB, 1));
    mouse(Type::ButtonUp, rowPoint(listB, 1));
    EXPECT_EQ(GetCapture(), HWND());
    EXPECT_FALSE(listDrag.dragSelecting);
    EXPECT_EQ(selectedNames(hostA), std::vector<std::string>{"b"});
    EXPECT_EQ(entriesOf(hostB).size(), before.size());  // the copy engine is not there yet
    EXPECT_NE(stateOf(hostA).stateFlags & FOCUS_SHOWN, 0);
    EXPECT_EQ(app.activePanel, hostA);
    // Without a drag the shape over a list is the pointer again.
    mouse(Type::MouseMove, rowPoint(listA, 2));
    EXPECT_EQ(shape(), CURSOR_LIST);
    expectSameAsFullRepaint(listA);
}

TEST_F(FileListMouse, TheDropStartsCopyOrMoveOfFilesOrTreesWithoutTheDialogUnlessConfirmed) {
    struct Case {
        BYTE kind;
        bool shift;
        ConfirmBits confirmations;
        WORD operation;
    };
    const Case cases[] = {
        {KIND_FILE, false, 0, 32 | 0x4000},
        {KIND_FILE, true, CONFIRM_REPLACE, 33 | 0x4000},
        {KIND_DIRECTORY, false, CONFIRM_MOUSE, 35},
        {KIND_DIRECTORY, true, CONFIRM_MOUSE | CONFIRM_DELETE, 36},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(dropOperation(c.kind, c.shift, c.confirmations), c.operation) << c.operation;
    }
    // Onto another list of this program only: not the list itself, not another class, not a
    // window of another instance.
    files({"a"});
    makeHosts();
    EXPECT_TRUE(isDropTarget(listA, listB));
    EXPECT_FALSE(isDropTarget(listA, listA));
    EXPECT_FALSE(isDropTarget(listA, hostB));
    EXPECT_FALSE(isDropTarget(listA, HWND()));
    const HWND stranger =
        CreateWindow("ZANLIST", nullptr, WS_POPUP, 0, 0, 10, 10, HWND(), HMENU(), HINSTANCE(), nullptr);
    ASSERT_TRUE(stranger);
    EXPECT_FALSE(isDropTarget(listA, stranger));
    DestroyWindow(stranger);
}

TEST_F(FileListMouse, ARightClickActivatesThePanelAndMovesItsCursorOnly) {
    files({"a", "b", "c", "d"});
    makeHosts();
    click(listB, 0);
    SendMessage(app.mdiClient, WM_MDIACTIVATE, hostA.value, 0);
    pump();
    ASSERT_EQ(app.activePanel, hostA);
    ASSERT_EQ(selectedNames(hostB), std::vector<std::string>{"a"});
    run(at("rclick", rowPoint(listB, 2)));
    EXPECT_EQ(app.activePanel, hostB);
    EXPECT_EQ(cursorName(hostB), "c");
    EXPECT_EQ(selectedNames(hostB), std::vector<std::string>{"a"});
    // The list itself asks for the activation (here without a click that activates); below the
    // entries the cursor stays.
    SendMessage(app.mdiClient, WM_MDIACTIVATE, hostA.value, 0);
    pump();
    ASSERT_EQ(app.activePanel, hostA);
    SendMessage(listB, WM_RBUTTONUP, 0, MAKELPARAM(20, static_cast<WORD>(7 * L() + 2)));
    pump();
    EXPECT_EQ(app.activePanel, hostB);
    EXPECT_EQ(cursorName(hostB), "c");
    expectSameAsFullRepaint(listA);
    expectSameAsFullRepaint(listB);
}

}  // namespace
}  // namespace filelist_test
