// Picture art: palette-index text art (one character per pixel) read into pictures, and the
// resource bytes of a picture as the program's bitmaps, icons and cursors hold them.
//
// The format of an art file is described at the top of artgen.cpp.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace art {

enum class Kind { Bitmap, Icon, Cursor };

// A pixel is a colour of the 16-colour palette (0..15) or one of these two values.
inline constexpr uint8_t kTransparent = 16;
inline constexpr uint8_t kInverted = 17;

// Icons and cursors are always this size.
inline constexpr int kIconSize = 32;

struct Picture {
    Kind kind = Kind::Bitmap;
    int id = 0;
    std::string name;  // a free-text label of the art file, for the generated source
    int width = 0;
    int height = 0;
    int hotX = 0;  // cursors only
    int hotY = 0;
    std::vector<uint8_t> pixels;  // width x height, top row first
    int line = 0;                 // line of the picture's header in its art file

    uint8_t at(int x, int y) const { return pixels[static_cast<size_t>(y * width + x)]; }
};

struct ParseResult {
    std::vector<Picture> pictures;
    std::string error;  // empty when the text was read; else "file:line: what is wrong"
};

// Reads the pictures of one art file's text. The first fault stops the reading.
ParseResult parseArt(std::string_view text, const std::string& fileName);

// The colour names of the art files, in palette order (index = colour).
extern const char* const kColourNames[16];
// The 16 colours as red, green, blue.
extern const uint8_t kPalette[16][3];

// Bitmap resource: a packed DIB of 4 bits per pixel, rows bottom-up.
std::vector<uint8_t> encodeBitmap(const Picture& picture);
// Icon resource: DIB header of double height, 4-bit colour (XOR) image, then the 1-bit AND mask.
std::vector<uint8_t> encodeIcon(const Picture& picture);
// Cursor resource: hot spot x and y words, then a 1-bit XOR image and the 1-bit AND mask.
std::vector<uint8_t> encodeCursor(const Picture& picture);
// The resource bytes of the picture for its kind.
std::vector<uint8_t> encode(const Picture& picture);

}  // namespace art
