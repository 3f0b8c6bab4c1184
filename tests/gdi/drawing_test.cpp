// Pixel tests of the drawing primitives on screen DCs.
#include <functional>

#include "screen_fixture.h"

namespace {

constexpr uint32_t kBlack = 0x000000;
constexpr uint32_t kWhite = 0xFFFFFF;

// Fills the surface with a pattern so that inversions and copies cannot pass by accident.
void scramble() {
    // Works on whatever size the surface has now. Neighbours differ in both directions: (1, 0)
    // holds 0x010307, (0, 1) holds 0x070301 and (10, 2) holds 0x182448. The mask keeps the unused
    // top byte zero.
    Surface& s = screenSurface();
    for (int y = 0; y < s.height; ++y)
        for (int x = 0; x < s.width; ++x) s.row(y)[x] = uint32_t(x * 0x010307 + y * 0x070301) & 0xFFFFFF;
}

using Draw = std::function<void(HDC)>;

// draw may leave objects, modes and the current position changed in its DC, so a draw that runs
// twice on one DC must set up its own start.
struct NamedDraw {
    const char* name;
    Draw draw;
};

// Coordinates are logical and run past the clip used by the test below, so each primitive has
// something to cut. At least one pixel of each must still land inside that clip, or the test
// fails. DT_NOCLIP keeps DrawText from cutting at its own rectangle, which leaves the cutting to
// the DC's clip.
std::vector<NamedDraw> everyPrimitive() {
    // clang-format off
    return {
        {"FillRect", [](HDC dc) { RECT r{-50, -50, 200, 200}; FillRect(dc, &r, HBRUSH(GetStockObject(BLACK_BRUSH))); }},
        {"Rectangle", [](HDC dc) { Rectangle(dc, -50, -50, 200, 200); }},
        {"Rectangle outline", [](HDC dc) { SelectObject(dc, GetStockObject(NULL_BRUSH)); Rectangle(dc, -3, 5, 40, 30); Rectangle(dc, 0, -3, 60, 6); }},
        {"LineTo", [](HDC dc) { MoveTo(dc, -40, -40); LineTo(dc, 100, 90); MoveTo(dc, -20, 5); LineTo(dc, 100, 5); }},
        {"TextOut", [](HDC dc) { TextOut(dc, -5, -5, "Clipped text WWWWWWWWWW", -1); TextOut(dc, -5, 12, "Clipped text WWWWWWWWWW", -1); }},
        {"PatBlt", [](HDC dc) { PatBlt(dc, -50, -50, 300, 300, PATCOPY); }},
        {"InvertRect", [](HDC dc) { RECT r{-50, -50, 200, 200}; InvertRect(dc, &r); }},
        {"DrawFocusRect", [](HDC dc) { RECT r{-1, -1, 31, 21}; DrawFocusRect(dc, &r); }},
        {"SetPixel", [](HDC dc) { for (int x = -12; x < 70; ++x) SetPixel(dc, x, 3, RGB(255, 0, 0)); }},
        {"DrawText", [](HDC dc) { RECT r{-30, -2, 120, 60}; DrawText(dc, "&Long text\tand more", -1, &r, DT_EXPANDTABS | DT_NOCLIP); }},
    };
    // clang-format on
}

TEST_F(ScreenTest, NothingIsDrawnOutsideTheClipRegion) {
    // An L-shaped visible region: two rectangles of screen coordinates, origin inside neither.
    Region clip(RECT{10, 10, 40, 20});
    clip.add(RECT{10, 20, 20, 35});
    for (const NamedDraw& d : everyPrimitive()) {
        SCOPED_TRACE(d.name);
        screenSurface().resize(80, 60, kPaper);
        HDC dc = gdiCreateScreenDC(POINT{12, 8}, clip);
        d.draw(dc);
        // Deleted before the checks, because ASSERT_EQ below leaves the test at the first bad
        // pixel.
        gdiDeleteScreenDC(dc);
        int inside = 0;
        for (int y = 0; y < 60; ++y)
            for (int x = 0; x < 80; ++x) {
                if (clip.contains(x, y)) {
                    // Counts painted pixels, so that a primitive which draws nothing cannot pass
                    // merely by staying out of the forbidden area.
                    inside += px(x, y) != kPaper;
                } else {
                    ASSERT_EQ(px(x, y), kPaper) << "pixel " << x << "," << y << " drawn outside the clip";
                }
            }
        EXPECT_GT(inside, 0) << "the primitive drew nothing at all";
    }
}

TEST_F(ScreenTest, XorDrawingTwiceRestoresThePixels) {
    HBRUSH brush = CreateSolidBrush(RGB(0x35, 0xA0, 0x0F));
    const std::vector<NamedDraw> xors = {
        {"InvertRect",
         [](HDC dc) {
             RECT r{3, 4, 50, 33};
             InvertRect(dc, &r);
         }},
        {"DrawFocusRect",
         [](HDC dc) {
             RECT r{3, 4, 50, 33};
             DrawFocusRect(dc, &r);
         }},
        {"DrawFocusRect thin",
         [](HDC dc) {
             // One pixel wide, the left and right edges fall on the same column. Inverting it once
             // for each edge would cancel out.
             RECT r{3, 4, 4, 33};
             DrawFocusRect(dc, &r);
         }},
        {"PATINVERT",
         [brush](HDC dc) {
             SelectObject(dc, brush);
             PatBlt(dc, 5, 5, 40, 20, PATINVERT);
         }},
        {"DSTINVERT", [](HDC dc) { PatBlt(dc, 5, 5, 40, 20, DSTINVERT); }},
        {"XOR rectangle",
         [](HDC dc) {
             // XOR with white flips every colour bit: 0x010307 becomes 0xFEFCF8, and a second pass
             // gives 0x010307 again.
             SetROP2(dc, R2_XORPEN);
             SelectObject(dc, GetStockObject(WHITE_PEN));
             Rectangle(dc, 2, 2, 30, 30);
         }},
        {"XOR line",
         [](HDC dc) {
             SetROP2(dc, R2_NOT);
             // LineTo moves the current position, so without this the second run would start at
             // (33, 17) and miss the first line.
             MoveTo(dc, 0, 0);
             LineTo(dc, 33, 17);
         }},
    };
    for (const NamedDraw& d : xors) {
        SCOPED_TRACE(d.name);
        scramble();
        const std::vector<uint32_t> before = pixels();
        HDC dc = wholeScreen(POINT{4, 3});
        d.draw(dc);
        // Without this check, a draw that does nothing would pass as a perfect restore.
        EXPECT_NE(pixels(), before);
        d.draw(dc);
        EXPECT_EQ(pixels(), before);
        gdiDeleteScreenDC(dc);
    }
    DeleteObject(brush);
}

TEST_F(ScreenTest, FocusRectangleIsADottedFrame) {
    screenSurface().resize(80, 60, kBlack);
    HDC dc = wholeScreen();
    RECT r{2, 2, 10, 7};
    DrawFocusRect(dc, &r);
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 14; ++x) {
            const bool edge = (x == 2 || x == 9 || y == 2 || y == 6) && x >= 2 && x < 10 && y >= 2 && y < 7;
            // Pixels with an even coordinate sum are inverted: (2, 2) lights up, (3, 2) stays
            // black, and so on round the corners.
            const bool dot = edge && (x + y) % 2 == 0;
            EXPECT_EQ(px(x, y), dot ? kWhite : kBlack) << x << "," << y;
        }
    gdiDeleteScreenDC(dc);

    // Clipped, the frame keeps its dots where they were: the clip only leaves some out.
    screenSurface().resize(80, 60, kBlack);
    Region clip(RECT{0, 0, 80, 60});
    // Cuts columns 5 and 6, then row 4, out of the middle of the edges. The pixel (7, 2) starts a
    // new piece of the top edge but has an odd sum, so it must stay black; a pattern restarted at
    // each clip part would light it.
    clip.subtract(RECT{5, 0, 7, 60});
    clip.subtract(RECT{0, 4, 80, 5});
    dc = gdiCreateScreenDC(POINT{0, 0}, clip);
    DrawFocusRect(dc, &r);
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 14; ++x) {
            const bool edge = (x == 2 || x == 9 || y == 2 || y == 6) && x >= 2 && x < 10 && y >= 2 && y < 7;
            const bool dot = edge && (x + y) % 2 == 0 && clip.contains(x, y);
            EXPECT_EQ(px(x, y), dot ? kWhite : kBlack) << x << "," << y << " clipped";
        }
    gdiDeleteScreenDC(dc);
}

TEST_F(ScreenTest, RectangleOutlineAndFill) {
    HDC dc = wholeScreen();
    Rectangle(dc, 2, 3, 12, 9);  // default black pen, white brush
    EXPECT_EQ(changedBox(), (RECT{2, 3, 12, 9}));
    EXPECT_EQ(px(2, 5), kBlack);
    EXPECT_EQ(px(11, 5), kBlack);
    EXPECT_EQ(px(6, 3), kBlack);
    EXPECT_EQ(px(6, 8), kBlack);
    EXPECT_EQ(countOf(kWhite, RECT{3, 4, 11, 8}), 8 * 4);

    // Without a pen the filled area loses its right column and bottom row.
    screenSurface().resize(80, 60, kPaper);
    SelectObject(dc, GetStockObject(NULL_PEN));
    Rectangle(dc, 2, 3, 12, 9);
    EXPECT_EQ(changedBox(), (RECT{2, 3, 11, 8}));
    EXPECT_EQ(countOf(kWhite, RECT{2, 3, 11, 8}), 9 * 5);

    // A wide pen is centred on the outline.
    screenSurface().resize(80, 60, kPaper);
    HPEN wide = CreatePen(PS_SOLID, 3, RGB(255, 0, 0));
    SelectObject(dc, wide);
    Rectangle(dc, 10, 10, 30, 20);
    // Three pixels wide, the pen covers one pixel on either side of the outline: the left edge at
    // 10 paints 9 to 11, the right edge at 29 paints 28 to 30, and the fill starts at 12.
    EXPECT_EQ(changedBox(), (RECT{9, 9, 31, 21}));
    EXPECT_EQ(px(9, 15), 0xFF0000u);
    EXPECT_EQ(px(11, 15), 0xFF0000u);
    EXPECT_EQ(px(12, 15), kWhite);
    gdiDeleteScreenDC(dc);
    DeleteObject(wide);
}

TEST_F(ScreenTest, FillAndFrameRectWithBrushesAndSystemColours) {
    HDC dc = wholeScreen(POINT{5, 5});
    RECT r{0, 0, 6, 4};
    // A system colour index plus one stands in for a brush handle; the plus one keeps index 0
    // apart from a null handle.
    FillRect(dc, &r, HBRUSH(COLOR_ACTIVECAPTION + 1));
    EXPECT_EQ(changedBox(), (RECT{5, 5, 11, 9}));
    EXPECT_EQ(px(5, 5), 0x000080u);  // Windows 3.1 active caption: dark blue

    screenSurface().resize(80, 60, kPaper);
    HBRUSH green = CreateSolidBrush(RGB(0, 255, 0));
    FrameRect(dc, &r, green);
    EXPECT_EQ(changedBox(), (RECT{5, 5, 11, 9}));
    // The frame lies inside the rectangle, one pixel thick: 24 pixels less the 4x2 interior leaves
    // 16.
    EXPECT_EQ(countOf(0x00FF00, RECT{5, 5, 11, 9}), 6 * 4 - 4 * 2);
    EXPECT_EQ(px(7, 6), kPaper);

    screenSurface().resize(80, 60, kPaper);
    FillRect(dc, &r, HBRUSH(GetStockObject(NULL_BRUSH)));
    EXPECT_EQ(changedBox(), RECT{});
    gdiDeleteScreenDC(dc);
    DeleteObject(green);
}

TEST_F(ScreenTest, LinesStopBeforeTheEndPoint) {
    HDC dc = wholeScreen();
    MoveTo(dc, 3, 4);
    // MoveTo returns the previous position with x in the low word and y in the high word, here
    // 0x00040003.
    EXPECT_EQ(MoveTo(dc, 2, 1), DWORD(MAKELONG(3, 4)));
    LineTo(dc, 8, 1);
    EXPECT_EQ(changedBox(), (RECT{2, 1, 8, 2}));
    // The end point is not painted but still becomes the current position, so a following LineTo
    // paints it as its first pixel and joined lines touch each corner once.
    EXPECT_EQ(GetCurrentPosition(dc), DWORD(MAKELONG(8, 1)));
    LineTo(dc, 8, 6);  // continues from the current position
    EXPECT_EQ(changedBox(), (RECT{2, 1, 9, 6}));
    EXPECT_EQ(px(8, 6), kPaper);

    screenSurface().resize(80, 60, kPaper);
    MoveTo(dc, 0, 0);
    LineTo(dc, 4, 4);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(px(i, i), kBlack);
    EXPECT_EQ(px(4, 4), kPaper);
    gdiDeleteScreenDC(dc);
}

TEST_F(ScreenTest, PenStyles) {
    HDC dc = wholeScreen();
    SetBkColor(dc, RGB(0, 0, 255));
    struct Case {
        int style;
        int width;
        int mode;
        const char* expected;  // per pixel of a 12-pixel line: x pen, b background, . untouched
    } cases[] = {
        {PS_SOLID, 1, OPAQUE, "xxxxxxxxxxxx"},    {PS_DOT, 1, OPAQUE, "xxxbbbxxxbbb"},
        {PS_DOT, 1, TRANSPARENT, "xxx...xxx..."}, {PS_NULL, 1, OPAQUE, "............"},
        {PS_DOT, 2, TRANSPARENT, "xxxxxxxxxxxx"},  // styled pens wider than one pixel draw solid
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "style " << c.style << " width " << c.width << " mode " << c.mode);
        screenSurface().resize(80, 60, kPaper);
        HPEN pen = CreatePen(c.style, c.width, RGB(255, 0, 0));
        HGDIOBJ old = SelectObject(dc, pen);
        SetBkMode(dc, c.mode);
        MoveTo(dc, 10, 10);
        // From 10 up to but not including 22, hence 12 pixels, one for each character of expected.
        LineTo(dc, 22, 10);
        for (int i = 0; i < 12; ++i) {
            const uint32_t want = c.expected[i] == 'x' ? 0xFF0000 : c.expected[i] == 'b' ? 0x0000FF : kPaper;
            EXPECT_EQ(px(10 + i, 10), want) << "pixel " << i;
        }
        SelectObject(dc, old);
        EXPECT_TRUE(DeleteObject(pen));
    }
    gdiDeleteScreenDC(dc);
}

TEST_F(ScreenTest, PatBltRasterOperations) {
    HDC dc = wholeScreen();
    HBRUSH brush = CreateSolidBrush(RGB(0x11, 0x22, 0x33));
    SelectObject(dc, brush);
    const uint32_t d = kPaper, p = 0x112233;
    struct Case {
        DWORD rop;
        uint32_t expected;
    } cases[] = {
        {PATCOPY, p}, {PATINVERT, p ^ d}, {DSTINVERT, ~d & 0xFFFFFF}, {BLACKNESS, 0}, {WHITENESS, 0xFFFFFF},
    };
    for (const Case& c : cases) {
        screenSurface().resize(80, 60, kPaper);
        EXPECT_TRUE(PatBlt(dc, 4, 4, -3, 2, c.rop));  // negative width reaches to the left
        // Starting at x = 4 with width -3 covers columns 1, 2 and 3; column 4 stays untouched.
        EXPECT_EQ(changedBox(), (RECT{1, 4, 4, 6})) << std::hex << c.rop;
        EXPECT_EQ(px(2, 5), c.expected) << std::hex << c.rop;
    }
    EXPECT_FALSE(PatBlt(dc, 4, 4, 3, 2, SRCCOPY)) << "PatBlt has no source";
    gdiDeleteScreenDC(dc);
    DeleteObject(brush);
}

TEST_F(ScreenTest, PixelsReadAndWrittenInsideTheClipOnly) {
    HDC dc = gdiCreateScreenDC(POINT{10, 10}, Region(RECT{10, 10, 20, 20}));
    EXPECT_EQ(SetPixel(dc, 2, 3, RGB(1, 2, 3)), RGB(1, 2, 3));
    // Logical (2, 3) plus the origin gives (12, 13). The surface stores 0x010203, whereas RGB(1,
    // 2, 3) is 0x030201.
    EXPECT_EQ(px(12, 13), 0x010203u);
    EXPECT_EQ(GetPixel(dc, 2, 3), RGB(1, 2, 3));
    // Logical x 11 is screen x 21, beyond the clip's right edge at 20; the result -1 reports that
    // nothing was written.
    EXPECT_EQ(SetPixel(dc, 11, 3, RGB(1, 2, 3)), COLORREF(-1));
    EXPECT_EQ(GetPixel(dc, -1, 0), COLORREF(-1));
    gdiDeleteScreenDC(dc);
}

TEST_F(ScreenTest, ScreenDCMovesWithItsWindow) {
    HDC dc = gdiCreateScreenDC(POINT{0, 0}, Region(RECT{0, 0, 10, 10}));
    // The same handle takes a new origin and clip, so whoever holds it need not fetch another.
    gdiSetScreenDCClip(dc, POINT{30, 20}, Region(RECT{30, 20, 40, 30}));
    RECT r{0, 0, 100, 100};
    FillRect(dc, &r, HBRUSH(GetStockObject(BLACK_BRUSH)));
    EXPECT_EQ(changedBox(), (RECT{30, 20, 40, 30}));
    EXPECT_FALSE(DeleteDC(dc)) << "a window DC belongs to the window manager";
    gdiDeleteScreenDC(dc);
    EXPECT_FALSE(FillRect(dc, &r, HBRUSH(GetStockObject(BLACK_BRUSH))));
}

TEST_F(ScreenTest, ScrollCopiesOnlyIntoTheClip) {
    // Moved in place: every direction, overlapping source and destination, over a clip of parts
    // side by side in one row (a part's source lies in another part's destination).
    struct Case {
        int dx, dy;
    };
    const Case cases[] = {{0, -5}, {0, 5}, {7, 0}, {-7, 0}, {3, 4}, {-3, -4}, {0, 0}};
    const RECT source{0, 10, 40, 30};
    Region clip(RECT{0, 5, 48, 36});
    // The two cuts split rows 12 to 19 into the parts 0 to 19, 25 to 31 and 34 to 47. Moving by 7,
    // column 25 takes its pixel from column 18, which the first part also overwrites, so a copy
    // that finishes one part before reading for the next must pick the order with care.
    clip.subtract(RECT{20, 0, 25, 60});
    clip.subtract(RECT{32, 12, 34, 20});
    for (const Case& c : cases) {
        scramble();
        const std::vector<uint32_t> before = pixels();
        auto old = [&](int x, int y) { return before[size_t(y) * 80 + size_t(x)]; };
        gdiScrollScreen(source, c.dx, c.dy, clip);
        for (int y = 0; y < 60; ++y)
            for (int x = 0; x < 80; ++x) {
                // Works backwards from the destination: (x, y) is expected to come from (x - dx, y
                // - dy). With dy = -5, row 5 takes row 10 and row 24 takes row 29.
                const bool fromSource = x - c.dx >= source.left && x - c.dx < source.right && y - c.dy >= source.top &&
                                        y - c.dy < source.bottom;
                // The clip limits only where pixels land. They may be read from outside it, and
                // source pixels left uncovered keep their old value, as nothing is erased.
                const bool moved = clip.contains(x, y) && fromSource;
                ASSERT_EQ(px(x, y), moved ? old(x - c.dx, y - c.dy) : old(x, y))
                    << x << "," << y << " moved by " << c.dx << "," << c.dy;
            }
    }
}

TEST_F(ScreenTest, DrawingMarksTheSurfaceChanged) {
    screenSurface().changed = false;
    HDC dc = wholeScreen();
    RECT r{0, 0, 2, 2};
    InvertRect(dc, &r);
    EXPECT_TRUE(screenSurface().changed);
    gdiDeleteScreenDC(dc);
}

TEST(GdiObjects, SelectedObjectsAreNotDeleted) {
    HDC dc = CreateCompatibleDC(0);
    HPEN pen = CreatePen(PS_SOLID, 1, RGB(1, 2, 3));
    HGDIOBJ old = SelectObject(dc, pen);
    EXPECT_EQ(old, GetStockObject(BLACK_PEN));
    EXPECT_FALSE(DeleteObject(pen));
    EXPECT_EQ(SelectObject(dc, old), HGDIOBJ(pen));
    EXPECT_TRUE(DeleteObject(pen));
    EXPECT_FALSE(DeleteObject(pen)) << "a deleted handle finds nothing";
    EXPECT_EQ(SelectObject(dc, pen), HGDIOBJ(0));

    // Stock objects survive deletion.
    EXPECT_TRUE(DeleteObject(GetStockObject(WHITE_BRUSH)));
    LOGBRUSH lb;
    EXPECT_EQ(GetObject(GetStockObject(WHITE_BRUSH), sizeof lb, &lb), int(sizeof lb));
    EXPECT_EQ(lb.lbColor, RGB(255, 255, 255));
    EXPECT_TRUE(DeleteDC(dc));
}

TEST(GdiObjects, HandlesAreNotReusedSoon) {
    HBRUSH first = CreateSolidBrush(RGB(1, 1, 1));
    DeleteObject(first);
    HBRUSH second = CreateSolidBrush(RGB(2, 2, 2));
    EXPECT_NE(first, second);
    LOGBRUSH lb;
    EXPECT_EQ(GetObject(first, sizeof lb, &lb), 0);
    DeleteObject(second);
}

TEST(GdiObjects, BrushesAndPensDescribeThemselves) {
    LOGBRUSH in{BS_NULL, RGB(9, 9, 9), 0};
    HBRUSH hollow = CreateBrushIndirect(&in);
    LOGBRUSH out;
    ASSERT_EQ(GetObject(hollow, sizeof out, &out), int(sizeof out));
    EXPECT_EQ(out.lbStyle, BS_NULL);
    LOGBRUSH hatched{2, 0, 0};
    EXPECT_FALSE(CreateBrushIndirect(&hatched));
    HPEN pen = CreatePen(PS_DOT, 1, RGB(4, 5, 6));
    LOGPEN lp;
    ASSERT_EQ(GetObject(pen, sizeof lp, &lp), int(sizeof lp));
    EXPECT_EQ(lp.lopnStyle, PS_DOT);
    EXPECT_EQ(lp.lopnColor, RGB(4, 5, 6));
    DeleteObject(pen);
    DeleteObject(hollow);
}

TEST(GdiObjects, RestoreDCBringsBackObjectsAndColours) {
    HDC dc = CreateCompatibleDC(0);
    const int level = SaveDC(dc);
    EXPECT_EQ(level, 1);
    HPEN pen = CreatePen(PS_SOLID, 1, RGB(1, 2, 3));
    SelectObject(dc, pen);
    SetTextColor(dc, RGB(10, 20, 30));
    SetBkMode(dc, TRANSPARENT);
    // Pushes level 2, holding the pen, the text colour (10, 20, 30) and the transparent mode.
    SaveDC(dc);
    SetTextColor(dc, RGB(99, 99, 99));
    EXPECT_TRUE(RestoreDC(dc, -1));
    EXPECT_EQ(GetTextColor(dc), RGB(10, 20, 30));
    // A positive number names a saved level, while -1 above means the latest one. Level 1 predates
    // the pen, so the default pen, colours and mode return.
    EXPECT_TRUE(RestoreDC(dc, level));
    EXPECT_EQ(GetTextColor(dc), RGB(0, 0, 0));
    EXPECT_EQ(GetBkMode(dc), OPAQUE);
    EXPECT_TRUE(DeleteObject(pen)) << "the pen is no longer selected";
    // Restoring level 1 also removed it from the stack, so it cannot be restored twice.
    EXPECT_FALSE(RestoreDC(dc, 1));
    DeleteDC(dc);
}

TEST(GdiObjects, InformationContextMeasuresButDoesNotDraw) {
    EXPECT_FALSE(CreateIC("PRINTER", nullptr, nullptr, nullptr));
    HDC ic = CreateIC("DISPLAY", nullptr, nullptr, nullptr);
    ASSERT_TRUE(ic);
    TEXTMETRIC tm;
    EXPECT_TRUE(GetTextMetrics(ic, &tm));
    EXPECT_GT(tm.tmHeight, 0);
    RECT r{0, 0, 10, 10};
    EXPECT_FALSE(FillRect(ic, &r, HBRUSH(GetStockObject(BLACK_BRUSH))));
    EXPECT_TRUE(DeleteDC(ic));
}

TEST(Rectangles, Helpers) {
    RECT a, b, c;
    SetRect(&a, 0, 0, 10, 10);
    SetRect(&b, 5, 5, 15, 20);
    EXPECT_TRUE(IntersectRect(&c, &a, &b));
    EXPECT_EQ(c, (RECT{5, 5, 10, 10}));
    EXPECT_TRUE(UnionRect(&c, &a, &b));
    EXPECT_EQ(c, (RECT{0, 0, 15, 20}));
    // Right and bottom edges are exclusive, so rectangles meeting at x = 10 share no pixel, and
    // the result is set empty.
    SetRect(&b, 10, 0, 20, 10);  // touching only
    EXPECT_FALSE(IntersectRect(&c, &a, &b));
    EXPECT_TRUE(IsRectEmpty(&c));
    EXPECT_TRUE(PtInRect(&a, POINT{0, 9}));
    EXPECT_FALSE(PtInRect(&a, POINT{10, 5}));
    // Each side moves outwards by the given amount, and a negative amount shrinks: left 0 - 2, top
    // 0 + 1, right 10 + 2, bottom 10 - 1.
    InflateRect(&a, 2, -1);
    EXPECT_EQ(a, (RECT{-2, 1, 12, 9}));
    OffsetRect(&a, 2, -1);
    EXPECT_EQ(a, (RECT{0, 0, 14, 8}));
    CopyRect(&b, &a);
    EXPECT_TRUE(EqualRect(&a, &b));
    SetRectEmpty(&b);
    EXPECT_TRUE(IsRectEmpty(&b));
    EXPECT_FALSE(EqualRect(&a, &b));
}

TEST(SystemColors, Windows31DefaultScheme) {
    EXPECT_EQ(GetSysColor(COLOR_WINDOW), RGB(255, 255, 255));
    EXPECT_EQ(GetSysColor(COLOR_WINDOWTEXT), RGB(0, 0, 0));
    EXPECT_EQ(GetSysColor(COLOR_BTNFACE), RGB(192, 192, 192));
    EXPECT_EQ(GetSysColor(COLOR_BTNSHADOW), RGB(128, 128, 128));
    EXPECT_EQ(GetSysColor(COLOR_HIGHLIGHT), RGB(0, 0, 128));
    EXPECT_EQ(GetSysColor(COLOR_BTNHIGHLIGHT), RGB(255, 255, 255));
    // An index outside the table gives 0, which is also plain black, so the result alone cannot
    // tell an error.
    EXPECT_EQ(GetSysColor(99), COLORREF(0));
}

}  // namespace
