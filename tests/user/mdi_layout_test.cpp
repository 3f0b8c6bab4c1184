// Arranging MDI children: tile and cascade geometry, icons with their owned title windows in
// the bottom rows, and the client's scroll bars.
#include "mdi_test_support.h"

namespace mditest {
namespace {

using MdiLayout = MdiTest;

class MdiSized : public MdiTest {
protected:
    // A client of exactly 600 x 300 pixels for round numbers.
    void makeSizedMdi() {
        makeMdi();
        MoveWindow(frame, 0, 0, 620, 400, TRUE);
        MoveWindow(client, 0, 0, 600, 300, TRUE);
        pump();
        RECT r;
        GetClientRect(client, &r);
        ASSERT_EQ(r, (RECT{0, 0, 600, 300}));
    }
    std::vector<HWND> makeChildren(int n) {
        std::vector<HWND> out;
        for (int i = 0; i < n; ++i) out.push_back(newChild(std::string(1, static_cast<char>('A' + i)).c_str()));
        return out;
    }
};

TEST_F(MdiSized, TilingPutsTheActiveChildTopLeftInRowsOrColumns) {
    struct Case {
        int n;
        WPARAM how;
        std::vector<RECT> rects;  // in z-order from the top: the active child first
        const char* name;
    } cases[] = {
        {2, MDITILE_VERTICAL, {{0, 0, 300, 300}, {300, 0, 600, 300}}, "two side by side"},
        {3, MDITILE_VERTICAL, {{0, 0, 200, 300}, {200, 0, 400, 300}, {400, 0, 600, 300}}, "three in one row"},
        {4,
         MDITILE_VERTICAL,
         {{0, 0, 300, 150}, {300, 0, 600, 150}, {0, 150, 300, 300}, {300, 150, 600, 300}},
         "two rows of two"},
        {5,
         MDITILE_VERTICAL,
         {{0, 0, 300, 150}, {300, 0, 600, 150}, {0, 150, 200, 300}, {200, 150, 400, 300}, {400, 150, 600, 300}},
         "the odd one in the last row"},
        {2, MDITILE_HORIZONTAL, {{0, 0, 600, 150}, {0, 150, 600, 300}}, "one above the other"},
        {5,
         MDITILE_HORIZONTAL,
         {{0, 0, 300, 150}, {0, 150, 300, 300}, {300, 0, 600, 100}, {300, 100, 600, 200}, {300, 200, 600, 300}},
         "the odd one in the last column"},
    };
    makeSizedMdi();
    for (const Case& c : cases) {
        std::vector<HWND> kids = makeChildren(c.n);
        SendMessage(client, WM_MDITILE, c.how, 0);
        pump();
        std::vector<HWND> order = unowned();
        ASSERT_EQ(order.size(), static_cast<size_t>(c.n)) << c.name;
        EXPECT_EQ(order.front(), active()) << c.name;
        for (size_t i = 0; i < order.size(); ++i) EXPECT_EQ(inClient(order[i]), c.rects[i]) << c.name << " #" << i;
        for (HWND h : kids) SendMessage(client, WM_MDIDESTROY, h.value, 0);
        pump();
    }
}

TEST_F(MdiSized, TilingSkipsDisabledChildrenWhenAskedAndLeavesIconsInTheirRow) {
    makeSizedMdi();
    std::vector<HWND> kids = makeChildren(3);
    EnableWindow(kids[0], FALSE);
    SendMessage(client, WM_MDITILE, MDITILE_VERTICAL | MDITILE_SKIPDISABLED, 0);
    pump();
    EXPECT_EQ(inClient(kids[2]), (RECT{0, 0, 300, 300}));
    EXPECT_EQ(inClient(kids[1]), (RECT{300, 0, 600, 300}));
    EnableWindow(kids[0], TRUE);
    // An icon keeps the bottom row; the tiled windows share the area above it.
    SendMessage(kids[0], WM_SYSCOMMAND, SC_MINIMIZE, 0);
    SendMessage(client, WM_MDITILE, MDITILE_VERTICAL, 0);
    pump();
    int top = 300 - GetSystemMetrics(SM_CYICONSPACING);
    EXPECT_EQ(inClient(kids[2]), (RECT{0, 0, 300, top}));
    EXPECT_EQ(inClient(kids[1]), (RECT{300, 0, 600, top}));
    RECT icon = inClient(kids[0]);
    EXPECT_GE(icon.top, top);
    EXPECT_EQ(icon.right - icon.left, GetSystemMetrics(SM_CXICON));
}

TEST_F(MdiSized, CascadingStepsByACaptionAndEndsWithTheActiveChildInFront) {
    makeSizedMdi();
    std::vector<HWND> kids = makeChildren(3);  // C is active
    SendMessage(client, WM_MDICASCADE, 0, 0);
    pump();
    int step = GetSystemMetrics(SM_CYCAPTION) + GetSystemMetrics(SM_CYFRAME);
    RECT size{0, 0, 600 - 2 * step, 300 - 2 * step};
    for (int i = 0; i < 3; ++i) {
        RECT r = inClient(kids[static_cast<size_t>(i)]);
        EXPECT_EQ(r, (RECT{i * step, i * step, i * step + size.right, i * step + size.bottom})) << i;
    }
    EXPECT_EQ(unowned().front(), kids[2]);
    // A maximised child is restored first.
    SendMessage(client, WM_MDIMAXIMIZE, kids[2].value, 0);
    SendMessage(client, WM_MDICASCADE, 0, 0);
    pump();
    EXPECT_FALSE(IsZoomed(kids[2]));
    EXPECT_EQ(inClient(kids[2]).left, 2 * step);
}

TEST_F(MdiLayout, AMinimisedChildIsAnIconWithATitleWindowItOwns) {
    makeMdi();
    HWND a = newChild("Alpha"), b = newChild("Beta");
    SendMessage(a, WM_SYSCOMMAND, SC_MINIMIZE, 0);
    pump();
    ASSERT_TRUE(IsIconic(a));
    RECT cr, icon = inClient(a);
    GetClientRect(client, &cr);
    EXPECT_EQ(icon.right - icon.left, 32);
    EXPECT_GT(icon.top, cr.bottom - GetSystemMetrics(SM_CYICONSPACING));
    HWND title;
    for (HWND h = GetWindow(client, GW_CHILD); h; h = GetWindow(h, GW_HWNDNEXT))
        if (GetWindow(h, GW_OWNER) == a) title = h;
    ASSERT_TRUE(title);
    EXPECT_EQ(GetParent(title), client);
    RECT tr = inClient(title);
    EXPECT_GE(tr.top, icon.bottom);
    // Walking the client's children and skipping owned windows finds exactly the MDI children.
    std::vector<HWND> kids = unowned();
    std::sort(kids.begin(), kids.end());
    EXPECT_EQ(kids, (std::vector<HWND>{a, b}));
    // A minimised child stays active, its title highlighted; activating another dims it.
    EXPECT_EQ(active(), b);
    SendMessage(client, WM_MDIACTIVATE, a.value, 0);
    pump();
    EXPECT_EQ(active(), a);
    POINT corner{tr.left + 1, tr.top + 1};
    ClientToScreen(client, &corner);
    EXPECT_EQ(pixel(corner.x, corner.y), sys(COLOR_ACTIVECAPTION));
    SendMessage(client, WM_MDIACTIVATE, b.value, 0);
    pump();
    EXPECT_NE(pixel(corner.x, corner.y), sys(COLOR_ACTIVECAPTION));
    // Restoring takes the title window away.
    SendMessage(a, WM_SYSCOMMAND, SC_RESTORE, 0);
    pump();
    EXPECT_FALSE(IsWindow(title));
    EXPECT_EQ(active(), a);
}

TEST_F(MdiLayout, ArrangeIconsPutsIconsBackInTheBottomRow) {
    makeMdi();
    HWND a = newChild("A"), b = newChild("B");
    SendMessage(a, WM_SYSCOMMAND, SC_MINIMIZE, 0);
    SendMessage(b, WM_SYSCOMMAND, SC_MINIMIZE, 0);
    pump();
    RECT first = inClient(a);
    SetWindowPos(b, HWND(), 200, 20, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    SendMessage(client, WM_MDIICONARRANGE, 0, 0);
    pump();
    RECT second = inClient(b);
    EXPECT_EQ(second.top, first.top);
    EXPECT_EQ(second.left - first.left, GetSystemMetrics(SM_CXICONSPACING));
}

// Icons arranged before they were ever painted showed nothing: arranging moved their window
// rectangles but left their client areas far off the screen.
TEST_F(MdiLayout, ArrangedIconsPaintWhereTheyAre) {
    makeMdi();
    HWND a = newChild("A", 0, WS_MINIMIZE);
    SendMessage(client, WM_MDIICONARRANGE, 0, 0);
    RECT r;
    GetWindowRect(a, &r);
    POINT origin{0, 0};
    ClientToScreen(a, &origin);
    EXPECT_EQ(origin, (POINT{r.left, r.top}));
    // Something else is drawn over the icon's place; the icon paints itself there again.
    HDC dc = GetDC(HWND());
    FillRect(dc, &r, HBRUSH(COLOR_HIGHLIGHT + 1));
    ReleaseDC(HWND(), dc);
    InvalidateRect(a, nullptr, TRUE);
    pump();
    EXPECT_NE(pixel(r.left + 16, r.top + 16), sys(COLOR_HIGHLIGHT));
}

TEST_F(MdiLayout, ScrollBarsShowWhileAChildLiesOutsideTheClient) {
    makeMdi();
    HWND a = newChild("A", 0, 0, 10, 10, 150, 100);
    HWND b = newChild("B", 0, 0, 10, 150, 150, 100);
    pump();
    auto style = [&] { return static_cast<DWORD>(GetWindowLong(client, GWL_STYLE)); };
    EXPECT_EQ(style() & (WS_HSCROLL | WS_VSCROLL), 0u);  // hidden although the program asked for both
    RECT cr;
    GetClientRect(client, &cr);
    MoveWindow(a, cr.right - 50, 10, 150, 100, TRUE);  // 100 pixels beyond the right edge
    pump();
    EXPECT_TRUE(style() & WS_HSCROLL);
    EXPECT_FALSE(style() & WS_VSCROLL);
    int min = -1, max = -1;
    GetScrollRange(client, SB_HORZ, &min, &max);
    EXPECT_EQ(min, 0);
    EXPECT_EQ(max, 100);
    EXPECT_EQ(GetScrollPos(client, SB_HORZ), 0);
    // Scrolling to the end brings A in and moves B out to the left.
    SendMessage(client, WM_HSCROLL, SB_BOTTOM, 0);
    pump();
    EXPECT_EQ(inClient(a).right, cr.right);
    EXPECT_EQ(inClient(b).left, 10 - 100);
    GetScrollRange(client, SB_HORZ, &min, &max);
    EXPECT_EQ(min, -90);
    EXPECT_EQ(max, 0);
    // The thumb dragged back to -90 scrolls the other way.
    SendMessage(client, WM_HSCROLL, SB_THUMBPOSITION, MAKELONG(static_cast<WORD>(-90), 0));
    pump();
    EXPECT_EQ(inClient(b).left, 0);
    // All of them inside again: no bars.
    MoveWindow(a, 200, 10, 150, 100, TRUE);
    pump();
    EXPECT_EQ(style() & (WS_HSCROLL | WS_VSCROLL), 0u);
    // A maximised child never shows them.
    MoveWindow(b, 10, cr.bottom + 40, 150, 100, TRUE);
    pump();
    EXPECT_TRUE(style() & WS_VSCROLL);
    SendMessage(client, WM_MDIMAXIMIZE, a.value, 0);
    pump();
    EXPECT_EQ(style() & (WS_HSCROLL | WS_VSCROLL), 0u);
}

}  // namespace
}  // namespace mditest
