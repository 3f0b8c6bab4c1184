// The STATIC control: alignment, wrapping and prefixes of labels, icons, shapes, the parent's
// brush, and the mouse passing through.
#include "dialog_test_support.h"

namespace dialogtest {
namespace {

// Fixture for labels on a plain parent window. The tests judge a label mostly by the colours of
// screen pixels, so positions and sizes in them matter.
class Statics : public DialogTest {
protected:
    HWND parent;

    void SetUp() override {
        DialogTest::SetUp();
        // A popup without border or caption at the screen's origin makes client and screen
        // coordinates the same. A label created at (0, 30) is therefore read with pixel() at (0,
        // 30).
        parent = topLevel("Parent", 0, 0, 400, 300, WS_POPUP | WS_VISIBLE);
        pump();
    }
    // All labels share the id 1, so tests must tell them apart by the returned handle. Nothing is
    // pumped here; the caller does that before it reads pixels.
    HWND label(DWORD style, const char* text, int x, int y, int w, int h) {
        return CreateWindow("STATIC", text, WS_CHILD | WS_VISIBLE | style, x, y, w, h, parent, HMENU(1), HINSTANCE(),
                            nullptr);
    }
    // The columns and rows of a rectangle that hold text pixels.
    RECT inkBounds(int x0, int y0, int x1, int y1, uint32_t ink) {
        // The bounds start inside out, so the first ink pixel sets all four sides. Right and
        // bottom are exclusive: ink in columns 3 to 9 gives left 3 and right 10. With no ink,
        // right stays at x0, which is why tests that scan from column 0 take right == 0 to mean no
        // text.
        RECT b{x1, y1, x0, y0};
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                if (pixel(x, y) == ink) {
                    b.left = std::min<int>(b.left, x);
                    b.right = std::max<int>(b.right, x + 1);
                    b.top = std::min<int>(b.top, y);
                    b.bottom = std::max<int>(b.bottom, y + 1);
                }
        return b;
    }
};

TEST_F(Statics, LabelsAlignTheirTextLeftCentredOrRight) {
    label(SS_LEFT, "Text", 0, 0, 200, 20);
    label(SS_CENTER, "Text", 0, 30, 200, 20);
    label(SS_RIGHT, "Text", 0, 60, 200, 20);
    pump();
    uint32_t ink = sys(COLOR_WINDOWTEXT);
    RECT left = inkBounds(0, 0, 200, 20, ink), centre = inkBounds(0, 30, 200, 50, ink),
         right = inkBounds(0, 60, 200, 80, ink);
    int width = left.right - left.left;
    EXPECT_GT(width, 10);
    EXPECT_LT(left.left, 3);
    // The middle of a 200 pixel label is 100; the tolerance of 2 leaves room for rounding and for
    // the blank columns beside the letters.
    EXPECT_LE(std::abs((centre.left + centre.right) / 2 - 100), 2);
    EXPECT_GT(right.right, 196);
    // Alignment may move the text but not cut or stretch it, so all three inks are equally wide.
    EXPECT_EQ(centre.right - centre.left, width);
    EXPECT_EQ(right.right - right.left, width);
}

TEST_F(Statics, LeftLabelsWrapWordsAndTheOthersDoNot) {
    const char* text = "alpha beta gamma delta epsilon";
    label(SS_LEFT, text, 0, 0, 90, 80);
    label(SS_LEFTNOWORDWRAP, text, 100, 0, 90, 80);
    label(SS_SIMPLE, text, 200, 0, 90, 80);
    pump();
    uint32_t ink = sys(COLOR_WINDOWTEXT);
    // An information context gives the height of the default font without drawing anything. It
    // must be released with DeleteDC.
    HDC ic = CreateIC("DISPLAY", nullptr, nullptr, nullptr);
    TEXTMETRIC tm;
    GetTextMetrics(ic, &tm);
    DeleteDC(ic);
    // Ink below two line heights can only belong to a third line.
    EXPECT_GT(inkBounds(0, 0, 90, 80, ink).bottom, 2 * tm.tmHeight) << "three lines at least";
    EXPECT_LT(inkBounds(100, 0, 190, 80, ink).bottom, tm.tmHeight + 1) << "one line, cut at the edge";
    EXPECT_LT(inkBounds(200, 0, 290, 80, ink).bottom, tm.tmHeight + 1);
    // The text runs on to the right edge, at 190, and is cut there. Had it been broken at a word,
    // the ink would be likely to stop earlier.
    EXPECT_GT(inkBounds(100, 0, 190, 80, ink).right, 185);
}

TEST_F(Statics, AnAmpersandUnderlinesTheNextLetterUnlessNoPrefix) {
    label(SS_LEFT, "&Name", 0, 0, 100, 20);
    label(SS_LEFT | SS_NOPREFIX, "&Name", 0, 30, 100, 20);
    label(SS_LEFT, "Name", 0, 60, 100, 20);
    pump();
    uint32_t ink = sys(COLOR_WINDOWTEXT);
    RECT prefixed = inkBounds(0, 0, 100, 20, ink), literal = inkBounds(0, 30, 100, 50, ink),
         plain = inkBounds(0, 60, 100, 80, ink);
    // One pixel of difference is allowed, since the underline may be a little wider than the
    // letter above it.
    EXPECT_LE(std::abs((prefixed.right - prefixed.left) - (plain.right - plain.left)), 1) << "the & takes no room";
    // "Name" has no letter that reaches below the baseline, so the underline makes the ink taller.
    EXPECT_GT(prefixed.bottom - prefixed.top, plain.bottom - plain.top) << "the underline";
    EXPECT_GT(literal.right - literal.left, plain.right - plain.left) << "the & is shown";
}

TEST_F(Statics, AnIconStaticShowsASystemIconAtIconSize) {
    // The text of an icon label names the icon, here by number after the "#". The 5 x 5 size is
    // too small on purpose: the control must take the icon's size instead.
    HWND icon = label(SS_ICON, "#32515", 20, 20, 5, 5);  // IDI_EXCLAMATION
    pump();
    RECT r;
    GetWindowRect(icon, &r);
    EXPECT_EQ(r.right - r.left, GetSystemMetrics(SM_CXICON));
    EXPECT_EQ(r.bottom - r.top, GetSystemMetrics(SM_CYICON));
    // The handle comes back in an LRESULT and is narrowed to the 16 bits a handle has here.
    HICON shown = HICON(static_cast<WORD>(SendMessage(icon, STM_GETICON, 0, 0)));
    EXPECT_EQ(shown, LoadIcon(HINSTANCE(), IDI_EXCLAMATION));
    int drawn = 0;
    // Counts the pixels in the 32 x 32 square from (20, 20) that differ from the window
    // background.
    for (int y = 20; y < 52; ++y)
        for (int x = 20; x < 52; ++x) drawn += pixel(x, y) != sys(COLOR_WINDOW);
    EXPECT_GT(drawn, 50);
    // STM_SETICON returns the icon it replaces, so this must be the one read above.
    EXPECT_EQ(SendMessage(icon, STM_SETICON, LoadIcon(HINSTANCE(), IDI_HAND).value, 0),
              static_cast<LRESULT>(shown.value));
    pump();
    EXPECT_EQ(SendMessage(icon, STM_GETICON, 0, 0), static_cast<LRESULT>(LoadIcon(HINSTANCE(), IDI_HAND).value));
}

TEST_F(Statics, ShapesFillOrFrameInTheirColour) {
    label(SS_BLACKRECT, "", 0, 0, 20, 20);
    label(SS_GRAYFRAME, "", 30, 0, 20, 20);
    pump();
    EXPECT_EQ(pixel(10, 10), sys(COLOR_WINDOWFRAME));
    // x 30 is the frame's own left column, while x 40 below is the middle of the same label.
    EXPECT_EQ(pixel(30, 10), sys(COLOR_BACKGROUND));
    EXPECT_EQ(pixel(40, 10), sys(COLOR_WINDOW)) << "a frame leaves its inside";
}

TEST_F(Statics, TheParentsBrushAndTextColourPaintTheLabelAndDisabledTextIsGrey) {
    HBRUSH blue = CreateSolidBrush(RGB(0, 0, 255));
    // A label asks its parent for colours with WM_CTLCOLOR, so the answer is stored under the
    // parent's handle. The kind of control is in the high word of lParam and the device context in
    // wParam. Other messages get no answer and go on to DefWindowProc.
    usertest::answers()[parent.value] = [&](HWND, UINT m, WPARAM w, LPARAM l) -> std::optional<LRESULT> {
        if (m != WM_CTLCOLOR || HIWORD(l) != CTLCOLOR_STATIC) return std::nullopt;
        SetTextColor(HDC(static_cast<WORD>(w)), RGB(255, 255, 0));
        return static_cast<LRESULT>(blue.value);
    };
    // Created after the answer is in place, so that its first painting already uses the brush.
    HWND s = label(SS_LEFT, "WWW", 0, 0, 100, 20);
    pump();
    // Column 90 lies to the right of the text and shows the bare brush. Pixels are 0xRRGGBB, so
    // blue reads as 0x0000FF and the yellow text as 0xFFFF00.
    EXPECT_EQ(pixel(90, 10), 0x0000FFu);
    EXPECT_GT(inkBounds(0, 0, 100, 20, 0xFFFF00u).right, 0);
    // Disabled text is grey even though the parent still asks for yellow.
    EnableWindow(s, FALSE);
    pump();
    EXPECT_EQ(inkBounds(0, 0, 100, 20, 0xFFFF00u).right, 0);
    EXPECT_GT(inkBounds(0, 0, 100, 20, sys(COLOR_GRAYTEXT)).right, 0);
    DeleteObject(blue);
}

TEST_F(Statics, TheMouseGoesThroughToTheParent) {
    label(SS_LEFT, "Label", 10, 10, 100, 20);
    pump();
    usertest::messageLog().clear();
    // The point lies inside the label, which covers x 10 to 109 and y 10 to 29, yet the parent
    // must get the button message.
    click(20, 20);
    EXPECT_EQ(usertest::countOf(parent, WM_LBUTTONDOWN), 1);
}

TEST_F(Statics, ANewTextRepaintsAtOnce) {
    HWND s = label(SS_LEFT, "", 0, 0, 100, 20);
    pump();
    uint32_t ink = sys(COLOR_WINDOWTEXT);
    EXPECT_EQ(inkBounds(0, 0, 100, 20, ink).right, 0);
    SetWindowText(s, "Now");
    EXPECT_GT(inkBounds(0, 0, 100, 20, ink).right, 0) << "before any message is handled";
    char text[16];
    GetWindowText(s, text, sizeof text);
    EXPECT_STREQ(text, "Now");
    // A shorter text leaves nothing of the longer one; a hidden label paints nothing.
    SetWindowText(s, "Now and later");
    const int longer = inkBounds(0, 0, 100, 20, ink).right;
    SetWindowText(s, "N");
    // The ink can only end further left if the old text was erased before the shorter one was
    // drawn.
    EXPECT_LT(inkBounds(0, 0, 100, 20, ink).right, longer);
    ShowWindow(s, SW_HIDE);
    // Lets the parent paint over the place of the hidden label before new text is set.
    pump();
    SetWindowText(s, "Now and later");
    EXPECT_EQ(inkBounds(0, 0, 100, 20, ink).right, 0);
}

}  // namespace
}  // namespace dialogtest
