// The caret: shown by inverting, blinking on the clock, hidden while its window paints.
#include "user_test_support.h"

namespace usertest {
namespace {

using Caret = UserTest;

TEST_F(Caret, BlinksHidesForPaintingAndLeavesNoTrace) {
    HWND h = topLevel("edit", 0, 0, 200, 100, WS_POPUP | WS_VISIBLE);
    pump();
    const uint32_t white = sys(COLOR_WINDOW);
    ASSERT_EQ(pixel(11, 12), white);
    CreateCaret(h, HBITMAP(), 2, 16);
    SetCaretPos(10, 10);
    EXPECT_EQ(pixel(11, 12), white);  // a new caret is hidden
    ShowCaret(h);
    EXPECT_EQ(pixel(11, 12), 0u);
    EXPECT_EQ(pixel(12, 12), white);  // two pixels wide
    session.wait(GetCaretBlinkTime());
    EXPECT_EQ(pixel(11, 12), white);
    session.wait(GetCaretBlinkTime());
    EXPECT_EQ(pixel(11, 12), 0u);

    uint32_t duringPaint = 1;
    answers()[h.value] = [&](HWND w, UINT m, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (m != WM_PAINT) return std::nullopt;
        PAINTSTRUCT ps;
        BeginPaint(w, &ps);
        duringPaint = pixel(11, 12);
        EndPaint(w, &ps);
        return 0;
    };
    InvalidateRect(h, nullptr, TRUE);
    pump();
    EXPECT_EQ(duringPaint, white);
    EXPECT_EQ(pixel(11, 12), 0u);  // back after EndPaint

    SetCaretPos(50, 10);
    EXPECT_EQ(pixel(11, 12), white);
    EXPECT_EQ(pixel(51, 12), 0u);
    HideCaret(h);
    EXPECT_EQ(pixel(51, 12), white);
    ShowCaret(h);
    DestroyWindow(h);  // takes the caret with it, off the screen at once
    EXPECT_EQ(pixel(51, 12), white);
    POINT p;
    GetCaretPos(&p);
    EXPECT_EQ(p, (POINT{0, 0}));
    pump();
    EXPECT_EQ(pixel(51, 12), sys(COLOR_BACKGROUND));
}

}  // namespace
}  // namespace usertest
