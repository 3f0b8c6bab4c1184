// The program's icons, cursors and bitmap 9666: their formats, and hot spots that lie on the
// drawn shape.
#include <gtest/gtest.h>

#include <string>

#include "bitmaplib/dib_reader.h"
#include "platform/win16.h"
#include "resources/pictures.h"
#include "resources/program_resources.h"

namespace {

// Names and types are small integers stored in pointer fields, so they are compared as numbers.
// Returns the first match, pointing into the program's own table, or null.
const ResourceEntry* find(WORD id, uintptr_t type) {
    size_t count = 0;
    const ResourceEntry* entries = programPictureResources(&count);
    for (size_t i = 0; i < count; ++i) {
        if (reinterpret_cast<uintptr_t>(entries[i].type) == type &&
            reinterpret_cast<uintptr_t>(entries[i].name) == id) {
            return &entries[i];
        }
    }
    return nullptr;
}

// The standard Windows resource type numbers (RT_CURSOR, RT_BITMAP, RT_ICON).
constexpr uintptr_t kCursor = 1, kBitmap = 2, kIcon = 3;

TEST(ProgramPictures, TableHoldsExactlyTheIconsCursorsAndTheKestrel) {
    size_t count = 0;
    programPictureResources(&count);
    // Together with the lookups below, the total of 11 leaves no room for an unlisted or repeated
    // entry, as long as the ids within a type differ.
    EXPECT_EQ(count, 3u + 7u + 1u);
    for (WORD id : {ICON_FRAME, ICON_KESTREL, ICON_PANEL}) EXPECT_NE(find(id, kIcon), nullptr) << "icon " << id;
    for (WORD id : {CURSOR_LIST, CURSOR_DROPCOPY, CURSOR_DROPMOVE, CURSOR_NODROP, CURSOR_SELECT, CURSOR_SELECTUP,
                    CURSOR_SELECTDOWN}) {
        EXPECT_NE(find(id, kCursor), nullptr) << "cursor " << id;
    }
    EXPECT_NE(find(BITMAP_KESTREL, kBitmap), nullptr);
}

TEST(ProgramPictures, IconsAreThirtyTwoSquareInSixteenColoursWithAMask) {
    for (WORD id : {ICON_FRAME, ICON_KESTREL, ICON_PANEL}) {
        SCOPED_TRACE("icon " + std::to_string(id));
        const ResourceEntry* e = find(id, kIcon);
        ASSERT_NE(e, nullptr);
        auto dib = dib::Dib::read(static_cast<const uint8_t*>(e->data), e->size, true);
        ASSERT_TRUE(dib);
        // No bytes may be left over. By the DIB layout an icon takes 40 for the header, 64 for the
        // palette, 512 for the picture and 128 for the mask, 744 in all.
        EXPECT_EQ(dib->totalSize, e->size);
        EXPECT_EQ(dib->h.size, 40u);
        EXPECT_EQ(dib->h.width, 32u);
        // Twice the visible height: 32 rows of colours and 32 rows of mask.
        EXPECT_EQ(dib->h.height, 64u);
        EXPECT_EQ(dib->h.planes, 1u);
        EXPECT_EQ(dib->h.bitCount, 4u);
        EXPECT_EQ(dib->h.compression, 0u);
        EXPECT_EQ(dib->h.clrUsed, 16u);
        EXPECT_EQ(dib->colour(7), 0xC0C0C0u);
        // Both drawn and see-through pixels: an icon is a shape, not a blank or a full square.
        unsigned opaque = 0;
        for (uint32_t y = 0; y < 32; ++y) {
            // A mask bit of 0 means the pixel is drawn; the comparison adds 1 for each of those.
            for (uint32_t x = 0; x < 32; ++x) opaque += dib->andBit(x, y) == 0;
        }
        EXPECT_GT(opaque, 0u);
        EXPECT_LT(opaque, 32u * 32u);
    }
}

TEST(ProgramPictures, CursorsCarryTheirHotSpotsOnTheShape) {
    struct Case {
        WORD id;
        unsigned x, y;
    };
    const Case cases[] = {
        {CURSOR_LIST, 2, 0},    {CURSOR_DROPCOPY, 15, 13}, {CURSOR_DROPMOVE, 15, 13}, {CURSOR_NODROP, 16, 16},
        {CURSOR_SELECT, 13, 1}, {CURSOR_SELECTUP, 2, 0},   {CURSOR_SELECTDOWN, 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("cursor " + std::to_string(c.id));
        const ResourceEntry* e = find(c.id, kCursor);
        ASSERT_NE(e, nullptr);
        const auto* bytes = static_cast<const uint8_t*>(e->data);
        // Must come before the reads and before `e->size - 4`, which would wrap round for a
        // smaller unsigned size.
        ASSERT_GT(e->size, 4u);
        // A cursor resource begins with two 16-bit words, the hot spot's x and y; the DIB follows
        // at byte 4.
        EXPECT_EQ(dib::u16(bytes), c.x);
        EXPECT_EQ(dib::u16(bytes + 2), c.y);
        auto dib = dib::Dib::read(bytes + 4, e->size - 4, true);
        ASSERT_TRUE(dib);
        EXPECT_EQ(dib->totalSize, e->size - 4);
        EXPECT_EQ(dib->h.width, 32u);
        EXPECT_EQ(dib->h.height, 64u);
        EXPECT_EQ(dib->h.bitCount, 1u);
        EXPECT_EQ(dib->h.clrUsed, 2u);
        EXPECT_EQ(dib->colour(0), 0x000000u);
        EXPECT_EQ(dib->colour(1), 0xFFFFFFu);
        // The pixel the hot spot names is drawn (black or white), not see-through.
        EXPECT_EQ(dib->andBit(c.x, c.y), 0u);
    }
}

TEST(ProgramPictures, KestrelIsA136By130PictureInSixteenColours) {
    const ResourceEntry* e = find(BITMAP_KESTREL, kBitmap);
    ASSERT_NE(e, nullptr);
    // A bitmap has no mask, hence false here, and its height is the real one, not doubled.
    auto dib = dib::Dib::read(static_cast<const uint8_t*>(e->data), e->size, false);
    ASSERT_TRUE(dib);
    EXPECT_EQ(dib->totalSize, e->size);
    EXPECT_EQ(dib->h.width, 136u);
    EXPECT_EQ(dib->h.height, 130u);
    EXPECT_EQ(dib->h.bitCount, 4u);
    EXPECT_EQ(dib->h.compression, 0u);
    // 136 pixels at 4 bits are 68 bytes a row, already a multiple of four, so rows need no
    // padding: 8840 bytes in total.
    EXPECT_EQ(dib->h.sizeImage, 68u * 130u);
    EXPECT_EQ(dib->h.clrUsed, 16u);
}

}  // namespace

// Goes through the loading functions instead of the table, so it also covers the registration of
// the pictures under the program's instance.
TEST(ProgramResources, PicturesAreReachableThroughTheProgramInstance) {
    const HINSTANCE inst = registerProgramResources();
    EXPECT_TRUE(LoadIcon(inst, MAKEINTRESOURCE(ICON_FRAME)));
    EXPECT_TRUE(LoadIcon(inst, MAKEINTRESOURCE(ICON_PANEL)));
    EXPECT_TRUE(LoadCursor(inst, MAKEINTRESOURCE(CURSOR_DROPCOPY)));
    HBITMAP kestrel = LoadBitmap(inst, MAKEINTRESOURCE(BITMAP_KESTREL));
    ASSERT_TRUE(kestrel);
    BITMAP info{};
    GetObject(kestrel, sizeof info, &info);
    EXPECT_EQ(info.bmWidth, 136);
    EXPECT_EQ(info.bmHeight, 130);
    // LoadBitmap gives the caller a bitmap of its own to delete; the icons and cursor above are
    // shared and are not destroyed.
    DeleteObject(kestrel);
    char text[32];
    // Strings must be found under the same instance as the pictures.
    EXPECT_GT(LoadString(inst, 102, text, sizeof text), 0);
}
