// The LISTBOX control: items, sorting, searching, selection by messages, keys and mouse,
// notifications, tab stops, the scroll bar, the storage limit and painting.
#include "platform/user/listbox.h"
#include "editlist_test_support.h"

namespace usertest {
namespace {

using ListBox = ControlTest;

constexpr int kId = 301;

LRESULT lb(HWND l, UINT m, WPARAM w = 0, LPARAM p = 0) { return SendMessage(l, m, w, p); }
LRESULT add(HWND l, const char* s) { return lb(l, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(s)); }
std::string itemText(HWND l, int i) {
    char buffer[256] = {};
    lb(l, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(buffer));
    return buffer;
}
std::vector<std::string> texts(HWND l) {
    std::vector<std::string> out;
    for (int i = 0; i < lb(l, LB_GETCOUNT); ++i) out.push_back(itemText(l, i));
    return out;
}
std::vector<int> selected(HWND l) {
    std::vector<int> out;
    for (int i = 0; i < lb(l, LB_GETCOUNT); ++i)
        if (lb(l, LB_GETSEL, static_cast<WPARAM>(i)) > 0) out.push_back(i);
    return out;
}
void fill(HWND l, int n, const char* prefix = "item") {
    for (int i = 0; i < n; ++i) {
        char s[32];
        std::snprintf(s, sizeof s, "%s%02d", prefix, i);
        add(l, s);
    }
}
// The screen point in the middle of row `row` (counted from the top row shown).
std::string rowAt(HWND l, int row, int x = 20) {
    int h = static_cast<int>(lb(l, LB_GETITEMHEIGHT));
    POINT p{x, row * h + h / 2};
    ClientToScreen(l, &p);
    return at(p.x, p.y);
}

TEST_F(ListBox, AddInsertDeleteAndSortWithoutRegardToCase) {
    HWND s = control("LISTBOX", LBS_SORT | WS_BORDER, kId, 10, 10, 200, 100);
    struct Add {
        const char* text;
        LRESULT index;
    } adds[] = {{"beta", 0}, {"Alpha", 0}, {"gamma", 2}, {"alpha", 1}, {"Beta", 3}, {"[-c-]", 0}, {"", 0}};
    for (const Add& a : adds) EXPECT_EQ(add(s, a.text), a.index) << a.text;
    // Equal texts keep the order they came in.
    EXPECT_EQ(texts(s), (std::vector<std::string>{"", "[-c-]", "Alpha", "alpha", "beta", "Beta", "gamma"}));
    EXPECT_EQ(lb(s, LB_GETCARETINDEX), 0);  // with nothing selected the caret keeps to the first row

    HWND u = control("LISTBOX", WS_BORDER, kId + 1, 220, 10, 200, 100);
    EXPECT_EQ(add(u, "b"), 0);
    EXPECT_EQ(add(u, "a"), 1);  // unsorted lists append
    EXPECT_EQ(lb(u, LB_INSERTSTRING, 0, reinterpret_cast<LPARAM>("first")), 0);
    EXPECT_EQ(lb(u, LB_INSERTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>("last")), 3);
    EXPECT_EQ(lb(u, LB_INSERTSTRING, 9, reinterpret_cast<LPARAM>("far")), LB_ERR);
    EXPECT_EQ(lb(s, LB_INSERTSTRING, 1, reinterpret_cast<LPARAM>("zz")), 1);  // inserting never sorts
    EXPECT_EQ(texts(u), (std::vector<std::string>{"first", "b", "a", "last"}));
    EXPECT_EQ(lb(u, LB_GETTEXTLEN, 0), 5);
    EXPECT_EQ(lb(u, LB_GETTEXTLEN, 4), LB_ERR);
    EXPECT_EQ(lb(u, LB_GETTEXT, 7, 0), LB_ERR);
    EXPECT_EQ(lb(u, LB_DELETESTRING, 1), 3);
    EXPECT_EQ(lb(u, LB_DELETESTRING, 3), LB_ERR);
    EXPECT_EQ(texts(u), (std::vector<std::string>{"first", "a", "last"}));
    lb(u, LB_RESETCONTENT);
    EXPECT_EQ(lb(u, LB_GETCOUNT), 0);
    EXPECT_EQ(lb(u, LB_GETCURSEL), LB_ERR);
}

TEST_F(ListBox, FindStringByPrefixFromAfterTheStartWrapping) {
    HWND l = control("LISTBOX", WS_BORDER, kId, 10, 10, 200, 100);
    for (const char* s : {"apple", "Banana", "band", "cherry", "Apricot", "ban"}) add(l, s);
    struct Case {
        UINT message;
        int start;
        const char* text;
        LRESULT found;
    } cases[] = {
        {LB_FINDSTRING, -1, "ap", 0},
        {LB_FINDSTRING, 0, "AP", 4},  // from after item 0
        {LB_FINDSTRING, 4, "ap", 0},  // wraps round
        {LB_FINDSTRING, 1, "ban", 2},
        {LB_FINDSTRING, 5, "BAN", 1},
        {LB_FINDSTRING, -1, "cherry pie", LB_ERR},
        {LB_FINDSTRING, -1, "", 0},
        {LB_FINDSTRING, 40, "band", 2},  // a start beyond the list searches from the top
        {LB_FINDSTRINGEXACT, -1, "BAN", 5},
        {LB_FINDSTRINGEXACT, -1, "banan", LB_ERR},
    };
    for (const Case& c : cases)
        EXPECT_EQ(lb(l, c.message, static_cast<WPARAM>(c.start), reinterpret_cast<LPARAM>(c.text)), c.found)
            << c.start << " " << c.text;
    messageLog().clear();
    EXPECT_EQ(lb(l, LB_SELECTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>("CH")), 3);
    EXPECT_EQ(lb(l, LB_GETCURSEL), 3);
    EXPECT_EQ(lb(l, LB_SELECTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>("x")), LB_ERR);
    EXPECT_EQ(lb(l, LB_GETCURSEL), 3);
    EXPECT_TRUE(notifications(l).empty());
}

TEST_F(ListBox, SingleSelectionByMessagesFollowsInsertsAndDeletes) {
    HWND l = control("LISTBOX", LBS_NOTIFY | WS_BORDER, kId, 10, 10, 200, 100);
    fill(l, 5);
    messageLog().clear();
    EXPECT_EQ(lb(l, LB_SETCURSEL, 2), 2);
    EXPECT_EQ(lb(l, LB_GETCURSEL), 2);
    EXPECT_EQ(selected(l), std::vector<int>{2});
    EXPECT_EQ(lb(l, LB_SETCURSEL, 9), LB_ERR);
    EXPECT_EQ(lb(l, LB_GETCURSEL), 2);
    EXPECT_EQ(lb(l, LB_SETSEL, TRUE, 1), LB_ERR);  // only for multiple selection
    EXPECT_EQ(lb(l, LB_GETSELCOUNT), LB_ERR);
    EXPECT_EQ(lb(l, LB_GETSEL, 7), LB_ERR);
    lb(l, LB_INSERTSTRING, 0, reinterpret_cast<LPARAM>("new"));
    EXPECT_EQ(lb(l, LB_GETCURSEL), 3);  // the selected item moved down
    lb(l, LB_DELETESTRING, 0);
    EXPECT_EQ(lb(l, LB_GETCURSEL), 2);
    lb(l, LB_DELETESTRING, 2);
    EXPECT_EQ(lb(l, LB_GETCURSEL), LB_ERR);  // deleting the selected item leaves none
    lb(l, LB_SETCURSEL, 1);
    EXPECT_EQ(lb(l, LB_SETCURSEL, static_cast<WPARAM>(-1)), LB_ERR);  // -1 clears and answers LB_ERR
    EXPECT_TRUE(selected(l).empty());
    EXPECT_TRUE(notifications(l).empty());  // the program's own changes are not reported

    lb(l, LB_SETITEMDATA, 1, 0x12345678);
    EXPECT_EQ(lb(l, LB_GETITEMDATA, 1), 0x12345678);
    EXPECT_EQ(lb(l, LB_GETITEMDATA, 9), LB_ERR);
    RECT r;
    ASSERT_EQ(lb(l, LB_GETITEMRECT, 2, reinterpret_cast<LPARAM>(&r)), LB_OKAY);
    int h = static_cast<int>(lb(l, LB_GETITEMHEIGHT));
    EXPECT_EQ(r.top, 2 * h);
    EXPECT_EQ(r.bottom, 3 * h);
    EXPECT_EQ(lb(l, LB_SETITEMHEIGHT, 0, MAKELPARAM(20, 0)), LB_OKAY);
    lb(l, LB_GETITEMRECT, 2, reinterpret_cast<LPARAM>(&r));
    EXPECT_EQ(r.top, 40);
    EXPECT_EQ(lb(l, LB_SETITEMHEIGHT, 0, MAKELPARAM(300, 0)), LB_ERR);
}

TEST_F(ListBox, KeysMoveTheSelectionAndScroll) {
    HWND l = control("LISTBOX", LBS_NOTIFY | WS_BORDER | WS_VSCROLL, kId, 10, 10, 200, 5 * 16 + 2);
    ASSERT_EQ(lb(l, LB_GETITEMHEIGHT), 16);
    fill(l, 12);
    for (const char* s : {"banana", "blue", "cherry"}) add(l, s);
    SetFocus(l);
    messageLog().clear();
    struct Step {
        const char* keys;
        int cursel, top;
    } steps[] = {
        {"key DOWN", 0, 0},  // with nothing selected the first arrow selects the caret's item
        {"key DOWN", 1, 0},  {"key UP\nkey UP", 0, 0}, {"key NEXT", 4, 0},  // a page is the rows shown less one
        {"key NEXT", 8, 4},  {"key END", 14, 10},      {"key DOWN", 14, 10}, {"key PRIOR", 10, 10}, {"key HOME", 0, 0},
        {"key RIGHT", 1, 0}, {"key LEFT", 0, 0},       {"type b", 12, 8},  // the next item that begins with the letter
        {"type B", 13, 9},   {"type b", 12, 9},                            // cycling round
        {"type c", 14, 10},  {"type x", 14, 10},
    };
    for (const Step& s : steps) {
        run(s.keys);
        EXPECT_EQ(lb(l, LB_GETCURSEL), s.cursel) << s.keys;
        EXPECT_EQ(lb(l, LB_GETTOPINDEX), s.top) << s.keys;
        EXPECT_EQ(lb(l, LB_GETCARETINDEX), s.cursel) << s.keys;
    }
    // One LBN_SELCHANGE per change; keys that changed nothing sent none.
    EXPECT_EQ(notificationCount(l, LBN_SELCHANGE), 14);
}

TEST_F(ListBox, MouseSelectsAndNotifiesWhenTheButtonComesUp) {
    HWND l = control("LISTBOX", LBS_NOTIFY | WS_BORDER, kId, 10, 10, 200, 6 * 16 + 2);
    fill(l, 4);
    ASSERT_NE(GetFocus(), l);
    messageLog().clear();
    run("click " + rowAt(l, 1));
    EXPECT_EQ(GetFocus(), l);
    EXPECT_EQ(lb(l, LB_GETCURSEL), 1);
    EXPECT_EQ(notifications(l), (std::vector<WORD>{LBN_SETFOCUS, LBN_SELCHANGE}));
    EXPECT_FALSE(GetCapture());

    // Dragging selects the row under the pointer and reports once, at the end.
    messageLog().clear();
    run("wait 1000\ndrag " + rowAt(l, 0) + " " + rowAt(l, 3));
    EXPECT_EQ(lb(l, LB_GETCURSEL), 3);
    EXPECT_EQ(notifications(l), std::vector<WORD>{LBN_SELCHANGE});

    // A click on the selected item or below the items changes nothing and reports nothing.
    messageLog().clear();
    run("wait 1000\nclick " + rowAt(l, 3) + "\nwait 1000\nclick " + rowAt(l, 5));
    EXPECT_EQ(lb(l, LB_GETCURSEL), 3);
    EXPECT_TRUE(notifications(l).empty());

    // A double click selects with its first click and reports the double click last.
    messageLog().clear();
    run("wait 1000\ndblclick " + rowAt(l, 2));
    EXPECT_EQ(lb(l, LB_GETCURSEL), 2);
    EXPECT_EQ(notifications(l), (std::vector<WORD>{LBN_SELCHANGE, LBN_DBLCLK}));

    // Without LBS_NOTIFY only the focus notifications go out.
    HWND quiet = control("LISTBOX", WS_BORDER, kId + 1, 300, 10, 200, 6 * 16 + 2);
    fill(quiet, 4);
    messageLog().clear();
    run("wait 1000\ndblclick " + rowAt(quiet, 1) + "\nkey DOWN");
    EXPECT_EQ(lb(quiet, LB_GETCURSEL), 2);
    EXPECT_EQ(notifications(quiet), std::vector<WORD>{LBN_SETFOCUS});
    EXPECT_EQ(notifications(l), std::vector<WORD>{LBN_KILLFOCUS});
    EXPECT_EQ(lb(l, WM_GETDLGCODE), DLGC_WANTARROWS | DLGC_WANTCHARS);
}

TEST_F(ListBox, MultipleSelectionTogglesByClickAndSpace) {
    HWND l = control("LISTBOX", LBS_NOTIFY | LBS_MULTIPLESEL | WS_BORDER, kId, 10, 10, 200, 6 * 16 + 2);
    fill(l, 5);
    EXPECT_EQ(lb(l, LB_SETCURSEL, 1), LB_ERR);
    EXPECT_EQ(lb(l, LB_SETSEL, TRUE, 3), LB_OKAY);
    EXPECT_EQ(lb(l, LB_SETSEL, TRUE, 9), LB_ERR);
    EXPECT_EQ(selected(l), std::vector<int>{3});
    messageLog().clear();
    run("click " + rowAt(l, 1) + "\nwait 1000\nclick " + rowAt(l, 3));
    EXPECT_EQ(selected(l), std::vector<int>{1});
    EXPECT_EQ(lb(l, LB_GETCARETINDEX), 3);
    // Arrows move only the caret; Space toggles the caret's item.
    run("key DOWN\nkey SPACE\nkey UP\nkey UP\nkey UP\nkey UP\nkey SPACE");
    EXPECT_EQ(selected(l), (std::vector<int>{0, 1, 4}));
    EXPECT_EQ(notificationCount(l, LBN_SELCHANGE), 4);
    EXPECT_EQ(lb(l, LB_GETSELCOUNT), 3);
    int items[2] = {-1, -1};
    EXPECT_EQ(lb(l, LB_GETSELITEMS, 2, reinterpret_cast<LPARAM>(items)), 2);  // no more than there is room for
    EXPECT_EQ(items[0], 0);
    EXPECT_EQ(items[1], 1);
    lb(l, LB_SETSEL, TRUE, static_cast<LPARAM>(-1));
    EXPECT_EQ(lb(l, LB_GETSELCOUNT), 5);
    lb(l, LB_SETSEL, FALSE, static_cast<LPARAM>(-1));
    EXPECT_EQ(lb(l, LB_GETSELCOUNT), 0);
}

TEST_F(ListBox, ExtendedSelectionTakesRangesWithShiftAndSingleItemsWithCtrl) {
    HWND l = control("LISTBOX", LBS_NOTIFY | LBS_EXTENDEDSEL | WS_BORDER, kId, 10, 10, 200, 8 * 16 + 2);
    fill(l, 8);
    run("click " + rowAt(l, 1));
    EXPECT_EQ(selected(l), std::vector<int>{1});
    run("wait 1000\nkeydown SHIFT\nclick " + rowAt(l, 4) + "\nkeyup SHIFT");
    EXPECT_EQ(selected(l), (std::vector<int>{1, 2, 3, 4}));
    run("wait 1000\nkeydown CONTROL\nclick " + rowAt(l, 6) + "\nwait 1000\nclick " + rowAt(l, 2) + "\nkeyup CONTROL");
    EXPECT_EQ(selected(l), (std::vector<int>{1, 3, 4, 6}));
    run("key shift+DOWN");  // a range from the anchor (item 2) to the new caret
    EXPECT_EQ(selected(l), (std::vector<int>{2, 3}));
    run("key DOWN");
    EXPECT_EQ(selected(l), std::vector<int>{4});
    run("wait 1000\ndrag " + rowAt(l, 5) + " " + rowAt(l, 7));
    EXPECT_EQ(selected(l), (std::vector<int>{5, 6, 7}));
}

TEST_F(ListBox, TabStopsInDialogUnits) {
    HWND l = control("LISTBOX", LBS_USETABSTOPS | WS_BORDER, kId, 10, 10, 300, 3 * 16 + 2);
    add(l, "\tW");
    POINT o{0, 0};
    ClientToScreen(l, &o);
    TEXTMETRIC tm;
    HDC ic = CreateIC("DISPLAY", nullptr, nullptr, nullptr);
    GetTextMetrics(ic, &tm);
    DeleteDC(ic);
    // The first dark pixel of the row: where the text after the tab begins.
    auto firstInk = [&] {
        pump();
        for (int x = o.x; x < o.x + 298; ++x)
            for (int y = o.y; y < o.y + 16; ++y)
                if (pixel(x, y) == sys(COLOR_WINDOWTEXT)) return x - o.x;
        return -1;
    };
    int byDefault = firstInk() - 2;  // the text begins 2 pixels into the row
    EXPECT_GE(byDefault, 32 * tm.tmAveCharWidth / 4);
    EXPECT_LE(byDefault, 32 * tm.tmAveCharWidth / 4 + 2);
    int stops[] = {56};
    EXPECT_TRUE(lb(l, LB_SETTABSTOPS, 1, reinterpret_cast<LPARAM>(stops)));
    int at56 = firstInk() - 2;
    EXPECT_EQ(at56 - byDefault, (56 - 32) * tm.tmAveCharWidth / 4);
}

TEST_F(ListBox, TheScrollBarShowsOnlyWhileRowsAreHidden) {
    HWND l = control("LISTBOX", WS_BORDER | WS_VSCROLL, kId, 10, 10, 200, 4 * 16 + 2);
    auto barShown = [&] { return (GetWindowLong(l, GWL_STYLE) & WS_VSCROLL) != 0; };
    auto clientWidth = [&] {
        RECT r;
        GetClientRect(l, &r);
        return r.right;
    };
    EXPECT_FALSE(barShown());
    EXPECT_EQ(clientWidth(), 198);
    fill(l, 4);
    EXPECT_FALSE(barShown());
    add(l, "fifth");
    EXPECT_TRUE(barShown());
    EXPECT_LT(clientWidth(), 198);
    int lo = 0, hi = 0;
    GetScrollRange(l, SB_VERT, &lo, &hi);
    EXPECT_EQ(hi, 1);

    // The arrow of the bar scrolls a row; the thumb follows the top row.
    fill(l, 5, "more");
    RECT w;
    GetWindowRect(l, &w);
    run("click " + at(w.right - 5, w.bottom - 5));
    EXPECT_EQ(lb(l, LB_GETTOPINDEX), 1);
    EXPECT_EQ(GetScrollPos(l, SB_VERT), 1);
    lb(l, LB_SETTOPINDEX, 99);
    EXPECT_EQ(lb(l, LB_GETTOPINDEX), 1);  // no such item
    lb(l, LB_SETTOPINDEX, 9);
    EXPECT_EQ(lb(l, LB_GETTOPINDEX), 6);  // the last page stays full
    lb(l, WM_VSCROLL, SB_TOP);
    EXPECT_EQ(lb(l, LB_GETTOPINDEX), 0);
    lb(l, WM_VSCROLL, SB_THUMBPOSITION, MAKELPARAM(3, 0));
    EXPECT_EQ(lb(l, LB_GETTOPINDEX), 3);
    EXPECT_EQ(GetScrollPos(l, SB_VERT), 3);

    while (lb(l, LB_GETCOUNT) > 4) lb(l, LB_DELETESTRING, 0);
    EXPECT_FALSE(barShown());
    EXPECT_EQ(lb(l, LB_GETTOPINDEX), 0);
    EXPECT_EQ(clientWidth(), 198);
}

TEST_F(ListBox, WithoutNoIntegralHeightTheListKeepsToWholeRows) {
    HWND whole = control("LISTBOX", WS_BORDER, kId, 10, 10, 200, 100);
    HWND exact = control("LISTBOX", WS_BORDER | LBS_NOINTEGRALHEIGHT, kId + 1, 220, 10, 200, 100);
    RECT r;
    GetClientRect(whole, &r);
    EXPECT_EQ(r.bottom, 96);  // 98 pixels inside the border, 6 rows of 16
    GetClientRect(exact, &r);
    EXPECT_EQ(r.bottom, 98);
}

TEST_F(ListBox, AnItemThatDoesNotFitAnswersErrSpace) {
    // The default holds 64 KB: 64 items of 1000 characters (each with its NUL and 8 bytes).
    HWND big = control("LISTBOX", WS_BORDER, kId, 10, 10, 200, 100);
    std::string line(1000, 'x');
    for (int i = 0; i < 64; ++i) ASSERT_EQ(add(big, line.c_str()), i);
    messageLog().clear();
    EXPECT_EQ(add(big, line.c_str()), LB_ERRSPACE);
    EXPECT_EQ(lb(big, LB_GETCOUNT), 64);
    EXPECT_EQ(notifications(big), std::vector<WORD>{LBN_ERRSPACE});

    user::setListBoxStorageLimit(50);
    HWND small = control("LISTBOX", LBS_SORT | WS_BORDER, kId + 1, 220, 10, 200, 100);
    user::setListBoxStorageLimit(0);
    EXPECT_EQ(add(small, "0123456789"), 0);  // 19 bytes
    EXPECT_EQ(add(small, "abcdefghij"), 1);
    EXPECT_EQ(add(small, "klmnopqrstu"), LB_ERRSPACE);  // 20 more do not fit into 50
    EXPECT_EQ(add(small, "k"), 2);                      // 10 do
    EXPECT_EQ(texts(small), (std::vector<std::string>{"0123456789", "abcdefghij", "k"}));
    lb(small, LB_DELETESTRING, 0);
    EXPECT_EQ(add(small, "klmnopqrstu"), 2);  // a deleted item's room is free again
    lb(small, LB_RESETCONTENT);
    EXPECT_EQ(add(small, "0123456789012345678901234567890123456789"), 0);
}

TEST_F(ListBox, ASelectionChangeRepaintsOnlyTheRowsConcerned) {
    HWND l = control("LISTBOX", WS_BORDER | LBS_NOTIFY, kId, 10, 10, 200, 6 * 16 + 2);
    fill(l, 6);
    SetFocus(l);
    run("key DOWN");
    pump();
    POINT o{0, 0};
    ClientToScreen(l, &o);
    // Marks in rows 2 and 4 stay untouched when the selection moves from row 0 to row 1.
    HDC screen = GetDC(HWND());
    SetPixel(screen, o.x + 150, o.y + 2 * 16 + 8, RGB(255, 0, 0));
    SetPixel(screen, o.x + 150, o.y + 4 * 16 + 8, RGB(255, 0, 0));
    ReleaseDC(HWND(), screen);
    run("key DOWN");
    pump();
    EXPECT_EQ(pixel(o.x + 150, o.y + 2 * 16 + 8), 0xFF0000u);
    EXPECT_EQ(pixel(o.x + 150, o.y + 4 * 16 + 8), 0xFF0000u);
    EXPECT_EQ(pixel(o.x + 150, o.y + 0 * 16 + 8), sys(COLOR_WINDOW));
    EXPECT_EQ(pixel(o.x + 150, o.y + 1 * 16 + 8), sys(COLOR_HIGHLIGHT));
    // The focus rectangle follows the caret: every other pixel of the row's top edge inverted.
    int dotted = 0, plain = 0;
    for (int x = o.x; x < o.x + 198; ++x) {
        dotted += pixel(x, o.y + 16) != sys(COLOR_HIGHLIGHT);
        plain += pixel(x, o.y) != sys(COLOR_WINDOW);
    }
    EXPECT_NEAR(dotted, 99, 1);
    EXPECT_EQ(plain, 0);

    // The parent's colours; a disabled list draws its text gray.
    std::vector<LPARAM> asked;
    answers()[parent.value] = [&](HWND, UINT m, WPARAM, LPARAM p) -> std::optional<LRESULT> {
        if (m == WM_CTLCOLOR) asked.push_back(p);
        return std::nullopt;
    };
    EnableWindow(l, FALSE);
    pump();
    ASSERT_FALSE(asked.empty());
    EXPECT_EQ(asked.back(), MAKELONG(l.value, CTLCOLOR_LISTBOX));
    int gray = 0, black = 0;
    for (int y = o.y + 32; y < o.y + 48; ++y)
        for (int x = o.x; x < o.x + 100; ++x) {
            gray += pixel(x, y) == sys(COLOR_GRAYTEXT);
            black += pixel(x, y) == sys(COLOR_WINDOWTEXT);
        }
    EXPECT_GT(gray, 0);
    EXPECT_EQ(black, 0);
}

TEST_F(ListBox, RedrawOffDefersPaintingAndTheScrollBar) {
    HWND l = control("LISTBOX", WS_BORDER | WS_VSCROLL, kId, 10, 10, 200, 4 * 16 + 2);
    lb(l, WM_SETREDRAW, FALSE);
    fill(l, 10);
    EXPECT_FALSE(GetWindowLong(l, GWL_STYLE) & WS_VSCROLL);
    lb(l, WM_SETREDRAW, TRUE);
    EXPECT_TRUE(GetWindowLong(l, GWL_STYLE) & WS_VSCROLL);
}

// A parent that destroys the list while it reports a selection change.
TEST_F(ListBox, DestroyedByItsParentDuringANotification) {
    HWND l = control("LISTBOX", LBS_NOTIFY | WS_BORDER, kId, 10, 10, 200, 100);
    fill(l, 3);
    answers()[parent.value] = [&](HWND, UINT m, WPARAM, LPARAM p) -> std::optional<LRESULT> {
        if (m == WM_COMMAND && HIWORD(p) == LBN_SELCHANGE) DestroyWindow(HWND(LOWORD(p)));
        return std::nullopt;
    };
    SetFocus(l);
    run("key DOWN");
    EXPECT_FALSE(IsWindow(l));
    HWND m = control("LISTBOX", LBS_NOTIFY | WS_BORDER, kId + 1, 10, 10, 200, 100);
    fill(m, 3);
    run("dblclick " + rowAt(m, 1));
    EXPECT_FALSE(IsWindow(m));
}

TEST_F(ListBox, TheWindowDumpShowsItemsAndSelection) {
    HWND l = control("LISTBOX", WS_BORDER | LBS_MULTIPLESEL, kId, 10, 10, 200, 100);
    for (const char* s : {"one", "t\"wo"}) add(l, s);
    lb(l, LB_SETSEL, TRUE, 1);
    HWND e = control("EDIT", WS_BORDER | ES_AUTOHSCROLL, 101, 10, 200, 200, 24, "text");
    SendMessage(e, EM_SETSEL, 0, MAKELPARAM(1, 3));
    std::ostringstream out;
    dumpWindows(out);
    std::string dump = out.str();
    EXPECT_NE(dump.find("class=\"LISTBOX\" id=301"), std::string::npos) << dump;
    EXPECT_NE(
        dump.find(
            "count=2 selcount=1 caret=0 top=0\n      item=0 sel=0 text=\"one\"\n      item=1 sel=1 text=\"t\\\"wo\"\n"),
        std::string::npos)
        << dump;
    EXPECT_NE(dump.find("text=\"text\""), std::string::npos);
    EXPECT_NE(dump.find("sel=1,3 modified=0\n"), std::string::npos) << dump;
}

}  // namespace
}  // namespace usertest
