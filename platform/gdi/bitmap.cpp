// Bitmaps: creation from DIBs and from nothing, and the block transfers BitBlt and StretchBlt.
#include <algorithm>
#include <cstring>

#include "platform/gdi/dib.h"
#include "platform/gdi/pictures.h"
#include "platform/gdi/raster.h"

using gdi::GdiObject;
using gdi::Raster;

namespace {

// Creates bitmaps that hold one 32-bit pixel per position whatever depth they came from, and runs
// block transfers between device contexts. The creators check the size, bring their input into
// top-down rows and hand them to addBitmap, which fits the pixels to width x height, zero filled,
// and stores them in the shared object table. BitBlt and StretchBlt both end in transfer, which
// reduces each direction to an Axis, walks the destination's clip rectangles and combines source,
// brush and old pixel through the raster operation. Monochrome bitmaps use the same storage; their
// mono flag decides the colour conversion.
HBITMAP addBitmap(int width, int height, bool mono, std::vector<uint32_t> pixels) {
    GdiObject o;
    o.kind = GdiObject::Kind::Bitmap;
    o.bitmap.width = width;
    o.bitmap.height = height;
    o.bitmap.mono = mono;
    o.bitmap.pixels = std::move(pixels);
    o.bitmap.pixels.resize(size_t(width) * size_t(height), 0);
    return gdi::state().objects.add(std::move(o));
}

// A memory DC alone is asked for its bitmap; another kind of DC, or a handle that finds none,
// counts as colour.
bool selectedIsMono(HDC h) {
    gdi::DeviceContext* dc = gdi::findDC(h);
    if (!dc || dc->kind != gdi::DeviceContext::Kind::Memory) return false;
    const gdi::Bitmap* bm = gdi::findBitmap(dc->state.bitmap);
    return bm && bm->mono;
}

// One axis of a stretch: destination start and length (positive), source start and length
// (positive), and whether the mapping runs backwards.
struct Axis {
    // dest and source are the lowest coordinates covered, so both ranges run upwards and only
    // mirror remembers the direction.
    int dest, destLength, source, sourceLength;
    bool mirror;
};

// A negative length runs leftwards (upwards) from the start pixel, which it includes.
Axis axisOf(int d, int dl, int s, int sl) {
    bool mirror = false;
    if (dl < 0) {
        // With d = 10 and dl = -4 the pixels are 10, 9, 8 and 7, so d becomes 10 - 4 + 1 = 7 and
        // dl becomes 4.
        d += dl + 1;
        dl = -dl;
        mirror = !mirror;
    }
    if (sl < 0) {
        s += sl + 1;
        sl = -sl;
        // Two negative lengths cancel out: the picture is mirrored only when exactly one of them
        // is negative.
        mirror = !mirror;
    }
    return Axis{d, dl, s, sl, mirror};
}

// The source coordinate of destination offset i (nearest neighbour at pixel centres).
int sourceAt(const Axis& a, int i) {
    // Doubling both sides keeps the half-pixel centre in integers. Shrinking 4 source pixels to 2
    // gives 1 * 4 / 4 = 1 for i = 0 and 3 * 4 / 4 = 3 for i = 1; equal lengths give k = i. While i
    // is below destLength, k stays below sourceLength.
    int k = int((int64_t(2 * i + 1) * a.sourceLength) / (int64_t(2) * a.destLength));
    if (a.mirror) k = a.sourceLength - 1 - k;
    return a.source + k;
}

BOOL transfer(HDC destDC, int x, int y, int w, int h, HDC sourceDC, int sx, int sy, int sw, int sh, DWORD rop) {
    gdi::DeviceContext* dc = gdi::findDC(destDC);
    Raster dst;
    if (!dc || !gdi::rasterOf(*dc, dst)) return FALSE;
    const unsigned code = gdi::rop3Code(rop);
    const bool usesSource = gdi::rop3UsesSource(code);
    Raster src;
    gdi::DeviceContext* sdc = nullptr;
    // The source DC is looked up only for operations that read it, so a fill through BitBlt may
    // pass no source at all.
    if (usesSource) {
        sdc = gdi::findDC(sourceDC);
        if (!sdc || !gdi::rasterOf(*sdc, src)) return FALSE;
    }
    COLORREF brush = 0;
    const bool hasBrush = gdi::brushColor(dc->state.brush, brush);
    if (gdi::rop3UsesPattern(code) && !hasBrush) return TRUE;  // a null brush paints nothing
    const uint32_t p = gdi::rasterPixel(dst, brush);

    const Axis ax = axisOf(x + dst.origin.x, w, sx + (usesSource ? src.origin.x : 0), sw);
    const Axis ay = axisOf(y + dst.origin.y, h, sy + (usesSource ? src.origin.y : 0), sh);
    // sourceAt divides by destLength, so an empty destination has to leave before the loops. It
    // counts as success.
    if (ax.destLength == 0 || ay.destLength == 0) return TRUE;

    // Colour conversions between monochrome and colour surfaces, as Windows does them.
    const bool monoToColor = usesSource && src.mono && !dst.mono;
    const bool colorToMono = usesSource && !src.mono && dst.mono;
    const uint32_t fg = gdi::pixelOf(dc->state.textColor), bg = gdi::pixelOf(dc->state.bkColor);
    const uint32_t sourceBk = sdc ? gdi::pixelOf(sdc->state.bkColor) : 0;
    // Mono to colour uses the destination DC's colours: a set pixel takes the background colour, a
    // clear one the text colour. Colour to mono compares with the source DC's background colour:
    // equal pixels turn white, the others black.
    auto convert = [&](uint32_t s) {
        if (monoToColor) return s ? bg : fg;
        if (colorToMono) return s == sourceBk ? 0xFFFFFFu : 0u;
        return s;
    };

    // Reading the source from a copy makes overlapping transfers on one surface safe.
    std::vector<uint32_t> sourceCopy;
    const uint32_t* sourcePixels = src.pixels;
    // Comparing pixel pointers also catches two different DCs that draw on one surface.
    if (usesSource && src.pixels == dst.pixels) {
        sourceCopy.assign(src.pixels, src.pixels + size_t(src.width) * size_t(src.height));
        sourcePixels = sourceCopy.data();
    }
    const RECT destRect{ax.dest, ay.dest, ax.dest + ax.destLength, ay.dest + ay.destLength};
    // 0xCC is SRCCOPY, which writes the source unchanged. With equal lengths and no mirroring,
    // source and destination columns differ by a constant, which the memcpy below depends on.
    const bool plainCopy = code == 0xCC && !monoToColor && !colorToMono && !ax.mirror && !ay.mirror &&
                           ax.destLength == ax.sourceLength && ay.destLength == ay.sourceLength;
    for (const RECT& c : dst.clip) {
        const RECT part = rectIntersection(destRect, c);
        if (rectEmpty(part)) continue;
        for (int dy = part.top; dy < part.bottom; ++dy) {
            uint32_t* row = dst.row(dy);
            // The offset is taken from destRect, not from the clipped part, so a clip edge does
            // not shift the picture.
            const int syy = usesSource ? sourceAt(ay, dy - ay.dest) : 0;
            // Rows outside the source leave the destination as it was; they are not read as black.
            if (usesSource && (syy < 0 || syy >= src.height)) continue;
            const uint32_t* srow = usesSource ? sourcePixels + size_t(syy) * size_t(src.width) : nullptr;
            if (plainCopy) {
                // Same size, no conversion: copy the part of the row that the source holds.
                const int off = ax.source - ax.dest;
                // With source 5 and dest 20, off is -15, so column 20 reads source column 5. For a
                // source 30 wide the limits are 15 and 45, which keeps from + off at 0 or more and
                // to + off at 30 or less.
                const int from = std::max(int(part.left), -off), to = std::min(int(part.right), src.width - off);
                if (from < to) std::memcpy(row + from, srow + from + off, size_t(to - from) * 4);
                continue;
            }
            for (int dx = part.left; dx < part.right; ++dx) {
                uint32_t s = 0;
                if (usesSource) {
                    const int sxx = sourceAt(ax, dx - ax.dest);
                    if (sxx < 0 || sxx >= src.width) continue;
                    s = convert(srow[sxx]);
                }
                row[dx] = gdi::rop3(code, p, s, row[dx]);
            }
        }
    }
    // Runs once, after the last clip rectangle; the returns above come before a pixel is written.
    gdi::touched(dst);
    return TRUE;
}

}  // namespace

HBITMAP gdiBitmapFromDib(const void* data, size_t size) {
    gdi::DibHeader h;
    std::vector<uint32_t> pixels;
    if (!gdi::decodePackedDib(static_cast<const uint8_t*>(data), size, h, pixels)) return 0;
    // A 1-bit DIB becomes a colour bitmap too, since its palette has already been turned into
    // colours.
    return addBitmap(h.width, h.height, false, std::move(pixels));
}

HBITMAP CreateDIBitmap(HDC, const BITMAPINFOHEADER* header, DWORD init, const void* bits, const BITMAPINFO* info,
                       UINT usage) {
    if (!header) return 0;
    // Without CBM_INIT only the size in header counts: info and bits are ignored and the bitmap
    // starts out black.
    if (!(init & CBM_INIT)) {
        const int w = int(header->biWidth), h = int(header->biHeight < 0 ? -header->biHeight : header->biHeight);
        if (w <= 0 || h <= 0 || w > 16384 || h > 16384) return 0;
        return addBitmap(w, h, false, {});
    }
    if (!info || !bits || usage != DIB_RGB_COLORS) return 0;
    // The caller's records carry no sizes; they are the sizes the header describes.
    const BITMAPINFOHEADER& ih = info->bmiHeader;
    // biSize goes into the byte count given to readDibHeader, so it is bounded first.
    if (ih.biSize < 40 || ih.biSize > 1024) return 0;
    // A biClrUsed of 0 means a full table: 4 bits give 16 entries, so a 40-byte header makes 40 +
    // 16 * 4 = 104 bytes to read.
    const size_t colors =
        ih.biBitCount <= 8
            ? (ih.biClrUsed ? std::min<size_t>(ih.biClrUsed, size_t(1) << ih.biBitCount) : size_t(1) << ih.biBitCount)
            : 0;
    gdi::DibHeader h;
    if (!gdi::readDibHeader(reinterpret_cast<const uint8_t*>(info), ih.biSize + colors * 4, h)) return 0;
    std::vector<uint32_t> pixels;
    // This size follows from the header alone, so bits must really hold that many full rows.
    const size_t size = gdi::dibStride(h.width, h.bitCount) * size_t(h.height);
    if (!gdi::decodeDibRows(h, static_cast<const uint8_t*>(bits), size, h.height, pixels)) return 0;
    return addBitmap(h.width, h.height, false, std::move(pixels));
}

HBITMAP CreateCompatibleBitmap(HDC dc, int width, int height) {
    if (width < 0 || height < 0 || width > 16384 || height > 16384) return 0;
    // As in Windows, an empty size gives a 1x1 monochrome bitmap.
    if (width == 0 || height == 0) return addBitmap(1, 1, true, {});
    return addBitmap(width, height, selectedIsMono(dc), {});
}

HBITMAP CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits) {
    if (width <= 0 || height <= 0 || width > 16384 || height > 16384 || planes != 1) return 0;
    if (bitsPerPixel != 1 && bitsPerPixel != 32) return 0;
    const bool mono = bitsPerPixel == 1;
    std::vector<uint32_t> pixels(size_t(width) * size_t(height), 0);
    if (bits) {
        const auto* b = static_cast<const uint8_t*>(bits);
        // Monochrome rows are padded to 2 bytes here, not to the 4 of a DIB: a width of 16 takes 2
        // bytes, a width of 17 takes 32 / 16 * 2 = 4.
        const size_t stride = mono ? size_t((width + 15) / 16 * 2) : size_t(width) * 4;
        for (int y = 0; y < height; ++y) {
            const uint8_t* row = b + size_t(y) * stride;
            for (int x = 0; x < width; ++x) {
                uint32_t& px = pixels[size_t(y) * size_t(width) + size_t(x)];
                if (mono) {
                    // The leftmost pixel is the highest bit: x = 10 reads bit 5 of row[1].
                    px = (row[x >> 3] >> (7 - (x & 7)) & 1) ? 0xFFFFFF : 0;
                } else {
                    const uint8_t* q = row + size_t(x) * 4;  // blue, green, red, unused
                    px = uint32_t(q[2]) << 16 | uint32_t(q[1]) << 8 | q[0];
                }
            }
        }
    }
    return addBitmap(width, height, mono, std::move(pixels));
}

// Passing the same lengths twice fixes the scale at 1, and a negative width turns source and
// destination together, so nothing is mirrored.
BOOL BitBlt(HDC dest, int x, int y, int width, int height, HDC source, int sx, int sy, DWORD rop) {
    return transfer(dest, x, y, width, height, source, sx, sy, width, height, rop);
}

BOOL StretchBlt(HDC dest, int x, int y, int width, int height, HDC source, int sx, int sy, int sourceWidth,
                int sourceHeight, DWORD rop) {
    // An empty source range has no pixel to give, yet sourceAt would still name one, so this fails
    // where an empty destination succeeds.
    if (sourceWidth == 0 || sourceHeight == 0) return FALSE;
    return transfer(dest, x, y, width, height, source, sx, sy, sourceWidth, sourceHeight, rop);
}
