// Menus as data: building, asking and changing them, templates, handles, the bar's geometry and
// the look of open popups.
#include "menu_test_support.h"

namespace menutest {
namespace {

using MenuApi = MenuTest;

// The UINT form of -1, which GetMenuItemID and GetMenuState return when they have no id or no item
// to report.
constexpr UINT kNone = static_cast<UINT>(-1);

// The buffer starts as "junk", so a lookup that fails has to write an empty string to pass as "".
// The returned count must match the text without its terminator. size may be less than 64 to test
// cutting, but never more, since the buffer is fixed.
std::string stringOf(HMENU m, UINT item, UINT flags, int size = 64) {
    char buffer[64] = "junk";
    int n = GetMenuString(m, item, buffer, size, flags);
    EXPECT_EQ(n, static_cast<int>(std::string(buffer).size()));
    return buffer;
}

// Builds a bar holding File, which holds Sort, so that a search by command has two levels to go
// down. After the inserts File reads 26, 28, separator, Sort, 17.
TEST_F(MenuApi, ItemsAreFoundByPositionAndByCommandThroughPopups) {
    HMENU bar = CreateMenu();
    HMENU file = CreatePopupMenu();
    HMENU sort = CreatePopupMenu();
    ASSERT_TRUE(AppendMenu(sort, MF_STRING, 112, "&Name"));
    ASSERT_TRUE(AppendMenu(file, MF_STRING, 26, "&New"));
    ASSERT_TRUE(AppendMenu(file, MF_SEPARATOR, 0, nullptr));
    ASSERT_TRUE(AppendMenu(file, MF_POPUP, static_cast<UINT>(sort.value), "S&ort"));
    ASSERT_TRUE(AppendMenu(bar, MF_POPUP, static_cast<UINT>(file.value), "&File"));
    // By position: before the separator; by command: before an item found inside a popup.
    ASSERT_TRUE(InsertMenu(file, 1, MF_BYPOSITION | MF_STRING, 28, "&Close"));
    // Command 112 sits in Sort, two levels below the bar. The new item goes in front of it there,
    // not on the bar, which is why Sort counts 2 items later and its first id is 113.
    ASSERT_TRUE(InsertMenu(bar, 112, MF_BYCOMMAND | MF_STRING, 113, "&Extension"));
    // Position -1 means the end, so Exit becomes item 4.
    ASSERT_TRUE(InsertMenu(file, static_cast<UINT>(-1), MF_BYPOSITION | MF_STRING, 17, "E&xit"));
    // With no item 999 to insert before, the call fails and adds nothing: File still has 5 items.
    EXPECT_FALSE(InsertMenu(file, 999, MF_BYCOMMAND | MF_STRING, 1, "x"));

    EXPECT_EQ(GetMenuItemCount(file), 5);
    EXPECT_EQ(GetMenuItemCount(sort), 2);
    EXPECT_EQ(GetMenuItemCount(HMENU(0x1234)), -1);
    EXPECT_EQ(GetSubMenu(bar, 0), file);
    EXPECT_EQ(GetSubMenu(file, 3), sort);
    EXPECT_EQ(GetSubMenu(file, 0), HMENU());
    EXPECT_EQ(GetMenuItemID(file, 0), 26u);
    EXPECT_EQ(GetMenuItemID(file, 1), 28u);
    EXPECT_EQ(GetMenuItemID(file, 2), 0u);     // a separator
    EXPECT_EQ(GetMenuItemID(file, 3), kNone);  // a popup
    EXPECT_EQ(GetMenuItemID(file, 9), kNone);
    EXPECT_EQ(GetMenuItemID(sort, 0), 113u);

    EXPECT_EQ(stringOf(bar, 112, MF_BYCOMMAND), "&Name");
    EXPECT_EQ(stringOf(file, 3, MF_BYPOSITION), "S&ort");
    EXPECT_EQ(stringOf(file, 4, MF_BYPOSITION), "E&xit");
    // A size of 3 leaves room for two characters and the terminator, and the count returned is 2.
    EXPECT_EQ(stringOf(file, 26, MF_BYCOMMAND, 3), "&N");  // cut to the buffer
    EXPECT_EQ(stringOf(bar, 999, MF_BYCOMMAND), "");
    // A popup's state carries its item count in the high byte.
    EXPECT_EQ(GetMenuState(file, 3, MF_BYPOSITION), (2u << 8) | MF_POPUP);
    EXPECT_EQ(GetMenuState(file, 2, MF_BYPOSITION), MF_SEPARATOR);
    EXPECT_EQ(GetMenuState(bar, 999, MF_BYCOMMAND), kNone);
}

TEST_F(MenuApi, CheckAndEnableReturnThePreviousState) {
    HMENU m = CreatePopupMenu();
    AppendMenu(m, MF_STRING, 1, "a");
    AppendMenu(m, MF_STRING | MF_GRAYED, 2, "b");
    // This call and the next reach the same item, first by id and then by position, so the second
    // one returns the MF_CHECKED that the first one set.
    EXPECT_EQ(CheckMenuItem(m, 1, MF_BYCOMMAND | MF_CHECKED), static_cast<int>(MF_UNCHECKED));
    EXPECT_EQ(CheckMenuItem(m, 0, MF_BYPOSITION | MF_CHECKED), static_cast<int>(MF_CHECKED));
    EXPECT_EQ(GetMenuState(m, 1, MF_BYCOMMAND), MF_CHECKED);
    EXPECT_EQ(CheckMenuItem(m, 1, MF_BYCOMMAND | MF_UNCHECKED), static_cast<int>(MF_CHECKED));
    EXPECT_EQ(EnableMenuItem(m, 2, MF_BYCOMMAND | MF_ENABLED), static_cast<int>(MF_GRAYED));
    // The returned MF_ENABLED shows that the call before took the gray off. Disabled is a state
    // apart from grayed: the item now reports MF_DISABLED alone.
    EXPECT_EQ(EnableMenuItem(m, 2, MF_BYCOMMAND | MF_DISABLED), static_cast<int>(MF_ENABLED));
    EXPECT_EQ(GetMenuState(m, 2, MF_BYCOMMAND), MF_DISABLED);
    // An unknown id gives -1, since 0 already means unchecked or enabled.
    EXPECT_EQ(CheckMenuItem(m, 7, MF_BYCOMMAND | MF_CHECKED), -1);
    EXPECT_EQ(EnableMenuItem(m, 7, MF_BYCOMMAND | MF_GRAYED), -1);
}

TEST_F(MenuApi, DeleteDestroysThePopupRemoveKeepsItAndModifyReplaces) {
    HMENU bar = CreateMenu();
    HMENU a = CreatePopupMenu(), b = CreatePopupMenu(), c = CreatePopupMenu();
    AppendMenu(bar, MF_POPUP, static_cast<UINT>(a.value), "A");
    AppendMenu(bar, MF_POPUP, static_cast<UINT>(b.value), "B");
    AppendMenu(bar, MF_STRING, 5, "Five");
    // Removing A moves B to position 0, so the DeleteMenu below, also at 0, acts on B.
    EXPECT_TRUE(RemoveMenu(bar, 0, MF_BYPOSITION));
    EXPECT_TRUE(IsMenu(a));
    EXPECT_TRUE(DeleteMenu(bar, 0, MF_BYPOSITION));
    EXPECT_FALSE(IsMenu(b));
    EXPECT_EQ(GetMenuItemCount(bar), 1);
    // A command item becomes a popup, and the popup it replaces is destroyed.
    EXPECT_TRUE(ModifyMenu(bar, 5, MF_BYCOMMAND | MF_POPUP, static_cast<UINT>(a.value), "&A"));
    EXPECT_EQ(GetSubMenu(bar, 0), a);
    // The item is now a popup and no longer answers to command 5, so it is named by position. A,
    // taken off the bar by RemoveMenu and put back by the first ModifyMenu, is destroyed when C
    // replaces it.
    EXPECT_TRUE(ModifyMenu(bar, 0, MF_BYPOSITION | MF_POPUP, static_cast<UINT>(c.value), "&C"));
    EXPECT_FALSE(IsMenu(a));
    EXPECT_EQ(stringOf(bar, 0, MF_BYPOSITION), "&C");
    EXPECT_FALSE(AppendMenu(bar, MF_POPUP, 0x1234, "no such popup"));
    EXPECT_FALSE(DeleteMenu(bar, 9, MF_BYPOSITION));
}

// Q hangs both under P and directly on the bar, so the walk that destroys the bar meets it twice
// and has to cope with a popup already gone.
TEST_F(MenuApi, DestroyMenuTakesItsPopupsAndHandlesAreNotReusedSoon) {
    HMENU bar = CreateMenu(), p = CreatePopupMenu(), q = CreatePopupMenu();
    AppendMenu(p, MF_POPUP, static_cast<UINT>(q.value), "Q");
    AppendMenu(bar, MF_POPUP, static_cast<UINT>(p.value), "P");
    AppendMenu(bar, MF_POPUP, static_cast<UINT>(q.value), "Q again");  // shared: destroyed once
    EXPECT_TRUE(DestroyMenu(bar));
    EXPECT_FALSE(IsMenu(bar));
    EXPECT_FALSE(IsMenu(p));
    EXPECT_FALSE(IsMenu(q));
    EXPECT_FALSE(DestroyMenu(bar));
    // Made right after three menus were freed: if it took one of their handles, a stale handle
    // would name a live menu.
    HMENU next = CreateMenu();
    EXPECT_NE(next, bar);
    EXPECT_NE(next, p);
    EXPECT_NE(next, q);
    // Handles stay clear of the command ids that WM_MENUSELECT's wParam also carries.
    EXPECT_GE(next.value, 0x1400);
    // System command ids start at 0xF000 with SC_SIZE, so this bound keeps handles apart from
    // those as well.
    EXPECT_LT(next.value, 0xF000);
}

TEST_F(MenuApi, LoadMenuBuildsTheTemplateAndRefusesAnIncompleteOne) {
    HMENU m = LoadMenu(module, MAKEINTRESOURCE(1));
    ASSERT_TRUE(m);
    // Only the bar's own items count: File, Edit, Go and Help, not what their popups hold.
    EXPECT_EQ(GetMenuItemCount(m), 4);
    HMENU file = GetSubMenu(m, kFile);
    EXPECT_EQ(GetMenuItemCount(file), 5);
    EXPECT_EQ(GetMenuState(file, 11, MF_BYCOMMAND), MF_GRAYED);
    EXPECT_EQ(GetMenuItemCount(GetSubMenu(file, 3)), 2);
    EXPECT_EQ(GetMenuItemID(GetSubMenu(file, 3), 1), 21u);
    EXPECT_EQ(GetMenuItemID(file, 4), 12u);
    // Asked of the bar, though item 30 is in Edit: a search by command goes into the popups.
    EXPECT_EQ(GetMenuState(m, 30, MF_BYCOMMAND), MF_CHECKED);
    EXPECT_EQ(GetMenuItemID(m, kGo), 40u);
    EXPECT_EQ(stringOf(m, kHelp, MF_BYPOSITION), "\b&Help");
    EXPECT_EQ(GetMenuItemID(GetSubMenu(m, kHelp), 0), 50u);

    // The popup's last item lacks MF_END: the template runs out.
    static const MENUITEMTEMPLATE broken[] = {{MF_POPUP | MF_END, 0, "&File"}, {0, 1, "&One"}, {0, 2, "&Two"}};
    // MF_END on File ends the bar's level only; the popup's level needs its own. The element count
    // passed here is what marks where the template stops.
    static const ResourceEntry res[] = {MenuResource(2, broken, std::size(broken))};
    HINSTANCE other = RegisterModule("BROKEN", res, std::size(res));
    EXPECT_FALSE(LoadMenu(other, MAKEINTRESOURCE(2)));
    EXPECT_FALSE(LoadMenu(module, MAKEINTRESOURCE(7)));
    EXPECT_TRUE(LoadMenuIndirect(kMenu));
}

TEST_F(MenuApi, TheHelpItemEndsTheBarAtTheRight) {
    // "\b" at the start of the text and MF_HELP do the same.
    for (bool byFlag : {false, true}) {
        HMENU bar = CreateMenu();
        for (int i = 0; i < 2; ++i)
            AppendMenu(bar, MF_POPUP, static_cast<UINT>(CreatePopupMenu().value), i ? "&Two" : "&One");
        AppendMenu(bar, MF_POPUP | (byFlag ? MF_HELP : 0), static_cast<UINT>(CreatePopupMenu().value),
                   byFlag ? "&Help" : "\b&Help");
        HWND w = CreateWindow("Rec", "W", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 400, 200, HWND(), bar, HINSTANCE(),
                              nullptr);
        // These rectangles are in screen coordinates, so the client origin is converted before
        // they are compared.
        RECT client, one = barItem(w, 0), two = barItem(w, 1), help = barItem(w, 2);
        GetClientRect(w, &client);
        POINT origin{0, 0};
        ClientToScreen(w, &origin);
        EXPECT_EQ(one.left, origin.x) << byFlag;
        EXPECT_EQ(two.left, one.right) << byFlag;
        EXPECT_EQ(help.right, origin.x + client.right) << byFlag;
        // Side by side, Help would start where Two ends; a gap of over 100 pixels shows it was
        // pushed to the right edge.
        EXPECT_GT(help.left, two.right + 100) << byFlag;
        EXPECT_EQ(help.top, one.top) << byFlag;
    }
}

TEST_F(MenuApi, ANarrowWindowWrapsItsBarIntoMoreRows) {
    makeFrame(400, 300);
    RECT wide;
    GetClientRect(frame, &wide);
    int row = GetSystemMetrics(SM_CYMENU);
    MoveWindow(frame, 0, 0, 120, 300, TRUE);
    RECT narrow;
    GetClientRect(frame, &narrow);
    RECT file = barItem(frame, kFile), edit = barItem(frame, kEdit), go = barItem(frame, kGo),
         help = barItem(frame, kHelp);
    EXPECT_EQ(edit.top, file.top);
    EXPECT_GT(go.top, file.top);  // "&Go" does not fit beside File and Edit
    EXPECT_GE(help.top, go.top);
    // From the top of the first title to the bottom of the last, in rows. If a row were 18 pixels,
    // a span of 36 would give 2 rows, and the client area would be 18 shorter.
    int rows = (help.bottom - file.top) / row;
    EXPECT_GE(rows, 2);
    // Both windows are 300 high, so only the bar changes the client height. The wide one already
    // paid for one row, hence rows - 1.
    EXPECT_EQ(wide.bottom - narrow.bottom, (rows - 1) * row);
    // Back to the full width: one row again.
    MoveWindow(frame, 0, 0, 400, 300, TRUE);
    GetClientRect(frame, &narrow);
    EXPECT_EQ(narrow.bottom, wide.bottom);
}

TEST_F(MenuApi, SetMenuAndDrawMenuBarLayTheFrameOut) {
    HWND w = topLevel("W", 0, 0, 300, 200);
    RECT without, with;
    GetClientRect(w, &without);
    HMENU bar = CreateMenu();
    AppendMenu(bar, MF_STRING, 1, "&One");
    EXPECT_TRUE(SetMenu(w, bar));
    EXPECT_EQ(GetMenu(w), bar);
    GetClientRect(w, &with);
    // The 1 pixel beyond the row is taken once for the bar, not per row: the wrapping test above
    // finds each further row costing exactly SM_CYMENU.
    EXPECT_EQ(without.bottom - with.bottom, GetSystemMetrics(SM_CYMENU) + 1);
    // Items enough for a second row show once the bar is drawn again.
    for (int i = 0; i < 8; ++i) AppendMenu(bar, MF_STRING, 10 + i, "&Something");
    DrawMenuBar(w);
    RECT two;
    GetClientRect(w, &two);
    EXPECT_LT(two.bottom, with.bottom);
    EXPECT_TRUE(SetMenu(w, HMENU()));
    GetClientRect(w, &with);
    EXPECT_EQ(with.bottom, without.bottom);
    EXPECT_TRUE(IsMenu(bar));  // not destroyed by SetMenu
    // A child window keeps its id where a top-level window keeps its menu, so it cannot be given a
    // bar.
    EXPECT_FALSE(SetMenu(child(w, 3, 0, 0, 10, 10), bar));
}

// A bar still attached goes with its window, popups included, whereas one detached by SetMenu, as
// in the test above, stays alive.
TEST_F(MenuApi, DestroyingAWindowDestroysItsMenuBar) {
    makeFrame();
    HMENU file = GetSubMenu(menu, kFile);
    DestroyWindow(frame);
    EXPECT_FALSE(IsMenu(menu));
    EXPECT_FALSE(IsMenu(file));
}

// Open popups: a check mark on the checked item only, grayed text, the selection's colours.
TEST_F(MenuApi, PopupsShowCheckMarksGrayedItemsAndTheSelection) {
    makeFrame();
    // Counts pixels of exactly this colour in a screen rectangle whose right and bottom edges are
    // excluded.
    auto countIn = [](const RECT& r, uint32_t color) {
        int n = 0;
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x) n += pixel(x, y) == color;
        return n;
    };
    // Lays the popup's menu out again to find the item, then shifts its rectangle from client to
    // screen coordinates, as countIn needs. The index must be that of an existing item.
    auto itemRect = [](HWND popup, int index) {
        user::menus::PopupLayout l = user::menus::layoutPopup(user::menus::findMenu(popupMenu(popup)));
        RECT r = l.items[static_cast<size_t>(index)];
        POINT o{0, 0};
        ClientToScreen(popup, &o);
        OffsetRect(&r, o.x, o.y);
        return r;
    };
    int checkColumn = user::menus::menuMetrics().checkColumn;
    // Starting at -1 makes a step that never ran fail even the checks that expect 0.
    int undoMarks = -1, cutMarks = -1, saveGray = -1, saveBlack = -1, selectedBack = -1;
    altWith('F', 'f');
    // Pixels are counted in the idle steps because the popups are gone by the time pump returns.
    idleSteps.push_back([&] {
        HWND file = popups().at(0);
        RECT save = itemRect(file, 1);
        saveGray = countIn(save, sys(COLOR_GRAYTEXT));
        saveBlack = countIn(save, sys(COLOR_MENUTEXT));
        RECT open = itemRect(file, 0);  // selected: Alt+F selects the first item
        selectedBack = countIn(open, sys(COLOR_HIGHLIGHT));
        // Moves on to Edit, whose popup replaces File's and is therefore popups().at(0) in the
        // next step.
        tap(VK_RIGHT);
    });
    idleSteps.push_back([&] {
        HWND edit = popups().at(0);
        RECT undo = itemRect(edit, 0), cut = itemRect(edit, 1);
        // Narrowed to the check column, because Cut's own text is drawn in the menu text colour
        // and would be counted as a mark.
        undo.right = undo.left + checkColumn;
        cut.right = cut.left + checkColumn;
        undoMarks = countIn(undo, sys(COLOR_HIGHLIGHTTEXT));  // Undo is selected
        cutMarks = countIn(cut, sys(COLOR_MENUTEXT));
        // The first Escape closes the popup, the second leaves the bar; with only one, the menu
        // would still be waiting for input.
        tap(VK_ESCAPE);
        tap(VK_ESCAPE);
    });
    pump();
    EXPECT_GT(saveGray, 10);
    EXPECT_EQ(saveBlack, 0);
    EXPECT_GT(selectedBack, 100);
    EXPECT_GT(undoMarks, 8);
    EXPECT_EQ(cutMarks, 0);
    EXPECT_TRUE(session.starvations().empty());
}

}  // namespace
}  // namespace menutest
