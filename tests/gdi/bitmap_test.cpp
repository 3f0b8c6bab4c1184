// Device-independent bitmaps, memory DCs and block transfers.
#include <cstring>

#include "platform/gdi/pictures.h"
#include "screen_fixture.h"

namespace {

// Stores v low byte first whatever the host order, as DIB headers need: 40 becomes 28 00 00 00 in
// hex. The four bytes from `at` must already exist, since the vector is not grown here.
void put32(std::vector<uint8_t>& b, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + size_t(i)] = uint8_t(v >> (8 * i));
}

// A packed DIB: 40-byte header, `palette` (0x00RRGGBB), rows as given (already padded).
std::vector<uint8_t> packedDib(int width, int height, int bits, const std::vector<uint32_t>& palette,
                               const std::vector<uint8_t>& rows) {
    // Value-initialised to zero, so header fields not set below stay 0, among them the compression
    // at offset 16, and so does the fourth byte of each palette entry.
    std::vector<uint8_t> b(40 + palette.size() * 4);
    put32(b, 0, 40);
    put32(b, 4, uint32_t(width));
    // A negative height survives the cast as two's complement: -2 is stored as FE FF FF FF, which
    // marks a top-down DIB.
    put32(b, 8, uint32_t(height));
    b[12] = 1;
    b[14] = uint8_t(bits);
    // The colour count lets a palette be shorter than the bit depth allows: the 8-bit cases give
    // four entries, and their rows then start at byte 56 instead of after 256 entries.
    put32(b, 32, uint32_t(palette.size()));
    for (size_t i = 0; i < palette.size(); ++i) {
        // Palette entries are stored blue, green, red, so 0x800000 becomes 00 00 80 00.
        b[40 + i * 4] = uint8_t(palette[i]);
        b[40 + i * 4 + 1] = uint8_t(palette[i] >> 8);
        b[40 + i * 4 + 2] = uint8_t(palette[i] >> 16);
    }
    b.insert(b.end(), rows.begin(), rows.end());
    return b;
}

const std::vector<uint32_t> kPalette16 = {0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080,
                                          0x008080, 0xC0C0C0, 0x808080, 0xFF0000, 0x00FF00, 0xFFFF00,
                                          0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};

// Blits the whole bitmap to the screen at (x, y) through a memory DC.
void show(HBITMAP bm, int x, int y, DWORD rop = SRCCOPY, HDC screen = 0) {
    BITMAP info;
    ASSERT_EQ(GetObject(bm, sizeof info, &info), int(sizeof info));
    HDC mem = CreateCompatibleDC(0);
    HGDIOBJ old = SelectObject(mem, bm);
    ASSERT_TRUE(old);
    // A caller passes its own DC when that DC's state matters, such as the text and background
    // colours of a monochrome blit. Otherwise a temporary DC over the whole surface is made and
    // deleted here.
    const bool own = !screen;
    if (own) screen = gdiCreateScreenDC(POINT{}, Region(RECT{0, 0, screenSurface().width, screenSurface().height}));
    BitBlt(screen, x, y, info.bmWidth, info.bmHeight, mem, 0, 0, rop);
    if (own) gdiDeleteScreenDC(screen);
    // Puts the former bitmap back so that bm is free again and the caller can delete it or select
    // it elsewhere.
    SelectObject(mem, old);
    DeleteDC(mem);
}

using BitmapTest = ScreenTest;

TEST_F(BitmapTest, FourBitDibDecodesThroughItsPalette) {
    // 3x2 pixels, bottom-up: the first stored row is the bottom one. Rows pad to 4 bytes.
    const std::vector<uint8_t> rows = {
        0x9A, 0xB0, 0, 0,  // bottom: 9 A B
        0x0F, 0x10, 0, 0,  // top:    0 F 1
    };
    const std::vector<uint8_t> dib = packedDib(3, 2, 4, kPalette16, rows);
    HBITMAP bm = gdiBitmapFromDib(dib.data(), dib.size());
    ASSERT_TRUE(bm);
    BITMAP info;
    GetObject(bm, sizeof info, &info);
    EXPECT_EQ(info.bmWidth, 3);
    EXPECT_EQ(info.bmHeight, 2);
    EXPECT_EQ(info.bmPlanes, 1);
    EXPECT_EQ(info.bmBitsPixel, 32);
    show(bm, 10, 20);
    // The high nibble is the left pixel: 0x0F, 0x10 gives indices 0, F, 1, hence black, white and
    // 0x800000. The last nibble is padding.
    const uint32_t top[] = {0x000000, 0xFFFFFF, 0x800000};
    const uint32_t bottom[] = {0xFF0000, 0x00FF00, 0xFFFF00};
    for (int x = 0; x < 3; ++x) {
        EXPECT_EQ(px(10 + x, 20), top[x]) << x;
        EXPECT_EQ(px(10 + x, 21), bottom[x]) << x;
    }
    EXPECT_EQ(changedBox(), (RECT{10, 20, 13, 22}));

    // The same bytes through CreateDIBitmap's records.
    const auto* header = reinterpret_cast<const BITMAPINFOHEADER*>(dib.data());
    HBITMAP viaApi = CreateDIBitmap(0, header, CBM_INIT, dib.data() + 40 + 64,
                                    reinterpret_cast<const BITMAPINFO*>(dib.data()), DIB_RGB_COLORS);
    ASSERT_TRUE(viaApi);
    screenSurface().resize(80, 60, kPaper);
    show(viaApi, 10, 20);
    EXPECT_EQ(px(11, 20), 0xFFFFFFu);
    EXPECT_EQ(px(12, 21), 0xFFFF00u);
    DeleteObject(bm);
    DeleteObject(viaApi);
}

TEST_F(BitmapTest, OneAndEightBitAndTopDownDibs) {
    struct Case {
        const char* name;
        int height, bits;
        std::vector<uint32_t> palette;
        std::vector<uint8_t> rows;
        uint32_t expected[2][2];  // [y][x], top row first
    } cases[] = {
        {"1 bit",
         2,
         1,
         {0x112233, 0x445566},
         {0x40, 0, 0, 0, 0x80, 0, 0, 0},
         {{0x445566, 0x112233}, {0x112233, 0x445566}}},
        {"8 bit",
         2,
         8,
         {0, 0x0000FF, 0x00FF00, 0xFF0000},
         {1, 2, 0, 0, 3, 0, 0, 0},
         {{0xFF0000, 0}, {0x0000FF, 0x00FF00}}},
        {"top-down",
         -2,
         8,
         {0, 0x0000FF, 0x00FF00, 0xFF0000},
         {1, 2, 0, 0, 3, 0, 0, 0},
         {{0x0000FF, 0x00FF00}, {0xFF0000, 0}}},
    };
    // In the 1-bit case 0x40 is binary 01000000, so the bottom row reads palette entries 0, 1 and
    // the top row, 0x80, reads 1, 0. The last two cases hold the same bytes; only the sign of the
    // height differs, which swaps the expected rows.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        screenSurface().resize(80, 60, kPaper);
        const std::vector<uint8_t> dib = packedDib(2, c.height, c.bits, c.palette, c.rows);
        HBITMAP bm = gdiBitmapFromDib(dib.data(), dib.size());
        ASSERT_TRUE(bm);
        show(bm, 0, 0);
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 2; ++x) EXPECT_EQ(px(x, y), c.expected[y][x]) << x << "," << y;
        DeleteObject(bm);
    }
}

TEST(Dib, DamagedOrUnsupportedDibsAreRefused) {
    // Three 4-bit pixels take 2 bytes, padded to 4, so the whole is 40 + 64 + 8 = 112 bytes.
    // Dropping just the last padding byte must already be refused.
    const std::vector<uint8_t> good = packedDib(3, 2, 4, kPalette16, std::vector<uint8_t>(8, 0x11));
    ASSERT_TRUE(gdiBitmapFromDib(good.data(), good.size()));
    struct Case {
        const char* name;
        size_t offset;  // byte to change (SIZE_MAX: cut the data instead)
        uint8_t value;
        size_t keep;
    } cases[] = {
        {"rows cut short", SIZE_MAX, 0, good.size() - 1},
        {"palette cut short", SIZE_MAX, 0, 40 + 30},
        {"header only", SIZE_MAX, 0, 39},
        {"compressed (RLE4)", 16, 2, 0},
        {"two planes", 12, 2, 0},
        {"16 bits per pixel", 14, 16, 0},
        {"zero width", 4, 0, 0},
        {"header size too small", 0, 12, 0},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> bad = good;
        if (c.offset == SIZE_MAX) {
            bad.resize(c.keep);
        } else {
            // One byte is enough to change a field, as the higher bytes are zero: width 3 becomes
            // 0, and the header size 40 becomes 12.
            bad[c.offset] = c.value;
        }
        EXPECT_FALSE(gdiBitmapFromDib(bad.data(), bad.size())) << c.name;
    }
    EXPECT_FALSE(gdiBitmapFromDib(nullptr, 100));
}

TEST_F(BitmapTest, BitBltRasterOperations) {
    // Surface pixels are 0x00RRGGBB while RGB() puts red in the low byte, so this s is the same
    // colour as the brush below. The masks drop the top byte that ~ sets: ~s is 0xFFCF3FAF and the
    // expected pixel 0xCF3FAF.
    const uint32_t s = 0x30C050, d = kPaper;
    struct Case {
        DWORD rop;
        uint32_t expected;
    } cases[] = {
        {SRCCOPY, s},
        {SRCINVERT, s ^ d},
        {SRCAND, s & d},
        {SRCPAINT, s | d},
        {NOTSRCCOPY, ~s & 0xFFFFFF},
        {DSTINVERT, ~d & 0xFFFFFF},
        {SRCERASE, s & ~d & 0xFFFFFF},
        {MERGEPAINT, (~s | d) & 0xFFFFFF},
    };
    HBITMAP bm = CreateCompatibleBitmap(0, 4, 4);
    HDC mem = CreateCompatibleDC(0);
    SelectObject(mem, bm);
    RECT all{0, 0, 4, 4};
    HBRUSH sb = CreateSolidBrush(RGB(0x30, 0xC0, 0x50));
    FillRect(mem, &all, sb);
    HDC screen = wholeScreen();
    for (const Case& c : cases) {
        screenSurface().resize(80, 60, kPaper);
        EXPECT_TRUE(BitBlt(screen, 5, 6, 4, 4, mem, 0, 0, c.rop));
        EXPECT_EQ(px(5, 6), c.expected) << std::hex << c.rop;
        EXPECT_EQ(changedBox(), (RECT{5, 6, 9, 10})) << std::hex << c.rop;
    }
    gdiDeleteScreenDC(screen);
    // bm is still selected here. Deleting the DC first releases it; DeleteObject would refuse it
    // otherwise.
    DeleteDC(mem);
    DeleteObject(bm);
    DeleteObject(sb);
}

TEST_F(BitmapTest, MemoryDCDrawsLikeTheScreen) {
    // Drawn into a bitmap and blitted, a scene gives the same pixels as drawn on the screen.
    auto scene = [](HDC dc) {
        RECT r{0, 0, 60, 20};
        FillRect(dc, &r, HBRUSH(GetStockObject(LTGRAY_BRUSH)));
        SetBkMode(dc, TRANSPARENT);
        TextOut(dc, 2, 2, "Disk", 4);
        Rectangle(dc, 40, 2, 58, 18);
    };
    // The offset origin applies to both passes: the direct scene and the final blit each put
    // logical (0, 0) at screen (7, 9), so the two snapshots can be compared pixel for pixel.
    HDC screen = wholeScreen(POINT{7, 9});
    scene(screen);
    const std::vector<uint32_t> direct = pixels();
    screenSurface().resize(80, 60, kPaper);
    HBITMAP bm = CreateCompatibleBitmap(screen, 60, 20);
    HDC mem = CreateCompatibleDC(screen);
    HGDIOBJ old = SelectObject(mem, bm);
    scene(mem);
    BitBlt(screen, 0, 0, 60, 20, mem, 0, 0, SRCCOPY);
    EXPECT_EQ(pixels(), direct);
    SelectObject(mem, old);
    DeleteDC(mem);
    DeleteObject(bm);
    gdiDeleteScreenDC(screen);
}

TEST_F(BitmapTest, MonochromeAndColourConvert) {
    // A 2x1 monochrome bitmap: black, white.
    const uint8_t bits[] = {0x40, 0};
    // The leftmost pixel is the highest bit, so 0x40 gives 0, 1. Rows are padded to 2 bytes here,
    // not to 4 as in a DIB.
    HBITMAP mono = CreateBitmap(2, 1, 1, 1, bits);
    HDC screen = wholeScreen();
    SetTextColor(screen, RGB(255, 0, 0));
    SetBkColor(screen, RGB(0, 0, 255));
    show(mono, 0, 0, SRCCOPY, screen);
    EXPECT_EQ(px(0, 0), 0xFF0000u) << "black paints in the text colour";
    EXPECT_EQ(px(1, 0), 0x0000FFu) << "white paints in the background colour";

    // Colour to monochrome: the source's background colour becomes white, the rest black.
    HDC mem = CreateCompatibleDC(0);
    HBITMAP target = CreateCompatibleBitmap(mem, 2, 1);  // compatible with the 1x1 monochrome default
    BITMAP info;
    GetObject(target, sizeof info, &info);
    EXPECT_EQ(info.bmBitsPixel, 1);
    SelectObject(mem, target);
    // The two colours differ by one step of blue. Only an exact match with the source DC's
    // background colour, still blue from above, turns white.
    SetPixel(screen, 0, 5, RGB(0, 0, 255));
    SetPixel(screen, 1, 5, RGB(0, 0, 254));
    BitBlt(mem, 0, 0, 2, 1, screen, 0, 5, SRCCOPY);
    EXPECT_EQ(GetPixel(mem, 0, 0), RGB(255, 255, 255));
    EXPECT_EQ(GetPixel(mem, 1, 0), RGB(0, 0, 0));
    DeleteDC(mem);
    DeleteObject(target);
    DeleteObject(mono);
    gdiDeleteScreenDC(screen);
}

TEST_F(BitmapTest, BitBltClipsToDestinationAndSource) {
    HBITMAP bm = CreateCompatibleBitmap(0, 10, 10);
    HDC mem = CreateCompatibleDC(0);
    SelectObject(mem, bm);
    PatBlt(mem, 0, 0, 10, 10, WHITENESS);
    HDC screen = gdiCreateScreenDC(POINT{20, 20}, Region(RECT{22, 22, 40, 40}));
    // Source starts at (5, 5): only 5x5 source pixels exist; the clip cuts the top-left 2 rows/columns.
    BitBlt(screen, 0, 0, 10, 10, mem, 5, 5, SRCCOPY);
    // The source ends 5 pixels in, at screen 25, and the clip begins at 22, which leaves a 3x3
    // block.
    EXPECT_EQ(changedBox(), (RECT{22, 22, 25, 25}));
    gdiDeleteScreenDC(screen);
    DeleteDC(mem);
    DeleteObject(bm);
}

TEST_F(BitmapTest, OverlappingBlitOnTheScreen) {
    HDC screen = wholeScreen();
    // Each pixel gets its own red value. A plain left-to-right copy would write pixel 0 over pixel
    // 2 before reading it, and repeat the first two colours along the row.
    for (int x = 0; x < 10; ++x) SetPixel(screen, x, 0, RGB(x * 20, 0, 0));
    BitBlt(screen, 2, 0, 10, 1, screen, 0, 0, SRCCOPY);
    for (int x = 0; x < 10; ++x) EXPECT_EQ(px(x + 2, 0), uint32_t(x * 20) << 16) << x;
    gdiDeleteScreenDC(screen);
}

TEST_F(BitmapTest, StretchBltScalesAndMirrors) {
    const uint8_t bits[] = {0x40, 0};  // black, white
    HBITMAP mono = CreateBitmap(2, 1, 1, 1, bits);
    HDC mem = CreateCompatibleDC(0);
    SelectObject(mem, mono);
    HDC screen = wholeScreen();
    StretchBlt(screen, 0, 0, 4, 2, mem, 0, 0, 2, 1, SRCCOPY);
    const uint32_t b = 0, w = 0xFFFFFF;
    const uint32_t doubled[] = {b, b, w, w};
    for (int x = 0; x < 4; ++x) {
        EXPECT_EQ(px(x, 0), doubled[x]) << x;
        EXPECT_EQ(px(x, 1), doubled[x]) << x;
    }
    // The source starts at x = 1 and runs leftwards over pixels 1 and 0, so white comes first.
    StretchBlt(screen, 0, 5, 2, 1, mem, 1, 0, -2, 1, SRCCOPY);  // mirrored
    EXPECT_EQ(px(0, 5), w);
    EXPECT_EQ(px(1, 5), b);
    gdiDeleteScreenDC(screen);
    DeleteDC(mem);
    DeleteObject(mono);
}

TEST(Bitmaps, ABitmapLivesInOneMemoryDCAtATime) {
    HBITMAP bm = CreateBitmap(4, 4, 1, 32, nullptr);
    HDC a = CreateCompatibleDC(0), b = CreateCompatibleDC(0);
    EXPECT_TRUE(SelectObject(a, bm));
    // While a holds bm, both selecting it elsewhere and deleting it are refused.
    EXPECT_FALSE(SelectObject(b, bm));
    EXPECT_FALSE(DeleteObject(bm));
    DeleteDC(a);
    EXPECT_TRUE(SelectObject(b, bm)) << "deleting the DC released the bitmap";
    DeleteDC(b);
    EXPECT_TRUE(DeleteObject(bm));
    EXPECT_FALSE(CreateBitmap(4, 4, 4, 1, nullptr)) << "planar bitmaps are not ours";
}

}  // namespace
