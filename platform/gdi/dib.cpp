// DIB header parsing and row decoding, bounds-checked against the bytes given.
#include "platform/gdi/dib.h"

#include <cstring>

namespace gdi {

namespace {

// Turns DIB bytes into top-down rows of 0x00RRGGBB pixels. readDibHeader must succeed first: it
// checks size and depth and fills the DibHeader from which decodeDibRows takes its stride, palette
// and row order. decodePackedDib runs both over one buffer, while a caller whose rows lie
// elsewhere can run the second step itself. Numbers are put together byte by byte as
// little-endian, so neither alignment nor the host's byte order matters.
uint32_t u32(const uint8_t* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}
uint16_t u16(const uint8_t* p) { return uint16_t(p[0] | p[1] << 8); }

constexpr uint32_t kBiRgb = 0;
constexpr int kMaxSide = 16384;
constexpr size_t kMaxPixels = size_t(1) << 26;

}  // namespace

bool readDibHeader(const uint8_t* data, size_t size, DibHeader& h) {
    // The fixed fields read below all lie within these 40 bytes.
    if (!data || size < 40) return false;
    const uint32_t headerSize = u32(data);
    if (headerSize < 40 || headerSize > size) return false;
    const int32_t width = int32_t(u32(data + 4));
    const int32_t height = int32_t(u32(data + 8));
    const uint16_t planes = u16(data + 12);
    const uint16_t bits = u16(data + 14);
    const uint32_t compression = u32(data + 16);
    const uint32_t used = u32(data + 32);
    if (planes != 1 || compression != kBiRgb) return false;
    if (bits != 1 && bits != 4 && bits != 8 && bits != 24) return false;
    if (width <= 0 || width > kMaxSide || height == 0 || height < -kMaxSide || height > kMaxSide) return false;
    // Both sides can pass alone and still be too much together: 16384 x 16384 is 2^28 pixels,
    // above the limit of 2^26.
    if (size_t(width) * size_t(height < 0 ? -height : height) > kMaxPixels) return false;
    h.width = width;
    h.height = height < 0 ? -height : height;
    h.topDown = height < 0;
    h.bitCount = bits;
    size_t colors = 0;
    if (bits <= 8) {
        const size_t full = size_t(1) << bits;
        // At 4 bits, a count of 0 or 20 gives 16 entries and a count of 5 gives 5.
        colors = used == 0 || used > full ? full : used;
    }
    const size_t paletteEnd = size_t(headerSize) + colors * 4;
    if (paletteEnd > size) return false;
    h.palette.resize(colors);
    for (size_t i = 0; i < colors; ++i) {
        const uint8_t* q = data + headerSize + i * 4;  // blue, green, red, reserved
        h.palette[i] = uint32_t(q[2]) << 16 | uint32_t(q[1]) << 8 | q[0];
    }
    h.bitsOffset = paletteEnd;
    return true;
}

bool decodeDibRows(const DibHeader& h, const uint8_t* bits, size_t size, int rows, std::vector<uint32_t>& out) {
    if (rows <= 0 || rows > h.height) return false;
    const size_t stride = dibStride(h.width, h.bitCount);
    // Dividing avoids a product that could overflow; a width of 1 or more makes stride at least 4.
    if (!bits || size / stride < size_t(rows)) return false;
    out.assign(size_t(h.width) * size_t(rows), 0);
    const size_t colors = h.palette.size();
    // An index past a short palette gives black instead of reading beyond its end.
    auto color = [&](unsigned index) { return index < colors ? h.palette[index] : 0u; };
    for (int stored = 0; stored < rows; ++stored) {
        const uint8_t* src = bits + size_t(stored) * stride;
        // Of 3 bottom-up rows, stored row 0 lands at y = 2. Counting from rows and not from
        // h.height lets each mask of a cursor be turned over on its own.
        const int y = h.topDown ? stored : rows - 1 - stored;
        uint32_t* dst = out.data() + size_t(y) * size_t(h.width);
        for (int x = 0; x < h.width; ++x) {
            switch (h.bitCount) {
            case 1: dst[x] = color((src[x >> 3] >> (7 - (x & 7))) & 1); break;
            case 4: dst[x] = color((x & 1) ? src[x >> 1] & 0x0F : src[x >> 1] >> 4); break;
            case 8: dst[x] = color(src[x]); break;
            default: {
                const uint8_t* p = src + size_t(x) * 3;
                dst[x] = uint32_t(p[2]) << 16 | uint32_t(p[1]) << 8 | p[0];
            }
            }
        }
    }
    return true;
}

bool decodePackedDib(const uint8_t* data, size_t size, DibHeader& h, std::vector<uint32_t>& pixels) {
    if (!readDibHeader(data, size, h)) return false;
    // A header that was read has bitsOffset <= size, so the subtraction cannot wrap.
    return decodeDibRows(h, data + h.bitsOffset, size - h.bitsOffset, h.height, pixels);
}

}  // namespace gdi
