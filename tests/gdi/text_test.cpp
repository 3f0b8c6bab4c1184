// The system font and the text functions: metrics, TextOut, tabs, DrawText.
#include <cstring>

#include "platform/gdi/font.h"
#include "screen_fixture.h"

namespace {

// Surface pixels are 0xRRGGBB, whereas a COLORREF keeps red in the low byte. Black and white look
// the same in both.
constexpr uint32_t kInk = 0x000000;
constexpr uint32_t kWhite = 0xFFFFFF;

// GetTextExtent packs the width into the low word and the height into the high word.
int widthOf(HDC dc, const char* text) { return LOWORD(GetTextExtent(dc, text, int(std::strlen(text)))); }

// Uses a larger white surface than the base fixture, with one DC over all of it. SetUp sizes the
// surface first because wholeScreen takes the DC's region from its current size.
class TextTest : public ScreenTest {
protected:
    void SetUp() override {
        screenSurface().resize(200, 100, kWhite);
        dc = wholeScreen();
    }
    void TearDown() override { gdiDeleteScreenDC(dc); }
    // Repaints at the same size, so the DC still fits. Colours and background mode set on the DC
    // stay in force.
    void clear() { screenSurface().resize(200, 100, kWhite); }
    HDC dc;
};

TEST(SystemFont, MetricsCloseToTheWindowsSystemFont) {
    HDC ic = CreateIC("DISPLAY", nullptr, nullptr, nullptr);
    TEXTMETRIC tm;
    ASSERT_TRUE(GetTextMetrics(ic, &tm));
    EXPECT_EQ(tm.tmHeight, 16);
    EXPECT_EQ(tm.tmAscent, 13);
    EXPECT_EQ(tm.tmDescent, 3);
    EXPECT_EQ(tm.tmAscent + tm.tmDescent, tm.tmHeight);
    EXPECT_EQ(tm.tmAveCharWidth, 7);
    EXPECT_GE(tm.tmMaxCharWidth, 14);  // "W"
    EXPECT_LE(tm.tmMaxCharWidth, 18);
    EXPECT_EQ(tm.tmWeight, 700);
    // Despite its name TMPF_FIXED_PITCH, a set low bit means variable pitch.
    EXPECT_TRUE(tm.tmPitchAndFamily & 1) << "variable pitch";

    // Extents add up, are integral and report the font height.
    EXPECT_EQ(GetTextExtent(ic, "", 0), DWORD(MAKELONG(0, 16)));
    // Holds only while advances are whole pixels and the pair "cX" is not kerned; the tests below
    // rely on such widths to place text.
    EXPECT_EQ(widthOf(ic, "abcXYZ"), widthOf(ic, "abc") + widthOf(ic, "XYZ"));
    EXPECT_GT(widthOf(ic, "W"), widthOf(ic, "i"));
    SIZE s;
    // A length of -1 means up to the terminating zero.
    EXPECT_TRUE(GetTextExtentPoint(ic, "file.txt", -1, &s));
    EXPECT_EQ(s.cx, widthOf(ic, "file.txt"));
    DeleteDC(ic);

    HDC fixed = CreateCompatibleDC(0);
    SelectObject(fixed, GetStockObject(ANSI_FIXED_FONT));
    EXPECT_EQ(widthOf(fixed, "W"), widthOf(fixed, "i"));
    DeleteDC(fixed);
}

TEST_F(TextTest, TextOutIsDeterministicAndFillsItsExtent) {
    const char* text = "Hello, World";
    const int w = widthOf(dc, text);
    // Without a painted background, every changed pixel is ink.
    SetBkMode(dc, TRANSPARENT);
    TextOut(dc, 5, 7, text, -1);
    const std::vector<uint32_t> first = pixels();
    const RECT ink = changedBox(kWhite);
    // The ink stays inside the cell and spans it from end to end.
    EXPECT_GE(ink.left, 5);
    EXPECT_LE(ink.left, 7);
    EXPECT_LE(ink.right, 5 + w);
    // The glyphs at either end may leave a little space inside the cell: up to 2 pixels on the
    // left and 3 on the right.
    EXPECT_GE(ink.right, 5 + w - 3);
    EXPECT_GE(ink.top, 7);
    EXPECT_LE(ink.bottom, 7 + 16);

    clear();
    TextOut(dc, 5, 7, text, -1);
    EXPECT_EQ(pixels(), first) << "same text, same pixels";

    clear();
    // Differs in the last letter alone, which shows that the comparison notices a single glyph.
    TextOut(dc, 5, 7, "Hello, Worle", -1);
    EXPECT_NE(pixels(), first);

    // Opaque mode paints exactly the text's cell in the background colour.
    clear();
    SetBkMode(dc, OPAQUE);
    SetBkColor(dc, RGB(0, 0, 255));
    SetTextColor(dc, RGB(255, 255, 0));
    TextOut(dc, 5, 7, text, -1);
    EXPECT_EQ(changedBox(kWhite), (RECT{5, 7, 5 + w, 7 + 16}));
    // RGB(255, 255, 0) is the COLORREF 0x00FFFF but reads back from the surface as 0xFFFF00.
    EXPECT_GT(countOf(0xFFFF00, RECT{5, 7, 5 + w, 23}), 30);
    EXPECT_EQ(countOf(kInk, RECT{0, 0, 200, 100}), 0);
}

TEST_F(TextTest, TabbedTextOutPutsTextAtTheStops) {
    SetBkMode(dc, TRANSPARENT);
    // The stops count from the tab origin, the last argument, so with an origin of 10 they lie at
    // x = 40 and 80.
    const int stops[] = {30, 70};
    const LONG r = TabbedTextOut(dc, 10, 5, "a\tb\tc", 5, 2, stops, 10);
    // The extent runs from the start of the text: "c" begins at 80 - 10 = 70.
    EXPECT_EQ(LOWORD(r), 70 + widthOf(dc, "c"));
    EXPECT_EQ(HIWORD(r), 16);
    const std::vector<uint32_t> tabbed = pixels();
    clear();
    TextOut(dc, 10, 5, "a", 1);
    TextOut(dc, 40, 5, "b", 1);
    TextOut(dc, 80, 5, "c", 1);
    EXPECT_EQ(pixels(), tabbed);

    // One stop is a spacing; none means every 8 average characters.
    EXPECT_EQ(LOWORD(GetTabbedTextExtent(dc, "\t\tx", 3, 1, stops)), 60 + widthOf(dc, "x"));
    // 8 * 7 = 56, and the first "x" is narrower than that, so one tab reaches it.
    EXPECT_EQ(LOWORD(GetTabbedTextExtent(dc, "x\tx", 3, 0, nullptr)), 56 + widthOf(dc, "x"));
}

TEST_F(TextTest, DrawTextAlignsInTheRectangle) {
    SetBkColor(dc, RGB(0, 0, 255));
    const int w = widthOf(dc, "Cancel");
    const RECT box{20, 10, 120, 50};
    // The text is drawn opaque, so the changed box is its whole cell, w by 16. The rectangle is
    // 100 by 40: centring vertically gives 10 + (40 - 16) / 2 = 22, and bottom alignment gives 50
    // - 16 = 34.
    struct Case {
        UINT format;
        RECT expected;
    } cases[] = {
        {DT_LEFT, {20, 10, 20 + w, 26}},
        {DT_CENTER, {20 + (100 - w) / 2, 10, 20 + (100 - w) / 2 + w, 26}},
        {DT_RIGHT, {120 - w, 10, 120, 26}},
        {DT_SINGLELINE | DT_VCENTER | DT_CENTER, {20 + (100 - w) / 2, 22, 20 + (100 - w) / 2 + w, 38}},
        {DT_SINGLELINE | DT_BOTTOM, {20, 34, 20 + w, 50}},
    };
    for (const Case& c : cases) {
        clear();
        // A fresh copy for each format, since DrawText takes the rectangle by pointer and could
        // change it.
        RECT r = box;
        DrawText(dc, "Cancel", -1, &r, c.format);
        EXPECT_EQ(changedBox(kWhite), c.expected) << "format " << c.format;
        EXPECT_EQ(r, box) << "the rectangle is only changed by DT_CALCRECT";
    }
}

TEST_F(TextTest, DrawTextUnderlinesTheMnemonic) {
    SetBkMode(dc, TRANSPARENT);
    RECT r{10, 10, 190, 40};
    DrawText(dc, "&File", -1, &r, DT_SINGLELINE);
    const std::vector<uint32_t> withPrefix = pixels();
    clear();
    TextOut(dc, 10, 10, "File", 4);
    const std::vector<uint32_t> plain = pixels();
    // The only difference: a one-pixel line under the "F", below the baseline.
    const int fw = widthOf(dc, "F");
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 200; ++x) {
            const size_t i = size_t(y) * 200 + size_t(x);
            // The ascent is 13, so row 23 is the first below the baseline and the underline sits
            // one row further down, at 24. It is as wide as the advance of "F", not just its ink.
            const bool underline = y == 10 + 14 && x >= 10 && x < 10 + fw;
            // ASSERT stops at the first wrong pixel; EXPECT could report up to 20000 of them.
            ASSERT_EQ(withPrefix[i], underline ? kInk : plain[i]) << x << "," << y;
        }

    // "&&" is a literal ampersand; DT_NOPREFIX shows every "&".
    clear();
    DrawText(dc, "A&&B", -1, &r, DT_SINGLELINE);
    const std::vector<uint32_t> doubled = pixels();
    clear();
    TextOut(dc, 10, 10, "A&B", 3);
    EXPECT_EQ(pixels(), doubled);
    clear();
    DrawText(dc, "&File", -1, &r, DT_SINGLELINE | DT_NOPREFIX);
    const std::vector<uint32_t> noPrefix = pixels();
    clear();
    TextOut(dc, 10, 10, "&File", 5);
    EXPECT_EQ(pixels(), noPrefix);
}

TEST_F(TextTest, DrawTextExpandsTabs) {
    SetBkMode(dc, TRANSPARENT);
    RECT r{10, 10, 190, 40};
    DrawText(dc, "a\tb", -1, &r, DT_SINGLELINE | DT_EXPANDTABS);
    const std::vector<uint32_t> tabbed = pixels();
    clear();
    TextOut(dc, 10, 10, "a", 1);
    // The default tab is 8 average characters, 8 * 7 = 56, measured from the rectangle's left edge
    // and not from x = 0.
    TextOut(dc, 10 + 56, 10, "b", 1);
    EXPECT_EQ(pixels(), tabbed);
    RECT calc{0, 0, 0, 0};
    DrawText(dc, "a\tb", -1, &calc, DT_SINGLELINE | DT_EXPANDTABS | DT_CALCRECT);
    // With DT_CALCRECT the empty rectangle is widened to the text, so right is its measured width.
    EXPECT_EQ(calc.right, 56 + widthOf(dc, "b"));
}

TEST_F(TextTest, DrawTextBreaksWordsAndMeasures) {
    // Two spare pixels let "one two" fit but are too few for another word.
    const int limit = widthOf(dc, "one two") + 2;
    RECT r{0, 0, limit, 0};
    const int h = DrawText(dc, "one two three", -1, &r, DT_WORDBREAK | DT_CALCRECT);
    EXPECT_EQ(h, 32);
    EXPECT_EQ(r.bottom, 32);
    // The width shrinks from limit to the longest line, without the blank at which the line was
    // broken.
    EXPECT_EQ(r.right, widthOf(dc, "one two"));

    // A word wider than the rectangle stays whole on its own line; line breaks break lines.
    RECT narrow{0, 0, 5, 0};
    EXPECT_EQ(DrawText(dc, "extraordinary words", -1, &narrow, DT_WORDBREAK | DT_CALCRECT), 32);
    EXPECT_EQ(narrow.right, widthOf(dc, "extraordinary"));
    RECT lines{0, 0, 100, 0};
    // "\r\n" counts as one break, so there are three lines of 16.
    EXPECT_EQ(DrawText(dc, "a\r\nb\nc", -1, &lines, DT_CALCRECT), 48);
    RECT single{0, 0, 100, 0};
    // DT_SINGLELINE takes the break characters as no break, which leaves one line.
    EXPECT_EQ(DrawText(dc, "a\r\nb", -1, &single, DT_SINGLELINE | DT_CALCRECT), 16);

    // Drawn, the second line starts at the left edge one line lower.
    SetBkMode(dc, TRANSPARENT);
    RECT box{10, 10, 10 + limit, 60};
    DrawText(dc, "one two three", -1, &box, DT_WORDBREAK);
    const std::vector<uint32_t> wrapped = pixels();
    clear();
    TextOut(dc, 10, 10, "one two", 7);
    // The second line lies one font height lower, 10 + 16 = 26.
    TextOut(dc, 10, 26, "three", 5);
    EXPECT_EQ(pixels(), wrapped);
}

TEST_F(TextTest, DrawTextClipsToItsRectangleUnlessNoClip) {
    SetBkColor(dc, RGB(0, 0, 255));
    // Only 20 by 10, smaller than the text both ways, so the opaque background fills it exactly
    // when clipped.
    RECT r{10, 10, 30, 20};
    DrawText(dc, "A long text that does not fit", -1, &r, DT_SINGLELINE);
    EXPECT_EQ(changedBox(kWhite), r);
    clear();
    DrawText(dc, "A long text that does not fit", -1, &r, DT_SINGLELINE | DT_NOCLIP);
    // Going past both edges shows that neither the width nor the 16-pixel height is cut.
    EXPECT_GT(changedBox(kWhite).right, 30);
    EXPECT_GT(changedBox(kWhite).bottom, 20);
}

TEST(SystemFont, MissingFontFilesAreReportedAndGiveBoxes) {
    // A configured file that is missing falls back to the default file, with one message.
    testing::internal::CaptureStderr();
    gdi::FontFace fallback(gdi::FontFace::Family::System, "/nonexistent/font.ttf");
    EXPECT_TRUE(fallback.loaded());
    // This needs the DejaVu font installed at that path on the machine running the tests.
    EXPECT_EQ(fallback.file(), "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf");
    // Asking for a glyph while stderr is still captured would expose a second message given on
    // use.
    fallback.glyph('A');
    const std::string message = testing::internal::GetCapturedStderr();
    EXPECT_NE(message.find("/nonexistent/font.ttf"), std::string::npos);
    // The second search starts one character after the first match, so finding nothing means the
    // name occurs once.
    EXPECT_EQ(message.find("font.ttf", message.find("font.ttf") + 1), std::string::npos) << "reported once";

    // Without any font, every character but the blank is a box of the average width.
    testing::internal::CaptureStderr();
    gdi::FontFace none(gdi::FontFace::Family::System, "/nonexistent/a.ttf", "/nonexistent/b.ttf");
    EXPECT_FALSE(none.loaded());
    EXPECT_FALSE(testing::internal::GetCapturedStderr().empty());
    // The height stays 16 without a font file, so line layout does not depend on one being found.
    EXPECT_EQ(none.metrics().height, 16);
    const gdi::Glyph& box = none.glyph('A');
    EXPECT_EQ(box.advance, 7);
    EXPECT_FALSE(box.runs.empty());
    // A blank has no runs to paint, even when other characters are boxes.
    EXPECT_TRUE(none.glyph(' ').runs.empty());
}

}  // namespace
