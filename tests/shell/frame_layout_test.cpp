// The frame layout: bars sharing a row or stacked, one bar, none, and the menu-information line.
#include "shell/frame_layout.h"
#include "shell_fixture.h"

namespace shelltest {
namespace {

// A bar that needs `width` pixels and one row of `rowHeight` when offered at least that, two
// rows otherwise; it records every size it was offered.
struct TestBar {
    int width;
    int rowHeight;
    std::vector<std::pair<int, int>> offers;
};
// Keyed by window handle and shared by the tests and the window procedure. The table outlives a
// single test, so makeBar overwrites whatever an earlier window left under the same handle.
std::map<WORD, TestBar>& bars() {
    static std::map<WORD, TestBar> table;
    return table;
}

// WM_USER offers a width in the low word of l and a height in the high word; the answer packs the
// needed width and height the same way. A bar of 300 by 20 offered 598 answers 300 by 20, offered
// 299 it answers 300 by 40. The frame and the client area share this window class but have no
// table entry, so their messages go to DefWindowProc.
LRESULT testBarProc(HWND h, UINT m, WPARAM w, LPARAM l) {
    if (m == WM_USER && bars().count(h.value)) {
        TestBar& bar = bars()[h.value];
        const int offered = LOWORD(l);
        bar.offers.emplace_back(offered, HIWORD(l));
        const int rows = offered >= bar.width ? 1 : 2;
        return MAKELRESULT(static_cast<WORD>(bar.width), static_cast<WORD>(rows * bar.rowHeight));
    }
    return DefWindowProc(h, m, w, l);
}

class FrameLayoutTest : public ShellTest {
protected:
    HWND frame;

    void SetUp() override {
        ShellTest::SetUp();
        WNDCLASS wc;
        wc.lpfnWndProc = testBarProc;
        wc.lpszClassName = "TestBar";
        RegisterClass(&wc);
        frame = CreateWindow("TestBar", "Frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 640, 480, HWND(), HMENU(),
                             HINSTANCE(), nullptr);
        app.frame = frame;
        app.mdiClient = childOf(frame);
        // The menu-information line is derived from this: 16 + 2 = 18 pixels.
        app.metrics.lineHeight = 16;
        app.options = OPTION_DRIVE_MENU | OPTION_FUNCTION_MENU;
    }

    // The 10 by 10 size is a placeholder that LayoutFrame replaces for the windows it places.
    static HWND childOf(HWND parent) {
        return CreateWindow("TestBar", "", WS_CHILD | WS_VISIBLE, 0, 0, 10, 10, parent, HMENU(), HINSTANCE(), nullptr);
    }
    HWND makeBar(int width, int rowHeight) {
        HWND bar = childOf(frame);
        // The entry can be made only once the handle exists, so messages sent during creation get
        // the default handling.
        bars()[bar.value] = TestBar{width, rowHeight, {}};
        return bar;
    }
    // x, y, width and height in the frame's client area.
    RECT placeOf(HWND window) const {
        RECT r;
        GetWindowRect(window, &r);
        // A null source window means screen coordinates; the count 2 converts both corners of the
        // rectangle.
        MapWindowPoints(HWND(), frame, reinterpret_cast<POINT*>(&r), 2);
        // From here right and bottom hold width and height: corners (-1, -1) and (359, 24) become
        // {-1, -1, 360, 25}.
        return RECT{r.left, r.top, r.right - r.left, r.bottom - r.top};
    }
};

TEST_F(FrameLayoutTest, BarsShareARowInProportionToTheirWidthsWhenTheyFit) {
    app.driveBar = makeBar(300, 20);
    app.functionBar = makeBar(200, 24);
    LayoutFrame(598, 400);
    // 300 + 200 <= 600: w1 = 300 * 600 / 500 = 360, w2 = 598 + 3 - 360 = 241.
    EXPECT_EQ(placeOf(app.driveBar), (RECT{-1, -1, 360, 25}));
    // The second bar starts where the first ends, -1 + 360 = 359. Both take the taller row plus
    // one pixel, 24 + 1 = 25, so the client area starts at 24 and keeps 400 - 24 = 376.
    EXPECT_EQ(placeOf(app.functionBar), (RECT{359, -1, 241, 25}));
    EXPECT_EQ(placeOf(app.mdiClient), (RECT{0, 24, 598, 376}));
    // Two questions per bar: first the whole client size, then its share of the row with height 0.
    EXPECT_EQ(bars()[app.driveBar.value].offers, (std::vector<std::pair<int, int>>{{598, 400}, {360, 0}}));
    EXPECT_EQ(bars()[app.functionBar.value].offers, (std::vector<std::pair<int, int>>{{598, 400}, {241, 0}}));
}

TEST_F(FrameLayoutTest, BarsAreStackedWhenTheyDoNotFitInOneRow) {
    app.driveBar = makeBar(300, 20);
    app.functionBar = makeBar(200, 24);
    // 500 > 497 + 2.
    LayoutFrame(497, 400);
    EXPECT_EQ(placeOf(app.driveBar), (RECT{-1, -1, 499, 21}));
    // The first bar ends at -1 + 21 = 20 and the second starts at 19, overlapping it by one pixel.
    // It ends at 19 + 25 = 44, where the client area begins.
    EXPECT_EQ(placeOf(app.functionBar), (RECT{-1, 19, 499, 25}));
    EXPECT_EQ(placeOf(app.mdiClient), (RECT{0, 44, 497, 356}));
    // A stacked bar is asked just once, since its first answer was already for the full width.
    EXPECT_EQ(bars()[app.driveBar.value].offers, (std::vector<std::pair<int, int>>{{497, 400}}));
}

TEST_F(FrameLayoutTest, OneBarOrNone) {
    struct Case {
        OptionBits options;
        bool functionBarOnly;
        RECT bar;
        RECT client;
    };
    const Case cases[] = {
        {OPTION_DRIVE_MENU, false, RECT{-1, -1, 502, 21}, RECT{0, 20, 500, 380}},
        {OPTION_FUNCTION_MENU, true, RECT{-1, -1, 502, 25}, RECT{0, 24, 500, 376}},
        {0, false, RECT{}, RECT{0, 0, 500, 400}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.options);
        // Drops the bars of the previous case, whose windows still exist under the frame.
        bars().clear();
        HWND drive = makeBar(300, 20), function = makeBar(200, 24);
        app.options = c.options;
        app.driveBar = c.options & OPTION_DRIVE_MENU ? drive : HWND();
        app.functionBar = c.options & OPTION_FUNCTION_MENU ? function : HWND();
        LayoutFrame(500, 400);
        // With options 0 the handle is null and the bar check is skipped; only the client area is
        // compared.
        if (HWND bar = c.functionBarOnly ? function : (c.options ? drive : HWND())) {
            EXPECT_EQ(placeOf(bar), c.bar);
        }
        EXPECT_EQ(placeOf(app.mdiClient), c.client);
    }
}

TEST_F(FrameLayoutTest, MenuInformationLeavesALineAtTheBottom) {
    app.driveBar = makeBar(300, 20);
    app.options = OPTION_DRIVE_MENU;
    LayoutFrame(500, 400);
    const RECT without = placeOf(app.mdiClient);
    app.options |= OPTION_MENU_INFORMATION;
    LayoutFrame(500, 400);
    const RECT with = placeOf(app.mdiClient);
    EXPECT_EQ(with.top, without.top);
    // bottom is a height here: 380 without the line, 362 with it.
    EXPECT_EQ(with.bottom, without.bottom - 18);
    EXPECT_EQ(without.top + without.bottom, 400);
}

TEST_F(FrameLayoutTest, BarsThatNeedNoWidthLeaveTheWholeRowToTheClient) {
    // Bars without buttons answer 0 wide and 0 high; the layout still holds.
    app.driveBar = makeBar(0, 0);
    app.functionBar = makeBar(0, 0);
    // Both widths are 0, so a share in proportion to them would have a sum of 0 as its divisor.
    LayoutFrame(500, 400);
    EXPECT_EQ(placeOf(app.mdiClient), (RECT{0, 0, 500, 400}));
}

}  // namespace
}  // namespace shelltest
