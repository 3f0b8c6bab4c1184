// The bitmap cache: the ids it holds, loading once, release, and drawing a bitmap.
#include <vector>

#include "bitmap_library.h"
#include "core/app_state.h"
#include "core/bitmap_cache.h"
#include "test_windows.h"

namespace {

using BitmapCache = testsupport::BitmapLibraryFixture;
using testsupport::bitmapPixels;

// The valid ids run from 1 to 51, so 0 and 52 are the nearest misses. ReleaseBarBitmap answers 0
// for an id outside that range, which sets it apart from an empty slot, where it answers 1.
TEST_F(BitmapCache, HoldsOnlyIdsOneToFiftyOne) {
    for (int id : {-1, 0, 52, 1000}) {
        EXPECT_FALSE(GetBarBitmap(id)) << id;
        EXPECT_EQ(ReleaseBarBitmap(id), 0) << id;
    }
    for (int id : {1, 9, 10, 51}) EXPECT_TRUE(GetBarBitmap(id)) << id;
}

TEST_F(BitmapCache, LoadsOnceAndReleasesBySlot) {
    const HBITMAP first = GetBarBitmap(10);
    ASSERT_TRUE(first);
    EXPECT_EQ(GetBarBitmap(10), first);
    BITMAP info{};
    ASSERT_NE(GetObject(first, sizeof info, &info), 0);
    EXPECT_EQ(info.bmWidth, 32);
    EXPECT_EQ(info.bmHeight, 20);

    EXPECT_EQ(ReleaseBarBitmap(10), 1);
    EXPECT_EQ(GetObject(first, sizeof info, &info), 0) << "the released bitmap is deleted";
    EXPECT_EQ(ReleaseBarBitmap(10), 1) << "an empty slot releases too";
    // The new handle is not compared with the old one, because GDI may give out the value of a
    // deleted handle again.
    const HBITMAP again = GetBarBitmap(10);
    ASSERT_TRUE(again);
    EXPECT_EQ(bitmapPixels(again).size(), 32u * 20u);

    // Releasing one slot leaves the others.
    const HBITMAP drive = GetBarBitmap(2);
    ReleaseBarBitmap(10);
    EXPECT_EQ(GetBarBitmap(2), drive);
}

TEST_F(BitmapCache, WithoutTheLibraryThereIsNoPictureUntilItIsThere) {
    const HINSTANCE library = app.bitmapLibrary;
    app.bitmapLibrary = HINSTANCE();
    // The failed load must not stick: the same id 3 gets its bitmap as soon as the library handle
    // is back.
    EXPECT_FALSE(GetBarBitmap(3));
    app.bitmapLibrary = library;
    EXPECT_TRUE(GetBarBitmap(3));
}

TEST_F(BitmapCache, DrawBitmapAtCopiesTheWholeBitmapAtItsCorner) {
    const HBITMAP picture = GetBarBitmap(1);  // 31 x 17
    const std::vector<uint32_t> expected = bitmapPixels(picture);
    HDC dc = CreateCompatibleDC(HDC());
    const HBITMAP canvas = CreateBitmap(40, 30, 1, 32, nullptr);
    const HGDIOBJ old = SelectObject(dc, canvas);
    DrawBitmapAt(dc, 3, 4, picture);
    for (int y = 0; y < 30; ++y) {
        for (int x = 0; x < 40; ++x) {
            // 31 x 17 pixels at corner (3, 4) cover x 3 to 33 and y 4 to 20. Canvas pixel (5, 6)
            // is compared with expected[2 * 31 + 2], element 64.
            const bool inside = x >= 3 && x < 34 && y >= 4 && y < 21;
            const COLORREF c = GetPixel(dc, x, y);
            const uint32_t got = testsupport::rgb(c);
            const uint32_t want = inside ? expected[(y - 4) * 31 + (x - 3)] : 0u;
            ASSERT_EQ(got, want) << x << "," << y;
        }
    }
    DrawBitmapAt(dc, 0, 0, HBITMAP());  // no bitmap draws nothing
    EXPECT_EQ(GetPixel(dc, 0, 0), RGB(0, 0, 0));
    // GDI does not delete a bitmap that is selected into a device context, so the old one goes
    // back first.
    SelectObject(dc, old);
    DeleteObject(canvas);
    DeleteDC(dc);
}

}  // namespace
