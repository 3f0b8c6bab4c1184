// Painting: clipping to the visible region, update regions, erasing, uncovering, ScrollWindow,
// children, and the non-client area's geometry and colours.
#include "user_test_support.h"

namespace usertest {
namespace {

// Checks painting by the pixels that end up on the screen and by the messages that arrived. A test
// gives its windows a painter through `answers()`, keyed by window handle, changes something and
// calls pump(), which delivers the pending WM_PAINTs; until then an area is only marked for
// update. The log is cleared before a step whose messages are counted, so that earlier painting
// does not add to the count. The last three tests turn to the frame and compare client sizes,
// colours and hit codes with the measures of its parts.
constexpr COLORREF kRed = RGB(255, 0, 0), kBlue = RGB(0, 0, 255);

// Both maps are keyed by window handle and keep just the latest WM_PAINT of a window whose painter
// came from paintWith().
class Paint : public UserTest {
protected:
    std::map<WORD, RECT> lastPaint;
    std::map<WORD, BOOL> lastErase;

    // The window fills its whole client area with `color()` on every WM_PAINT.
    void paintWith(HWND h, std::function<COLORREF()> color) {
        answers()[h.value] = [this, color](HWND w, UINT m, WPARAM, LPARAM) -> std::optional<LRESULT> {
            if (m != WM_PAINT) return std::nullopt;
            PAINTSTRUCT ps;
            // BeginPaint also clears the update area; without it the window would keep getting
            // WM_PAINT.
            HDC dc = BeginPaint(w, &ps);
            lastPaint[w.value] = ps.rcPaint;
            lastErase[w.value] = ps.fErase;
            RECT r;
            GetClientRect(w, &r);
            // `color` is called once for each paint, so a callback with a counter can count
            // paints. The fill covers the whole client area on purpose: only the clipping of the
            // DC limits what changes, and that is what the tests look at.
            HBRUSH b = CreateSolidBrush(color());
            FillRect(dc, &r, b);
            DeleteObject(b);
            EndPaint(w, &ps);
            return 0;
        };
    }
    void paintWith(HWND h, COLORREF c) {
        paintWith(h, [c] { return c; });
    }
    HWND popup(const char* title, int x, int y, int w, int h) {
        return topLevel(title, x, y, w, h, WS_POPUP | WS_VISIBLE);
    }
};

TEST_F(Paint, ACoveredWindowNeverPaintsOverTheWindowAboveIt) {
    HWND below = popup("below", 0, 0, 300, 300);
    HWND above = popup("above", 100, 100, 300, 300);
    paintWith(below, kRed);
    paintWith(above, kBlue);
    pump();
    ASSERT_EQ(pixel(150, 150), rgb(kBlue));
    InvalidateRect(below, nullptr, TRUE);
    pump();
    EXPECT_EQ(pixel(50, 50), rgb(kRed));
    EXPECT_EQ(pixel(150, 150), rgb(kBlue));
    // (299, 299) is the last pixel of the lower window and lies under the upper one, which spans
    // 100 to 400.
    EXPECT_EQ(pixel(299, 299), rgb(kBlue));
    // Drawing outside WM_PAINT is clipped the same way.
    HDC dc = GetDC(below);
    RECT all{0, 0, 300, 300};
    FillRect(dc, &all, HBRUSH(GetStockObject(BLACK_BRUSH)));
    ReleaseDC(below, dc);
    EXPECT_EQ(pixel(50, 50), 0u);
    EXPECT_EQ(pixel(150, 150), rgb(kBlue));
    // A window that is fully covered has nothing to paint.
    SetWindowPos(below, HWND(), 120, 120, 100, 100, SWP_NOZORDER | SWP_NOACTIVATE);
    pump();
    messageLog().clear();
    InvalidateRect(below, nullptr, TRUE);
    RECT r;
    EXPECT_FALSE(GetUpdateRect(below, &r, FALSE));
    pump();
    EXPECT_EQ(countOf(below, WM_PAINT), 0);
}

TEST_F(Paint, UpdateAreasMergeIntoOnePaintClippedToThem) {
    HWND h = popup("w", 0, 0, 200, 200);
    int paints = 0;
    // The first paint is red and later ones are blue, so the colour of a pixel tells whether it
    // was painted again.
    paintWith(h, [&paints] { return ++paints == 1 ? kRed : kBlue; });
    pump();
    ASSERT_EQ(paints, 1);
    RECT a{10, 10, 20, 20}, b{50, 50, 60, 60};
    InvalidateRect(h, &a, FALSE);
    InvalidateRect(h, &b, FALSE);
    RECT u;
    ASSERT_TRUE(GetUpdateRect(h, &u, FALSE));
    // GetUpdateRect gives the bounding box of the two squares, not the region itself; the pixel at
    // (30, 30) below is inside the box but in neither square.
    EXPECT_EQ(u, (RECT{10, 10, 60, 60}));
    messageLog().clear();
    pump();
    EXPECT_EQ(countOf(h, WM_PAINT), 1);
    EXPECT_EQ(lastPaint[h.value], (RECT{10, 10, 60, 60}));
    EXPECT_EQ(pixel(15, 15), rgb(kBlue));
    EXPECT_EQ(pixel(55, 55), rgb(kBlue));
    EXPECT_EQ(pixel(30, 30), rgb(kRed));  // between the two areas: not painted again

    RECT all{0, 0, 100, 100}, top{0, 0, 100, 50};
    InvalidateRect(h, &all, FALSE);
    ValidateRect(h, &top);
    ASSERT_TRUE(GetUpdateRect(h, &u, FALSE));
    // Validating rows 0 to 50 leaves rows 50 to 100 of the invalid square.
    EXPECT_EQ(u, (RECT{0, 50, 100, 100}));
    ValidateRect(h, nullptr);
    EXPECT_FALSE(GetUpdateRect(h, &u, FALSE));
}

TEST_F(Paint, EraseOnlyWhenAskedAndReportWhatWasNotErased) {
    HWND h = popup("w", 0, 0, 100, 100);
    paintWith(h, kRed);
    pump();
    messageLog().clear();
    InvalidateRect(h, nullptr, FALSE);
    pump();
    EXPECT_EQ(countOf(h, WM_ERASEBKGND), 0);
    InvalidateRect(h, nullptr, TRUE);
    pump();
    EXPECT_EQ(countOf(h, WM_ERASEBKGND), 1);
    EXPECT_FALSE(lastErase[h.value]);  // DefWindowProc erased with the class brush

    HWND bare = popup("bare", 200, 0, 100, 100);
    paintWith(bare, kBlue);
    // A copy is needed, since the next statement replaces this very map entry with a handler that
    // calls the copy.
    auto painter = answers()[bare.value];
    answers()[bare.value] = [painter](HWND w, UINT m, WPARAM wp, LPARAM lp) -> std::optional<LRESULT> {
        if (m == WM_ERASEBKGND) return 0;  // "not erased"
        return painter(w, m, wp, lp);
    };
    InvalidateRect(bare, nullptr, TRUE);
    pump();
    // The reply 0 to WM_ERASEBKGND comes back as fErase TRUE, which tells the painter that the
    // background is still to be erased.
    EXPECT_TRUE(lastErase[bare.value]);
}

TEST_F(Paint, HidingAWindowRepaintsOnlyWhatItUncovered) {
    HWND below = popup("below", 0, 0, 200, 200);
    HWND above = popup("above", 150, 100, 200, 200);
    paintWith(below, kRed);
    paintWith(above, kBlue);
    pump();
    messageLog().clear();
    ShowWindow(above, SW_HIDE);
    pump();
    EXPECT_EQ(countOf(below, WM_PAINT), 1);
    // The upper window spanned (150, 100) to (350, 300), so this is its overlap with the lower
    // one.
    EXPECT_EQ(lastPaint[below.value], (RECT{150, 100, 200, 200}));
    EXPECT_EQ(pixel(175, 150), rgb(kRed));
    EXPECT_EQ(pixel(300, 250), sys(COLOR_BACKGROUND));  // the desktop behind the rest

    messageLog().clear();
    InvalidateRect(above, nullptr, TRUE);  // hidden: nothing to do
    pump();
    EXPECT_EQ(countOf(above, WM_PAINT), 0);
}

TEST_F(Paint, ScrollWindowMovesVisiblePixelsAndInvalidatesTheRest) {
    HWND h = popup("list", 0, 0, 200, 200);
    int offset = 0;
    // Bands of 10 pixels in colours that follow the scroll offset.
    auto band = [&offset](int y) { return RGB(static_cast<BYTE>(((y + offset) / 10) * 12), 0, 0); };
    answers()[h.value] = [&](HWND w, UINT m, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (m != WM_PAINT) return std::nullopt;
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(w, &ps);
        for (int y = 0; y < 200; y += 10) {
            RECT r{0, y, 200, y + 10};
            HBRUSH b = CreateSolidBrush(band(y));
            FillRect(dc, &r, b);
            DeleteObject(b);
        }
        EndPaint(w, &ps);
        return 0;
    };
    pump();
    RECT pending{0, 100, 200, 110};
    InvalidateRect(h, &pending, FALSE);
    // Changed before the scroll, so that band() already describes the moved content: row 0 must
    // show what was at row 20, (0 + 20) / 10 * 12 = 24.
    offset = 20;
    ScrollWindow(h, 0, -20, nullptr, nullptr);
    EXPECT_EQ(pixel(50, 0), rgb(band(0)));  // moved up, not painted yet
    EXPECT_EQ(pixel(50, 150), rgb(band(150)));
    RECT u;
    ASSERT_TRUE(GetUpdateRect(h, &u, FALSE));
    // The pending rows 100 to 110 become 80 to 90 and the uncovered strip is 180 to 200; their
    // bounding box runs from 80 to 200.
    EXPECT_EQ(u, (RECT{0, 80, 200, 200}));  // the pending band moved up with the content, plus the uncovered strip
    pump();
    for (int y = 0; y < 200; y += 5) EXPECT_EQ(pixel(50, y), rgb(band(y))) << y;

    // A window over the bottom part: what scrolls out from under it cannot be copied.
    HWND cover = popup("cover", 0, 150, 200, 100);
    paintWith(cover, kBlue);
    pump();
    offset = 40;
    ScrollWindow(h, 0, -20, nullptr, nullptr);
    ASSERT_TRUE(GetUpdateRect(h, &u, FALSE));
    // Rows 130 to 150 would have to come from rows 150 to 170, which the cover hides. The strip at
    // the bottom is under the cover too and so does not count.
    EXPECT_EQ(u, (RECT{0, 130, 200, 150}));
    pump();
    for (int y = 0; y < 150; y += 5) EXPECT_EQ(pixel(50, y), rgb(band(y))) << y;
    EXPECT_EQ(pixel(50, 160), rgb(kBlue));
}

TEST_F(Paint, ChildrenRepaintOverTheirParentUnlessItClipsThem) {
    HWND open = popup("open", 0, 0, 200, 200);
    HWND kid = child(open, 1, 50, 50, 50, 50);
    paintWith(open, kRed);
    paintWith(kid, kBlue);
    pump();
    messageLog().clear();
    InvalidateRect(open, nullptr, FALSE);
    pump();
    // The parent's fill runs over the child's area, so the child has to paint again, and after the
    // parent, to be blue in the end.
    EXPECT_EQ(countOf(kid, WM_PAINT), 1);
    EXPECT_EQ(pixel(75, 75), rgb(kBlue));

    HWND clips = topLevel("clips", 300, 0, 200, 200, WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN);
    HWND kid2 = child(clips, 1, 50, 50, 50, 50);
    paintWith(clips, kRed);
    paintWith(kid2, kBlue);
    pump();
    messageLog().clear();
    InvalidateRect(clips, nullptr, FALSE);
    pump();
    EXPECT_EQ(countOf(clips, WM_PAINT), 1);
    EXPECT_EQ(countOf(kid2, WM_PAINT), 0);
    // Blue without any WM_PAINT to the child: the parent's fill left its area, 350 to 400 across
    // the screen, untouched.
    EXPECT_EQ(pixel(375, 75), rgb(kBlue));
    EXPECT_EQ(pixel(310, 10), rgb(kRed));
}

TEST_F(Paint, FrameGeometryAndColoursFollowActivation) {
    HWND a = topLevel("Alpha", 20, 20, 300, 200);
    HWND b = topLevel("Beta", 340, 20, 280, 200);
    pump();
    RECT c;
    GetClientRect(a, &c);
    // The frame takes 5 pixels at the left, right and bottom, and 24 at the top together with the
    // caption, which leaves 290 by 171.
    EXPECT_EQ(c, (RECT{0, 0, 300 - 10, 200 - 24 - 5}));
    POINT o{0, 0};
    ClientToScreen(a, &o);
    EXPECT_EQ(o, (POINT{20 + 5, 20 + 24}));
    // The window created last is the active one, so the captions are first checked with Beta
    // active.
    ASSERT_EQ(GetActiveWindow(), b);
    // Middle of the caption left of the title, and the sizing frame.
    EXPECT_EQ(pixel(340 + 40, 20 + 14), sys(COLOR_ACTIVECAPTION));
    EXPECT_EQ(pixel(20 + 40, 20 + 14), sys(COLOR_INACTIVECAPTION));
    EXPECT_EQ(pixel(20 + 100, 20 + 2), sys(COLOR_INACTIVEBORDER));
    EXPECT_EQ(pixel(20 + 100, 20), sys(COLOR_WINDOWFRAME));
    SetActiveWindow(a);
    pump();
    EXPECT_EQ(pixel(20 + 40, 20 + 14), sys(COLOR_ACTIVECAPTION));
    EXPECT_EQ(pixel(340 + 40, 20 + 14), sys(COLOR_INACTIVECAPTION));
    // The title is drawn in the caption text colour somewhere across the caption's middle.
    int textPixels = 0;
    for (int x = 20 + 30; x < 20 + 270; ++x)
        for (int y = 20 + 6; y < 20 + 22; ++y) textPixels += pixel(x, y) == sys(COLOR_CAPTIONTEXT);
    // A lower bound is enough to show that a title is there, without fixing the shapes of its
    // letters.
    EXPECT_GT(textPixels, 20);
}

TEST_F(Paint, MenuBarAndScrollBarsTakeTheirPlaceInTheFrame) {
    HWND m = CreateWindow("Rec", "m", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 300, 200, HWND(), HMENU(77), HINSTANCE(),
                          nullptr);
    RECT c;
    GetClientRect(m, &c);
    // The menu bar takes 19 pixels below the caption, which leaves a client height of 152.
    EXPECT_EQ(c.bottom, 200 - 24 - 19 - 5);
    HWND s = topLevel("s", 0, 0, 300, 200, WS_OVERLAPPEDWINDOW | WS_VISIBLE | WS_VSCROLL | WS_HSCROLL);
    GetClientRect(s, &c);
    // Each scroll bar takes 16 pixels from the client area, which leaves 274 by 155.
    EXPECT_EQ(c, (RECT{0, 0, 300 - 10 - 16, 200 - 24 - 5 - 16}));
}

struct HitCase {
    int x, y;
    LRESULT expected;
};

TEST_F(Paint, HitTestCodesOfTheFrame) {
    HWND w = topLevel("hit", 100, 100, 300, 200, WS_OVERLAPPEDWINDOW | WS_VISIBLE | WS_VSCROLL | WS_HSCROLL);
    // The points are screen coordinates. The window spans (100, 100) to (400, 300) and its client
    // area (105, 124) to (379, 279), so x = 390 falls on the vertical bar, y = 290 on the
    // horizontal one, and both together on the size box between them.
    const HitCase cases[] = {
        {101, 101, HTTOPLEFT},     {250, 101, HTTOP},        {101, 200, HTLEFT},      {398, 200, HTRIGHT},
        {399, 299, HTBOTTOMRIGHT}, {101, 298, HTBOTTOMLEFT}, {250, 298, HTBOTTOM},    {110, 110, HTSYSMENU},
        {250, 110, HTCAPTION},     {390, 110, HTMAXBUTTON},  {370, 110, HTMINBUTTON}, {250, 200, HTCLIENT},
        {390, 200, HTVSCROLL},     {250, 290, HTHSCROLL},    {390, 290, HTGROWBOX},   {50, 50, HTNOWHERE},
    };
    for (const HitCase& k : cases)
        EXPECT_EQ(SendMessage(w, WM_NCHITTEST, 0, MAKELPARAM(k.x, k.y)), k.expected) << k.x << "," << k.y;
    HWND menu = CreateWindow("Rec", "m", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 300, 200, HWND(), HMENU(77),
                             HINSTANCE(), nullptr);
    // The caption ends at y = 24 and the bar at 24 + 19 = 43, so y = 30 is on the bar.
    EXPECT_EQ(SendMessage(menu, WM_NCHITTEST, 0, MAKELPARAM(100, 30)), HTMENU);
    HWND bordered = child(menu, 1, 10, 10, 50, 50, WS_CHILD | WS_VISIBLE | WS_BORDER);
    // The child's position in its parent's client area is its outer corner, so this point is on
    // its border.
    POINT p{10, 10};
    ClientToScreen(menu, &p);
    EXPECT_EQ(SendMessage(bordered, WM_NCHITTEST, 0, MAKELPARAM(p.x, p.y)), HTBORDER);
    ShowWindow(menu, SW_MINIMIZE);
    RECT r;
    GetWindowRect(menu, &r);
    // A point inside the icon counts as caption. The place is read from the window because the
    // system chooses it.
    EXPECT_EQ(SendMessage(menu, WM_NCHITTEST, 0, MAKELPARAM(r.left + 5, r.top + 5)), HTCAPTION);
}

}  // namespace
}  // namespace usertest
