// Window scroll bars: range and position, the messages of clicks, held buttons and thumb drags,
// and where the thumb is drawn.
#include "user_test_support.h"

namespace usertest {
namespace {

class ScrollBar : public UserTest {
protected:
    HWND h{};
    // A 300 x 200 window at the origin with a vertical bar: the bar spans y 23-196 at x 279-296;
    // its arrows are 17 high, the thumb 17 high moves over 124 pixels from y 39.
    void SetUp() override {
        UserTest::SetUp();
        h = topLevel("Scroll", 0, 0, 300, 200, WS_OVERLAPPEDWINDOW | WS_VISIBLE | WS_VSCROLL);
        SetScrollRange(h, SB_VERT, 0, 100, TRUE);
        pump();
        messageLog().clear();
    }
    std::vector<std::pair<WPARAM, int>> scrolls() {
        std::vector<std::pair<WPARAM, int>> out;
        for (const Logged& l : messageLog())
            if (l.hwnd == h && l.message == WM_VSCROLL) {
                EXPECT_EQ(HIWORD(l.lParam), 0) << "a window bar has no control";
                out.emplace_back(l.wParam, static_cast<int16_t>(LOWORD(l.lParam)));
            }
        return out;
    }
    using Codes = std::vector<std::pair<WPARAM, int>>;
};

TEST_F(ScrollBar, AnEmptyRangeHidesTheBar) {
    RECT with, without;
    GetClientRect(h, &with);
    SetScrollRange(h, SB_VERT, 0, 0, TRUE);
    EXPECT_FALSE(GetWindowLong(h, GWL_STYLE) & WS_VSCROLL);
    GetClientRect(h, &without);
    EXPECT_EQ(without.right, with.right + 16);
    EXPECT_EQ(countOf(h, WM_SIZE), 1);
    SetScrollRange(h, SB_VERT, 0, 10, FALSE);
    EXPECT_TRUE(GetWindowLong(h, GWL_STYLE) & WS_VSCROLL);
    EXPECT_EQ(SetScrollPos(h, SB_VERT, 50, TRUE), 0);
    EXPECT_EQ(GetScrollPos(h, SB_VERT), 10);  // clamped to the range
    int lo = -1, hi = -1;
    GetScrollRange(h, SB_VERT, &lo, &hi);
    EXPECT_EQ(lo, 0);
    EXPECT_EQ(hi, 10);
    ShowScrollBar(h, SB_VERT, FALSE);
    EXPECT_FALSE(GetWindowLong(h, GWL_STYLE) & WS_VSCROLL);
}

TEST_F(ScrollBar, ClicksOnArrowsAndPageAreas) {
    click(287, 30);
    click(287, 185);
    click(287, 120);
    EXPECT_EQ(scrolls(), (Codes{{SB_LINEUP, 0},
                                {SB_ENDSCROLL, 0},
                                {SB_LINEDOWN, 0},
                                {SB_ENDSCROLL, 0},
                                {SB_PAGEDOWN, 0},
                                {SB_ENDSCROLL, 0}}));
    SetScrollPos(h, SB_VERT, 100, TRUE);
    messageLog().clear();
    click(287, 120);  // now above the thumb; a quick second click scrolls as well
    EXPECT_EQ(scrolls(), (Codes{{SB_PAGEUP, 0}, {SB_ENDSCROLL, 0}}));
}

TEST_F(ScrollBar, AHeldArrowRepeatsOnTheClock) {
    // Press the down arrow, hold it for a second, release.
    push(InputEvent::Type::MouseMove, 287, 185);
    push(InputEvent::Type::ButtonDown, 287, 185);
    DWORD start = display().now();
    display().setFeeder([&] {
        DWORD now = display().now();
        if (now - start >= 1000) {
            push(InputEvent::Type::ButtonUp, 287, 185);
            return false;
        }
        display().advance(50);
        return true;
    });
    pump();
    // At once, then after 400 ms and every 100 ms: 400, 500, ... 900; the release at 1000 comes
    // before the timer, as input comes before WM_TIMER.
    Codes expected(7, {SB_LINEDOWN, 0});
    expected.push_back({SB_ENDSCROLL, 0});
    EXPECT_EQ(scrolls(), expected);
    EXPECT_TRUE(session.starvations().empty());
}

TEST_F(ScrollBar, DraggingTheThumbTracksAndEndsWhereItWasLetGo) {
    push(InputEvent::Type::MouseMove, 287, 47);
    push(InputEvent::Type::ButtonDown, 287, 47);
    push(InputEvent::Type::MouseMove, 287, 78);
    push(InputEvent::Type::MouseMove, 287, 109);
    push(InputEvent::Type::ButtonUp, 287, 109);
    pump();
    EXPECT_EQ(scrolls(), (Codes{{SB_THUMBTRACK, 25}, {SB_THUMBTRACK, 50}, {SB_THUMBPOSITION, 50}, {SB_ENDSCROLL, 0}}));
    EXPECT_EQ(GetScrollPos(h, SB_VERT), 0);  // the window sets the position itself
}

TEST_F(ScrollBar, TheThumbIsDrawnAtThePosition) {
    const uint32_t black = sys(COLOR_WINDOWFRAME);
    EXPECT_EQ(pixel(287, 55), black);  // the bottom line of the thumb at position 0
    EXPECT_NE(pixel(287, 163), black);
    SetScrollPos(h, SB_VERT, 100, TRUE);
    EXPECT_NE(pixel(287, 55), black);
    EXPECT_EQ(pixel(287, 163), black);  // the top line of the thumb at the end of the track
}

TEST_F(ScrollBar, ANewPositionRepaintsOnlyWhereTheThumbWasAndIs) {
    SetScrollRange(h, SB_VERT, 0, 1000, TRUE);
    // Marks on the arrows and the track away from the thumb: a repaint of the whole bar would
    // paint them over.
    const uint32_t mark = 0x123456;
    screenSurface().row(30)[287] = mark;   // the upper arrow
    screenSurface().row(120)[287] = mark;  // the track between the two places
    SetScrollPos(h, SB_VERT, 1, TRUE);     // the same pixels for the thumb
    SetScrollPos(h, SB_VERT, 1000, TRUE);
    EXPECT_EQ(pixel(287, 30), mark);
    EXPECT_EQ(pixel(287, 120), mark);
    // Where the thumb was and is, the bar looks as a whole repaint makes it.
    std::vector<uint32_t> places;
    for (int y = 39; y < 180; ++y)
        if (y < 57 || y >= 162) places.push_back(pixel(287, y));
    // A new range that leaves the thumb on its pixels repaints nothing; one that moves it repaints
    // its two places only.
    SetScrollRange(h, SB_VERT, 0, 1000, TRUE);
    SetScrollRange(h, SB_VERT, 0, 1001, TRUE);
    EXPECT_EQ(pixel(287, 120), mark);
    const uint32_t thumbEdge = pixel(287, 163);
    SetScrollRange(h, SB_VERT, 0, 2000, TRUE);  // the thumb leaves the end of the track
    EXPECT_EQ(pixel(287, 30), mark);
    EXPECT_NE(pixel(287, 163), thumbEdge);
    ShowScrollBar(h, SB_VERT, FALSE);  // hidden and shown again: the whole bar is painted anew
    ShowScrollBar(h, SB_VERT, TRUE);
    UpdateWindow(h);
    EXPECT_NE(pixel(287, 120), mark);
    SetScrollRange(h, SB_VERT, 0, 1000, TRUE);
    std::vector<uint32_t> whole;
    for (int y = 39; y < 180; ++y)
        if (y < 57 || y >= 162) whole.push_back(pixel(287, y));
    EXPECT_EQ(places, whole);
}

}  // namespace
}  // namespace usertest
