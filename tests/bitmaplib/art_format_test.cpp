// The art reader and the resource encodings: pixel order, padding, masks, and faults in art files.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bitmaplib/dib_reader.h"
#include "buildtools/art_format.h"

namespace {

// Runs short art texts through the parser, encodes the picture and reads the bytes back with Dib,
// so that the encoder is checked by a separate reader. `only` serves the tests that expect exactly
// one picture: it records a parse error without stopping the test and returns an empty picture
// when none was read, which keeps the index in range. The legend and fault tests call parseArt
// themselves, as they need the error text or several pictures. The tests share no state.
art::Picture only(const std::string& text) {
    art::ParseResult r = art::parseArt(text, "test.art");
    EXPECT_EQ(r.error, "");
    EXPECT_EQ(r.pictures.size(), 1u);
    return r.pictures.empty() ? art::Picture{} : r.pictures[0];
}

// A 32 x 32 art block whose top row begins with `top` and is otherwise filled with `fill`.
std::string square(const std::string& top, char fill) {
    // `top` may hold at most 32 characters, since the subtraction is unsigned. "#W.~" is followed
    // by 28 fill characters, and the loop adds the other 31 rows.
    std::string rows = top + std::string(32 - top.size(), fill) + "\n";
    for (int y = 1; y < 32; ++y) rows += std::string(32, fill) + "\n";
    return rows;
}

// Three pixels of 4 bits take 12 bits, which pad to a 4-byte row, so two rows make 8 image bytes
// behind a 40-byte header and 16 palette entries of 4 bytes.
TEST(ArtFormat, BitmapIsBottomUpWithLeftPixelInHighNibbleAndPaddedRows) {
    art::Picture p = only("; a comment\n\nbitmap 7 3x2 sample\nRGY\n#W.\n");
    EXPECT_EQ(p.id, 7);
    EXPECT_EQ(p.name, "sample");
    std::vector<uint8_t> bytes = art::encodeBitmap(p);
    // Stops the test on a wrong size, because the image comparison at the end steps back 8 bytes
    // from the end.
    ASSERT_EQ(bytes.size(), 40u + 64u + 8u);

    auto dib = dib::Dib::read(bytes.data(), bytes.size(), false);
    ASSERT_TRUE(dib);
    EXPECT_EQ(dib->h.size, 40u);
    EXPECT_EQ(dib->h.width, 3u);
    EXPECT_EQ(dib->h.height, 2u);  // positive: bottom-up
    EXPECT_EQ(dib->h.planes, 1u);
    EXPECT_EQ(dib->h.bitCount, 4u);
    EXPECT_EQ(dib->h.compression, 0u);
    EXPECT_EQ(dib->h.sizeImage, 8u);
    EXPECT_EQ(dib->h.clrUsed, 16u);
    EXPECT_EQ(dib->colour(0), 0x000000u);
    EXPECT_EQ(dib->colour(3), 0x808000u);
    EXPECT_EQ(dib->colour(7), 0xC0C0C0u);
    EXPECT_EQ(dib->colour(8), 0x808080u);
    EXPECT_EQ(dib->colour(12), 0x0000FFu);
    EXPECT_EQ(dib->colour(15), 0xFFFFFFu);
    // Bottom row (black, white, light gray) first, then the top row (red, green, yellow).
    const std::vector<uint8_t> image = {0x0F, 0x70, 0, 0, 0x9A, 0xB0, 0, 0};
    EXPECT_EQ(std::vector<uint8_t>(bytes.end() - 8, bytes.end()), image);
}

// The legend line is needed because '.' otherwise means light gray, which is what the bitmap test
// gets from it.
TEST(ArtFormat, CursorPixelKindsBecomeAndXorBitsBehindTheHotSpot) {
    // Top row: black, white, transparent, inverted; everything else transparent.
    art::Picture p = only("legend . transparent\ncursor 3 2 5 probe\n" + square("#W.~", '.'));
    std::vector<uint8_t> bytes = art::encodeCursor(p);
    EXPECT_EQ(dib::u16(&bytes[0]), 2u);
    EXPECT_EQ(dib::u16(&bytes[2]), 5u);
    // The two hot spot words take the first 4 bytes; the DIB starts behind them.
    auto dib = dib::Dib::read(bytes.data() + 4, bytes.size() - 4, true);
    ASSERT_TRUE(dib);
    EXPECT_EQ(dib->totalSize, bytes.size() - 4);
    EXPECT_EQ(dib->h.width, 32u);
    // The header's height counts the XOR and the AND plane together, 32 rows each.
    EXPECT_EQ(dib->h.height, 64u);
    EXPECT_EQ(dib->h.bitCount, 1u);
    EXPECT_EQ(dib->h.clrUsed, 2u);
    EXPECT_EQ(dib->h.sizeImage, 2u * 4u * 32u);
    EXPECT_EQ(dib->colour(0), 0x000000u);
    EXPECT_EQ(dib->colour(1), 0xFFFFFFu);
    // Read as pairs (AND, XOR), the four pixels are black 0,0, white 0,1, transparent 1,0 and
    // inverted 1,1.
    const unsigned expectedXor[] = {0, 1, 0, 1};
    const unsigned expectedAnd[] = {0, 0, 1, 1};
    for (unsigned x = 0; x < 4; ++x) {
        EXPECT_EQ(dib->index(x, 0), expectedXor[x]) << "x " << x;
        EXPECT_EQ(dib->andBit(x, 0), expectedAnd[x]) << "x " << x;
    }
    // The last pixel of the bottom row comes from the fill, so this also checks the far end of
    // both planes.
    EXPECT_EQ(dib->andBit(31, 31), 1u);
    EXPECT_EQ(dib->index(31, 31), 0u);
}

TEST(ArtFormat, IconKeepsColoursAndMasksTransparentAndInvertedPixels) {
    art::Picture p = only("icon 2 probe\n" + square("R_~b", '_'));
    std::vector<uint8_t> bytes = art::encodeIcon(p);
    auto dib = dib::Dib::read(bytes.data(), bytes.size(), true);
    ASSERT_TRUE(dib);
    EXPECT_EQ(dib->totalSize, bytes.size());
    EXPECT_EQ(dib->h.height, 64u);
    EXPECT_EQ(dib->h.bitCount, 4u);
    EXPECT_EQ(dib->h.clrUsed, 16u);
    // A row takes 16 bytes of colour (32 pixels of 4 bits) and 4 bytes of mask, and the size
    // covers both planes.
    EXPECT_EQ(dib->h.sizeImage, (16u + 4u) * 32u);
    // Transparent pixels are stored as black and inverted ones as white, both with the AND bit
    // set; red (9) and dark blue (4) keep their index with the bit clear.
    const unsigned expectedColour[] = {9, 0, 15, 4};
    const unsigned expectedAnd[] = {0, 1, 1, 0};
    for (unsigned x = 0; x < 4; ++x) {
        EXPECT_EQ(dib->index(x, 0), expectedColour[x]) << "x " << x;
        EXPECT_EQ(dib->andBit(x, 0), expectedAnd[x]) << "x " << x;
    }
}

TEST(ArtFormat, LegendLinesRemapCharactersForTheRestOfTheFile) {
    art::ParseResult r =
        art::parseArt("bitmap 1 2x1\n-.\nlegend - white\nlegend . red\nbitmap 1 2x1 again\n-.\n", "t.art");
    // The first picture cannot use '-' yet.
    EXPECT_EQ(r.error, "t.art:2: column 1: character '-' is not in the legend");

    // Both pictures have id 1, so this also shows that the parser accepts a repeated id. The
    // second one still reads '.' as red.
    r = art::parseArt("legend - white\nlegend . red\nbitmap 1 2x1\n-.\nbitmap 1 1x1 second\n.\n", "t.art");
    ASSERT_EQ(r.error, "");
    ASSERT_EQ(r.pictures.size(), 2u);
    EXPECT_EQ(r.pictures[0].at(0, 0), 15);
    EXPECT_EQ(r.pictures[0].at(1, 0), 9);
    EXPECT_EQ(r.pictures[1].name, "second");
    // `line` is the line of the picture's directive, not of its first row.
    EXPECT_EQ(r.pictures[1].line, 5);
}

TEST(ArtFormat, FaultsNameTheLineAndYieldNoPictures) {
    const std::string cursorHead = "cursor 3 0 0\n";
    struct Case {
        std::string text;
        std::string error;
    };
    // Blank lines count in the line numbers, as the 'picture' case shows. The cursor row with 'R'
    // is filled up to 32 characters so that the fault found is the colour and not the width. In
    // the last case the bitmap is complete after one row, so the next line is read as a directive.
    const Case cases[] = {
        {"bitmap 1 3x2\n...\n..\n", "a.art:3: row has 2 characters, expected 3"},
        {"bitmap 1 3x2\n...\n", "a.art:2: the file ends after 1 of 2 rows"},
        {"bitmap 1 2x1\n.?\n", "a.art:2: column 2: character '?' is not in the legend"},
        {"bitmap 1 2x1\n._\n", "a.art:2: column 2: a bitmap cannot hold '_'"},
        {cursorHead + "#W_~R" + std::string(27, '_'), "a.art:2: column 5: a cursor cannot hold 'R'"},
        {"cursor 3 32 0\n", "a.art:1: expected a hot spot X Y inside the 32 x 32 cursor"},
        {"cursor 3 2\n", "a.art:1: expected a hot spot X Y inside the 32 x 32 cursor"},
        {"bitmap 1 0x5\n", "a.art:1: expected a size WIDTHxHEIGHT, each from 1 to 1024"},
        {"bitmap 1 20\n", "a.art:1: expected a size WIDTHxHEIGHT, each from 1 to 1024"},
        {"bitmap 70000 1x1\n.\n", "a.art:1: expected a resource id from 1 to 65535"},
        {"icon x\n", "a.art:1: expected a resource id from 1 to 65535"},
        {"\n\npicture 1 2x2\n", "a.art:3: unknown directive 'picture'"},
        {"legend q purple\n", "a.art:1: unknown colour 'purple'"},
        {"legend qq white\n", "a.art:1: expected 'legend <character> <colour>'"},
        {"bitmap 1 1x1\n.\n...\n", "a.art:3: unknown directive '...'"},
    };
    for (const Case& c : cases) {
        art::ParseResult r = art::parseArt(c.text, "a.art");
        EXPECT_EQ(r.error, c.error) << c.text;
        // Pictures finished before the fault are dropped too: the last case has a complete bitmap
        // before its bad line.
        EXPECT_TRUE(r.pictures.empty()) << c.text;
    }
}

// The row "RG  " fits a width of 2 only once its blanks and the carriage return are cut off. The
// blank inside the name stays.
TEST(ArtFormat, CarriageReturnsAndTrailingBlanksAreNotPixels) {
    art::Picture p = only("bitmap 4 2x2 dos lines\r\nRG  \r\nBW\r\n");
    EXPECT_EQ(p.name, "dos lines");
    EXPECT_EQ(p.at(1, 0), 10);
    EXPECT_EQ(p.at(1, 1), 15);
}

}  // namespace
