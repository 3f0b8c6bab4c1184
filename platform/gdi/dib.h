// Reading device-independent bitmaps (the resource and file format of bitmaps, icons and cursors):
// a BITMAPINFOHEADER, a palette of RGBQUADs, and rows of 1, 4, 8 or 24 bits per pixel, each row
// padded to 4 bytes, stored bottom-up (or top-down for a negative height). Platform-internal.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace gdi {

struct DibHeader {
    int width = 0;
    int height = 0;  // rows stored (positive)
    bool topDown = false;
    int bitCount = 0;
    std::vector<uint32_t> palette;  // pixels 0x00RRGGBB
    size_t bitsOffset = 0;          // where the rows start after header and palette in a packed DIB
};

// Bytes per stored row.
constexpr size_t dibStride(int width, int bitCount) { return (size_t(width) * size_t(bitCount) + 31) / 32 * 4; }

// Reads the header and palette from `size` bytes; false for anything we do not read (compressed,
// several planes, absurd sizes, too few bytes).
bool readDibHeader(const uint8_t* data, size_t size, DibHeader& header);
// Decodes the first `rows` stored rows of image data into top-down pixels (width x rows). False
// when `size` bytes do not hold them.
bool decodeDibRows(const DibHeader& header, const uint8_t* bits, size_t size, int rows, std::vector<uint32_t>& pixels);
// A packed DIB (header, palette, rows) in one buffer, decoded whole.
bool decodePackedDib(const uint8_t* data, size_t size, DibHeader& header, std::vector<uint32_t>& pixels);

}  // namespace gdi
