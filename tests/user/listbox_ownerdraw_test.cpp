// Owner-drawn list boxes: WM_MEASUREITEM, the WM_DRAWITEM sequence with its ODA_ and ODS_
// flags, the focus of an empty list, lists without strings, and owners that draw selection
// and focus by inverting (as the function-bar configuration does).
#include "editlist_test_support.h"

namespace usertest {
namespace {

// Tests a list box whose rows are drawn by its parent. The fixture plays that parent: it answers
// the measure and draw messages and keeps a copy of each structure it receives. A test changes the
// list by message, key or mouse, then compares the recorded draws as short strings, or the pixels
// on the screen with the state the list reports. The record grows until a test clears it, so a
// test clears it just before the step it wants to observe.
constexpr int kId = 301;
// Differs from the 16 pixels the list proposes, so a list that ignored the owner's answer would be
// noticed.
constexpr int kRow = 20;

LRESULT lb(HWND l, UINT m, WPARAM w = 0, LPARAM p = 0) { return SendMessage(l, m, w, p); }

// The action is compared as a whole value, so two actions combined in one message would show as
// "?" and fail the comparison.
std::string actionName(UINT a) {
    switch (a) {
    case ODA_DRAWENTIRE: return "ENTIRE";
    case ODA_SELECT: return "SELECT";
    case ODA_FOCUS: return "FOCUS";
    default: return "?";
    }
}

// The letters come in the fixed order S, F, D whatever else is set: a selected row of a disabled
// list gives "SD". Other state bits are left out.
std::string stateName(UINT s) {
    std::string out;
    if (s & ODS_SELECTED) out += "S";
    if (s & ODS_FOCUS) out += "F";
    if (s & ODS_DISABLED) out += "D";
    return out.empty() ? "-" : out;
}

// "item action state", item -1 for the focus of an empty list.
std::string describe(const DRAWITEMSTRUCT& d) {
    // itemID is unsigned; without the cast the item of an empty list would print as 4294967295
    // instead of -1.
    return std::to_string(static_cast<int>(d.itemID)) + " " + actionName(d.itemAction) + " " + stateName(d.itemState);
}

// Record leaves the rows unpainted and suits tests that read the draw list; Invert also paints,
// for tests that read pixels.
enum class Painter { Record, Invert };

class OwnerDrawTest : public ControlTest {
protected:
    std::vector<MEASUREITEMSTRUCT> measured;
    std::vector<DRAWITEMSTRUCT> drawn;
    Painter painter = Painter::Record;

    void SetUp() override {
        ControlTest::SetUp();
        // Must be in place before a test creates its list, because WM_MEASUREITEM arrives during
        // creation.
        answers()[parent.value] = [this](HWND, UINT m, WPARAM, LPARAM l) -> std::optional<LRESULT> {
            if (m == WM_MEASUREITEM) {
                auto* mis = reinterpret_cast<MEASUREITEMSTRUCT*>(l);
                // Copied before the height is overwritten, so the record keeps the value the list
                // proposed.
                measured.push_back(*mis);
                mis->itemHeight = kRow;
                return TRUE;
            }
            if (m == WM_DRAWITEM) {
                auto* dis = reinterpret_cast<DRAWITEMSTRUCT*>(l);
                drawn.push_back(*dis);
                // The painter is looked up at each draw, so a test can choose it after SetUp,
                // before it creates the list.
                if (painter == Painter::Invert) invertingOwner(*dis);
                return TRUE;
            }
            return std::nullopt;
        };
    }

    // Draws the selection by inverting the row inside a one-pixel margin and the focus with
    // DrawFocusRect on the row's edge; a partial action inverts again.
    static void invertingOwner(const DRAWITEMSTRUCT& d) {
        RECT inner = d.rcItem;
        // Row {0, 0, 198, 20} shrinks to {1, 1, 197, 19}. Selection and focus then touch no common
        // pixel, and either can be switched without disturbing the other.
        InflateRect(&inner, -1, -1);
        if (d.itemID == static_cast<UINT>(-1)) {
            DrawFocusRect(d.hDC, &d.rcItem);
            return;
        }
        // A whole draw starts from a blank row, so the state flags decide what to add.
        if (d.itemAction == ODA_DRAWENTIRE) {
            if (d.itemState & ODS_SELECTED) InvertRect(d.hDC, &inner);
            if (d.itemState & ODS_FOCUS) DrawFocusRect(d.hDC, &d.rcItem);
        } else if (d.itemAction == ODA_SELECT) {
            // Inverts whatever the state says, as the action means that the selection has just
            // changed. Two such messages for one change would cancel out, and a missing one would
            // leave the old look. The focus flag is ignored here: "1 SELECT SF" is followed by its
            // own "1 FOCUS SF", and drawing the focus on both would erase it.
            InvertRect(d.hDC, &inner);
        } else if (d.itemAction == ODA_FOCUS) {
            DrawFocusRect(d.hDC, &d.rcItem);
        }
    }

    HWND ownerList(DWORD style, int rows) {
        // The border takes a pixel on each side: 5 rows give a height of 102 and a client area of
        // 198 by 100, exactly five rows.
        return control("LISTBOX", LBS_OWNERDRAWFIXED | WS_BORDER | style, kId, 10, 10, 200, rows * kRow + 2);
    }

    std::vector<std::string> draws() const {
        std::vector<std::string> out;
        for (const DRAWITEMSTRUCT& d : drawn) out.push_back(describe(d));
        return out;
    }

    // Every row on the screen shows what the list holds: inverted inside when selected, a
    // dotted edge on the caret's row while the list has the focus.
    void expectPicture(HWND l, const std::string& after) {
        pump();
        POINT o{0, 0};
        ClientToScreen(l, &o);
        RECT c;
        GetClientRect(l, &c);
        int n = static_cast<int>(lb(l, LB_GETCOUNT)), top = static_cast<int>(lb(l, LB_GETTOPINDEX));
        int caret = static_cast<int>(lb(l, LB_GETCARETINDEX));
        bool focused = GetFocus() == l;
        for (int r = 0; r < c.bottom / kRow; ++r) {
            int i = top + r, y = o.y + r * kRow;
            // LB_GETSEL can answer LB_ERR, which is negative, so the test is for more than zero.
            bool sel = i < n && lb(l, LB_GETSEL, static_cast<WPARAM>(i)) > 0;
            // An empty list has no caret row to show, so its focus is expected on the first row.
            bool focus = focused && (n == 0 ? r == 0 : i == caret);
            // The middle of the row lies clear of the focus edge. Expecting black for an inverted
            // row relies on a white window colour.
            uint32_t inside = pixel(o.x + c.right / 2, y + kRow / 2);
            EXPECT_EQ(inside, sel ? 0x000000u : sys(COLOR_WINDOW)) << after << ": row " << r;
            int dotted = 0;
            // Counts along the row's top edge, which the selection leaves alone. The focus
            // rectangle inverts every other pixel, so a width of 198 gives about 99, one more or
            // less depending on where the dots start.
            for (int x = o.x; x < o.x + c.right; ++x) dotted += pixel(x, y) != sys(COLOR_WINDOW);
            if (focus) EXPECT_NEAR(dotted, c.right / 2, 1) << after << ": row " << r;
            else EXPECT_EQ(dotted, 0) << after << ": row " << r;
        }
    }
};

TEST_F(OwnerDrawTest, MeasureOnceAtCreationThenDrawWithTheFlagsOfEachChange) {
    HWND l = ownerList(LBS_HASSTRINGS | LBS_NOTIFY, 5);
    ASSERT_EQ(measured.size(), 1u);
    EXPECT_EQ(measured[0].CtlType, ODT_LISTBOX);
    EXPECT_EQ(measured[0].CtlID, static_cast<UINT>(kId));
    EXPECT_EQ(measured[0].itemHeight, 16u);  // preset to the font's height
    EXPECT_EQ(lb(l, LB_GETITEMHEIGHT), kRow);
    for (const char* s : {"00one", "01two", "02three"}) lb(l, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(s));
    pump();
    ASSERT_EQ(draws(), (std::vector<std::string>{"0 ENTIRE -", "1 ENTIRE -", "2 ENTIRE -"}));
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(drawn[static_cast<size_t>(i)].rcItem, (RECT{0, i * kRow, 198, (i + 1) * kRow}));
        EXPECT_EQ(drawn[static_cast<size_t>(i)].hwndItem, l);
        EXPECT_EQ(drawn[static_cast<size_t>(i)].CtlID, static_cast<UINT>(kId));
    }

    // Each step starts from the state the one before it left, so their order matters. Focus and
    // selection changes are expected without a pump, while disabling the list needs one for its
    // repaint.
    struct Step {
        std::function<void()> act;
        std::vector<std::string> want;
    } steps[] = {
        {[&] { SetFocus(l); }, {"0 FOCUS F"}},
        {[&] { lb(l, LB_SETCURSEL, 1); }, {"0 FOCUS -", "1 SELECT SF", "1 FOCUS SF"}},
        {[&] { run("key DOWN"); }, {"1 FOCUS -", "1 SELECT -", "2 SELECT SF", "2 FOCUS SF"}},
        {[&] { run("key DOWN"); }, {}},  // the last item: nothing changes, nothing is drawn
        {[&] { SetFocus(parent); }, {"2 FOCUS S"}},
        {[&] {
             EnableWindow(l, FALSE);
             pump();
         },
         {"0 ENTIRE D", "1 ENTIRE D", "2 ENTIRE SD"}},
    };
    for (Step& s : steps) {
        drawn.clear();
        s.act();
        EXPECT_EQ(draws(), s.want);
    }
}

TEST_F(OwnerDrawTest, AnEmptyListDrawsItsFocusAsItemMinusOne) {
    HWND l = ownerList(LBS_HASSTRINGS, 4);
    // Lets the first painting finish, so that the record cleared next holds nothing but the effect
    // of the focus.
    pump();
    drawn.clear();
    SetFocus(l);
    ASSERT_EQ(draws(), std::vector<std::string>{"-1 FOCUS F"});
    EXPECT_EQ(drawn[0].rcItem, (RECT{0, 0, 198, kRow}));
    drawn.clear();
    InvalidateRect(l, nullptr, TRUE);
    pump();
    EXPECT_EQ(draws(), std::vector<std::string>{"-1 FOCUS F"});  // a repaint draws it again
    drawn.clear();
    SetFocus(parent);
    EXPECT_EQ(draws(), std::vector<std::string>{"-1 FOCUS -"});
    SetFocus(l);
    drawn.clear();
    // The first item takes over the focus: one whole draw with F replaces item -1, and no separate
    // draw removes the old rectangle. The item has the caret but is not selected.
    lb(l, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>("00first"));
    pump();
    EXPECT_EQ(draws(), std::vector<std::string>{"0 ENTIRE F"});
}

TEST_F(OwnerDrawTest, WithoutStringsTheItemIsItsData) {
    // LBS_HASSTRINGS is missing, so the lParam of LB_ADDSTRING is kept as the item's value and not
    // read as a text pointer.
    HWND l = ownerList(LBS_SORT, 4);
    EXPECT_EQ(lb(l, LB_ADDSTRING, 0, 222), 0);
    EXPECT_EQ(lb(l, LB_ADDSTRING, 0, 111), 1);  // nothing to sort by: appended
    pump();
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(drawn[0].itemData, 222);
    EXPECT_EQ(drawn[1].itemData, 111);
    DWORD value = 0;
    // The text of such an item is its 4-byte value, without a terminating NUL, so a DWORD is room
    // enough.
    EXPECT_EQ(lb(l, LB_GETTEXT, 1, reinterpret_cast<LPARAM>(&value)), 4);
    EXPECT_EQ(value, 111u);
    EXPECT_EQ(lb(l, LB_GETTEXTLEN, 0), 4);
    // The search compares values: 111 is found at index 1, and 333 is not in the list.
    EXPECT_EQ(lb(l, LB_FINDSTRING, static_cast<WPARAM>(-1), 111), 1);
    EXPECT_EQ(lb(l, LB_FINDSTRING, static_cast<WPARAM>(-1), 333), LB_ERR);
    EXPECT_EQ(lb(l, LB_GETITEMDATA, 0), 222);
    std::ostringstream out;
    dumpWindows(out);
    EXPECT_NE(out.str().find("item=1 sel=0 data=111"), std::string::npos) << out.str();
}

TEST_F(OwnerDrawTest, OneSelectionChangeDrawsOnlyTheRowsConcerned) {
    HWND l = ownerList(LBS_HASSTRINGS | LBS_NOTIFY | WS_VSCROLL, 5);
    for (int i = 0; i < 10; ++i) lb(l, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(("0" + std::to_string(i)).c_str()));
    SetFocus(l);
    lb(l, LB_SETCURSEL, 3);
    pump();
    drawn.clear();
    run("key DOWN");
    EXPECT_EQ(draws(), (std::vector<std::string>{"3 FOCUS -", "3 SELECT -", "4 SELECT SF", "4 FOCUS SF"}));
    // Moving past the last row shown: the old row changes, the list scrolls by one row, and
    // only the row that came into view is drawn whole.
    drawn.clear();
    run("key DOWN");
    EXPECT_EQ(draws(), (std::vector<std::string>{"4 FOCUS -", "4 SELECT -", "5 ENTIRE SF"}));
    // Five rows fit, so showing item 5 at the bottom puts item 1 at the top.
    EXPECT_EQ(lb(l, LB_GETTOPINDEX), 1);
    // A repaint of one row's area draws that row alone.
    drawn.clear();
    RECT row;
    // The rectangle follows the scrolling: with item 1 on top, item 3 begins at (3 - 1) * 20 = 40.
    lb(l, LB_GETITEMRECT, 3, reinterpret_cast<LPARAM>(&row));
    InvalidateRect(l, &row, TRUE);
    pump();
    EXPECT_EQ(draws(), std::vector<std::string>{"3 ENTIRE -"});
}

TEST_F(OwnerDrawTest, AnInvertingOwnerAlwaysShowsTheTrueState) {
    // Set before the list exists, so that its very first draw is painted too.
    painter = Painter::Invert;
    HWND l = ownerList(LBS_HASSTRINGS | LBS_NOTIFY | WS_VSCROLL, 5);
    expectPicture(l, "created");
    SetFocus(l);
    expectPicture(l, "empty with focus");
    for (int i = 0; i < 12; ++i) lb(l, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(("item" + std::to_string(i)).c_str()));
    expectPicture(l, "filled");
    RECT w;
    GetWindowRect(l, &w);
    // Five pixels in from the corners lie on the arrows of the scroll bar, which is there because
    // 12 items exceed 5 rows.
    std::string downArrow = "click " + at(w.right - 5, w.bottom - 5), upArrow = "click " + at(w.right - 5, w.top + 5);
    std::vector<std::string> steps = {
        "key DOWN",
        "key DOWN",
        "key NEXT",
        "key DOWN",
        "key END",
        "key PRIOR",
        "key UP",
        "key HOME",
        upArrow,
        downArrow,
        "wait 1000\n" + downArrow,
        "key DOWN",
        "wait 1000\n" + downArrow,
        "key UP",
        "wait 1000\nclick " + at(w.left + 50, w.top + 2 * kRow + 10),
        "wait 1000\ndrag " + at(w.left + 50, w.top + 10) + " " + at(w.left + 50, w.bottom + 30),
        "type i",
    };
    // The picture is checked after every step because one inversion too many stays on the screen
    // until the row is drawn whole again; the first failure names the step that caused it.
    for (const std::string& s : steps) {
        run(s);
        expectPicture(l, s);
    }
    lb(l, LB_SETCURSEL, 0);  // off screen: drawn when it scrolls in
    expectPicture(l, "LB_SETCURSEL 0");
    SetFocus(parent);
    expectPicture(l, "focus gone");
    SetFocus(l);
    // Item 0 is the selected one, so deleting it leaves no selection and no row should stay
    // inverted.
    lb(l, LB_DELETESTRING, 0);
    lb(l, LB_INSERTSTRING, 2, reinterpret_cast<LPARAM>("new"));
    expectPicture(l, "delete and insert");
    lb(l, LB_RESETCONTENT);
    expectPicture(l, "reset");

    // The same for a multiple-selection list, whose Space toggles one row at a time.
    HWND m = control("LISTBOX", LBS_OWNERDRAWFIXED | LBS_HASSTRINGS | LBS_MULTIPLESEL | WS_BORDER | WS_VSCROLL, kId + 1,
                     300, 10, 200, 5 * kRow + 2);
    for (int i = 0; i < 8; ++i) lb(m, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(("m" + std::to_string(i)).c_str()));
    SetFocus(m);
    for (const char* s :
         {"key SPACE", "key DOWN", "key DOWN", "key SPACE", "key END", "key SPACE", "key HOME", "key SPACE"}) {
        run(s);
        expectPicture(m, s);
    }
    // An lParam of -1 means every item. Item 2 is in view and already selected by the steps above,
    // so inverting it again would show it as unselected.
    lb(m, LB_SETSEL, TRUE, static_cast<LPARAM>(-1));
    expectPicture(m, "all selected");
}

}  // namespace
}  // namespace usertest
