// Reads the resource bytes of a bitmap, icon or cursor back into header fields and pixels, as a
// display would, so tests can check both the format and what a picture shows.
#pragma once

#include <cstdint>
#include <cstring>
#include <optional>
#include <vector>

namespace dib {

inline uint32_t u16(const uint8_t* p) { return static_cast<uint32_t>(p[0] | p[1] << 8); }
inline uint32_t u32(const uint8_t* p) { return u16(p) | u16(p + 2) << 16; }

struct InfoHeader {
    uint32_t size, width, height, planes, bitCount, compression, sizeImage, xPels, yPels, clrUsed, clrImportant;
};

// A packed DIB (header, palette, image and for icons and cursors the AND mask behind it).
class Dib {
public:
    // Null when the bytes are too short for the header, its palette or its planes.
    static std::optional<Dib> read(const uint8_t* data, size_t size, bool withMask) {
        if (size < 40) return std::nullopt;
        Dib d;
        const uint8_t* p = data;
        d.h = {u32(p),      u32(p + 4),  u32(p + 8),  u16(p + 12), u16(p + 14), u32(p + 16),
               u32(p + 20), u32(p + 24), u32(p + 28), u32(p + 32), u32(p + 36)};
        if (d.h.size != 40 || (d.h.bitCount != 1 && d.h.bitCount != 4) || d.h.width == 0) return std::nullopt;
        d.masked = withMask;
        d.pixelHeight = withMask ? d.h.height / 2 : d.h.height;
        size_t colours = d.h.clrUsed ? d.h.clrUsed : (1u << d.h.bitCount);
        d.colourStride = (d.h.width * d.h.bitCount + 31) / 32 * 4;
        d.maskStride = (d.h.width + 31) / 32 * 4;
        size_t need = 40 + 4 * colours + d.colourStride * d.pixelHeight + (withMask ? d.maskStride * d.pixelHeight : 0);
        if (size < need) return std::nullopt;
        d.bytes.assign(data, data + size);
        d.paletteOffset = 40;
        d.colourCount = colours;
        d.imageOffset = 40 + 4 * colours;
        d.maskOffset = d.imageOffset + d.colourStride * d.pixelHeight;
        d.totalSize = need;
        return d;
    }

    InfoHeader h{};
    uint32_t pixelHeight = 0;
    size_t colourCount = 0;
    size_t totalSize = 0;  // the bytes the header, palette and planes take

    uint32_t width() const { return h.width; }
    uint32_t height() const { return pixelHeight; }
    // The palette index of pixel (x, y), y = 0 the top row.
    unsigned index(uint32_t x, uint32_t y) const {
        const uint8_t* row = &bytes[imageOffset + colourStride * (pixelHeight - 1 - y)];
        if (h.bitCount == 4) return (row[x / 2] >> (x % 2 ? 0 : 4)) & 15;
        return (row[x / 8] >> (7 - x % 8)) & 1;
    }
    // The AND mask bit of pixel (x, y).
    unsigned andBit(uint32_t x, uint32_t y) const {
        const uint8_t* row = &bytes[maskOffset + maskStride * (pixelHeight - 1 - y)];
        return (row[x / 8] >> (7 - x % 8)) & 1;
    }
    // Palette entry i as 0xRRGGBB.
    uint32_t colour(unsigned i) const {
        const uint8_t* q = &bytes[paletteOffset + 4 * i];
        return static_cast<uint32_t>(q[2]) << 16 | static_cast<uint32_t>(q[1]) << 8 | q[0];
    }
    // The padding bytes behind each row of the colour plane are zero.
    bool paddingClear() const {
        size_t used = (h.width * h.bitCount + 7) / 8;
        for (uint32_t y = 0; y < pixelHeight; ++y) {
            for (size_t i = used; i < colourStride; ++i) {
                if (bytes[imageOffset + colourStride * y + i] != 0) return false;
            }
        }
        return true;
    }

private:
    std::vector<uint8_t> bytes;
    bool masked = false;
    size_t colourStride = 0, maskStride = 0, paletteOffset = 0, imageOffset = 0, maskOffset = 0;
};

}  // namespace dib
