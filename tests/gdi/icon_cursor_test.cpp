// System and resource icons and cursors; the cursor the display shows.
#include <memory>

#include "platform/display/headless_display.h"
#include "platform/gdi/icon_cursor.h"
#include "platform/gdi/pictures.h"
#include "platform/win16/user.h"
#include "screen_fixture.h"

namespace {

// Stores the low byte first: 0xFF0000 becomes 00 00 FF 00. The vector must already reach at + 4,
// as the indexing is unchecked.
void put32(std::vector<uint8_t>& b, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + size_t(i)] = uint8_t(v >> (8 * i));
}

// Builds a 40-byte DIB header and its palette; callers append the pixel rows. For icons and
// cursors storedHeight is twice the picture's height, because the picture rows and the mask rows
// are stacked in one DIB. Five palette entries give 40 + 20 = 60 bytes.
std::vector<uint8_t> dibHeader(int width, int storedHeight, int bits, const std::vector<uint32_t>& palette) {
    std::vector<uint8_t> b(40 + palette.size() * 4);
    put32(b, 0, 40);
    put32(b, 4, uint32_t(width));
    put32(b, 8, uint32_t(storedHeight));
    // Planes and bit count are 16-bit fields. Their high bytes stay zero from the vector's
    // construction.
    b[12] = 1;
    b[14] = uint8_t(bits);
    for (size_t i = 0; i < palette.size(); ++i) put32(b, 40 + i * 4, palette[i]);  // blue, green, red, 0
    return b;
}

using IconTest = ScreenTest;

TEST_F(IconTest, SystemIconsAreSharedAndDrawnOverTheBackground) {
    const LPCSTR ids[] = {IDI_APPLICATION, IDI_HAND, IDI_QUESTION, IDI_EXCLAMATION, IDI_ASTERISK};
    HDC dc = wholeScreen();
    for (LPCSTR id : ids) {
        // The id is a small number carried in the pointer. It is printed as a number because a
        // char pointer would be read as text.
        SCOPED_TRACE(int(reinterpret_cast<uintptr_t>(id)));
        // Repainting for each icon keeps the previous one out of changedBox.
        screenSurface().resize(80, 60, kPaper);
        HICON icon = LoadIcon(0, id);
        ASSERT_TRUE(icon);
        EXPECT_EQ(LoadIcon(0, id), icon);
        EXPECT_TRUE(DrawIcon(dc, 10, 5, icon));
        const RECT box = changedBox();
        EXPECT_GE(box.left, 10);
        EXPECT_GE(box.top, 5);
        // The picture may reach 10 + 32 = 42 across and 5 + 32 = 37 down.
        EXPECT_LE(box.right, 42);
        EXPECT_LE(box.bottom, 37);
        EXPECT_GT(box.right - box.left, 24) << "a 32x32 picture";
        EXPECT_EQ(px(10, 5), kPaper) << "the corner is transparent";
        EXPECT_NE(px(26, 21), kPaper);
        EXPECT_TRUE(DestroyIcon(icon));
        EXPECT_TRUE(DrawIcon(dc, 10, 5, icon)) << "system icons survive DestroyIcon";
    }
    EXPECT_FALSE(LoadIcon(0, MAKEINTRESOURCE(1234)));
    gdiDeleteScreenDC(dc);
}

TEST_F(IconTest, IconResourceMaskLetsTheBackgroundThrough) {
    // A 2x2 icon of 4 bits: colour rows then AND mask rows, each bottom-up and padded to 4 bytes.
    std::vector<uint8_t> icon = dibHeader(2, 4, 4, {0x000000, 0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF});
    // A colour byte holds two palette indexes, the left pixel in the high half: 0x12 is entry 1
    // (red), then entry 2 (green). A mask byte holds one bit per pixel from the top bit down, so
    // 0x40 marks the second pixel.
    const uint8_t rows[] = {
        0x12, 0, 0, 0,  // colour, bottom: red green
        0x30, 0, 0, 0,  // colour, top:    blue (masked: black)
        0x00, 0, 0, 0,  // mask, bottom: both opaque
        0x40, 0, 0, 0,  // mask, top: right pixel transparent
    };
    icon.insert(icon.end(), std::begin(rows), std::end(rows));
    // With this field at zero a 4-bit DIB is taken to have 16 palette entries, and the rows would
    // be looked for 11 * 4 = 44 bytes too far on.
    put32(icon, 32, 5);  // five palette entries
    HICON h = gdiIconFromResource(icon.data(), icon.size(), 20);
    ASSERT_TRUE(h);
    HDC dc = wholeScreen();
    DrawIcon(dc, 3, 3, h);
    EXPECT_EQ(px(3, 3), 0x0000FFu);
    EXPECT_EQ(px(4, 3), kPaper);
    EXPECT_EQ(px(3, 4), 0xFF0000u);
    EXPECT_EQ(px(4, 4), 0x00FF00u);
    // The box still takes in the transparent pixel (4, 3), since its neighbours to the left and
    // below changed.
    EXPECT_EQ(changedBox(), (RECT{3, 3, 5, 5}));
    EXPECT_TRUE(DestroyIcon(h));
    EXPECT_FALSE(DrawIcon(dc, 3, 3, h));
    gdiDeleteScreenDC(dc);

    // The two bytes lost are just padding of the top mask row, yet the load is refused: rows must
    // be complete.
    icon.resize(icon.size() - 2);  // the mask cut short
    EXPECT_FALSE(gdiIconFromResource(icon.data(), icon.size(), 20));
}

// Gives each test a fresh headless display, which records the cursor it is handed. The raw pointer
// is borrowed: ownership went to installDisplay, so it must not be used after TearDown.
class CursorTest : public ::testing::Test {
protected:
    void SetUp() override {
        installDisplay(std::make_unique<HeadlessDisplay>(64, 64));
        display = static_cast<HeadlessDisplay*>(currentDisplay());
    }
    void TearDown() override { installDisplay(nullptr); }
    HeadlessDisplay* display = nullptr;
};

TEST_F(CursorTest, SetCursorHandsTheShapeToTheDisplay) {
    HCURSOR arrow = LoadCursor(0, IDC_ARROW), wait = LoadCursor(0, IDC_WAIT);
    ASSERT_TRUE(arrow);
    ASSERT_TRUE(wait);
    // SetCursor returns the cursor it replaces, which is none at first.
    EXPECT_EQ(SetCursor(arrow), HCURSOR(0));
    // 32512 and 32514 are the numbers behind IDC_ARROW and IDC_WAIT.
    EXPECT_EQ(display->cursorId(), 32512);
    EXPECT_EQ(SetCursor(wait), arrow);
    EXPECT_EQ(display->cursorId(), 32514);
    EXPECT_EQ(GetCursor(), wait);

    // Hidden while the show count is below zero.
    EXPECT_EQ(ShowCursor(FALSE), -1);
    // Hiding takes the shape off the display but keeps the current cursor, so raising the count to
    // zero brings 32514 back without another SetCursor.
    EXPECT_EQ(display->cursorId(), 0);
    EXPECT_EQ(ShowCursor(TRUE), 0);
    EXPECT_EQ(display->cursorId(), 32514);
    EXPECT_EQ(SetCursor(0), wait);
    EXPECT_EQ(display->cursorId(), 0);
}

TEST_F(CursorTest, EverySystemCursorHasAPictureAroundItsHotSpot) {
    const LPCSTR ids[] = {IDC_ARROW,    IDC_IBEAM,    IDC_WAIT,   IDC_CROSS,  IDC_UPARROW, IDC_SIZE, IDC_ICON,
                          IDC_SIZENWSE, IDC_SIZENESW, IDC_SIZEWE, IDC_SIZENS, IDC_SIZEALL, IDC_NO};
    for (LPCSTR id : ids) {
        const int number = int(reinterpret_cast<uintptr_t>(id));
        gdi::Cursor c;
        // Made directly and not through LoadCursor, so that the pixels and the hot spot can be
        // examined.
        ASSERT_TRUE(gdi::makeSystemCursor(number, c)) << number;
        EXPECT_EQ(c.width, 32);
        int opaque = 0;
        RECT shape{};
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x)
                if (c.pixels[size_t(y * 32 + x)] != 0) {
                    ++opaque;
                    // Grows the bounding box by one pixel. Right and bottom are exclusive, which
                    // is what PtInRect expects below.
                    shape = rectUnion(shape, RECT{x, y, x + 1, y + 1});
                }
        EXPECT_GT(opaque, 10) << number;
        EXPECT_TRUE(PtInRect(&shape, POINT{c.hotX, c.hotY})) << number << ": the hot spot lies on the shape";
        EXPECT_TRUE(LoadCursor(0, id));
    }
    // The diagonal sizing cursors are mirror images of each other.
    gdi::Cursor nwse, nesw;
    gdi::makeSystemCursor(32642, nwse);
    gdi::makeSystemCursor(32643, nesw);
    // The mirror axis is column 16: x pairs with 32 - x, so 1 meets 31 and 16 meets itself. Column
    // 0 would pair with 32, outside the row, and is left out.
    for (int y = 0; y < 32; ++y)
        for (int x = 1; x < 32; ++x) ASSERT_EQ(nwse.pixels[size_t(y * 32 + x)], nesw.pixels[size_t(y * 32 + 32 - x)]);
    EXPECT_FALSE(LoadCursor(0, MAKEINTRESOURCE(1)));
}

TEST_F(CursorTest, CursorResourceMasksAndHotSpot) {
    // 32x32 monochrome: XOR mask then AND mask, bottom-up rows of 4 bytes. The top-left quadrant
    // combines to black, top-right white, bottom-left transparent, bottom-right inverted.
    std::vector<uint8_t> res = {13, 0, 1, 0};  // hot spot (13, 1)
    const std::vector<uint8_t> header = dibHeader(32, 64, 1, {0x000000, 0xFFFFFF});
    res.insert(res.end(), header.begin(), header.end());
    // Appends one mask of 32 rows, 4 bytes a row. Two bytes cover 16 pixels, so l fills the left
    // half and r the right; stored rows 0 to 15 are the lower half of the picture.
    auto rows = [&](uint8_t topLeft, uint8_t topRight, uint8_t bottomLeft, uint8_t bottomRight) {
        for (int stored = 0; stored < 32; ++stored) {
            const bool bottom = stored < 16;  // stored bottom-up
            const uint8_t l = bottom ? bottomLeft : topLeft, r = bottom ? bottomRight : topRight;
            res.insert(res.end(), {l, l, r, r});
        }
    };
    // Read by quadrant, AND 0 gives black for XOR 0 and white for XOR 1; AND 1 gives transparent
    // for XOR 0 and inverted for XOR 1.
    rows(0x00, 0xFF, 0x00, 0xFF);  // XOR
    rows(0x00, 0x00, 0xFF, 0xFF);  // AND
    HCURSOR h = gdiCursorFromResource(res.data(), res.size(), 6);
    ASSERT_TRUE(h);
    const gdi::Cursor* c = gdi::pictures().cursors.find(h.value);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->hotX, 13);
    EXPECT_EQ(c->hotY, 1);
    // Half of the stored 64 rows, as the other half is the AND mask.
    EXPECT_EQ(c->height, 32);
    EXPECT_EQ(c->pixels[0], gdi::kCursorBlack);
    EXPECT_EQ(c->pixels[31], gdi::kCursorWhite);
    // Index 31 * 32 is the first pixel of the bottom row; zero stands for transparent.
    EXPECT_EQ(c->pixels[31 * 32], 0u);
    EXPECT_EQ(c->pixels[31 * 32 + 31], gdi::kCursorInvert);
    SetCursor(h);
    // The display reports the number given as the last argument of gdiCursorFromResource.
    EXPECT_EQ(display->cursorId(), 6);
    EXPECT_FALSE(DestroyCursor(h)) << "the cursor on screen stays";
    // Another cursor must be on screen before this one can be destroyed.
    SetCursor(LoadCursor(0, IDC_ARROW));
    EXPECT_TRUE(DestroyCursor(h));

    res.resize(res.size() - 1);
    EXPECT_FALSE(gdiCursorFromResource(res.data(), res.size(), 6));
    std::vector<uint8_t> fourBit = res;
    fourBit[4 + 14] = 4;
    EXPECT_FALSE(gdiCursorFromResource(fourBit.data(), fourBit.size(), 6)) << "cursors are monochrome";
}

}  // namespace
