// Pixel operations on the surface behind a device context: clipped fills, plots and raster
// operations. Platform-internal; every drawing function goes through these.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/gdi/gdi_state.h"
#include "platform/gdi/rect_list.h"

namespace gdi {

// The pixels a DC draws on, with its origin and its clip rectangles (device coordinates, inside
// the pixel bounds).
struct Raster {
    uint32_t* pixels = nullptr;
    int width = 0;
    int height = 0;
    bool mono = false;
    bool screen = false;  // the screen surface (marked changed when drawn on)
    POINT origin;
    RectList clip;

    uint32_t* row(int y) const { return pixels + size_t(y) * size_t(width); }
};

// The DC's raster; false for an information context or a DC without pixels.
bool rasterOf(DeviceContext& dc, Raster& raster);
// Marks the screen surface changed when the raster is the screen.
void touched(const Raster& raster);

// COLORREF (0x00BBGGRR) to pixel (0x00RRGGBB) and back; palette flags in the top byte are dropped.
constexpr uint32_t pixelOf(COLORREF c) { return ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF); }
constexpr COLORREF colorOf(uint32_t p) { return ((p & 0xFF) << 16) | (p & 0xFF00) | ((p >> 16) & 0xFF); }
// The colour a monochrome bitmap holds for a pixel: white for light colours, black otherwise.
constexpr uint32_t monoOf(uint32_t p) {
    return ((p >> 16) & 0xFF) + ((p >> 8) & 0xFF) + (p & 0xFF) >= 384 ? 0xFFFFFF : 0;
}
// The pixel a colour gives on this raster.
inline uint32_t rasterPixel(const Raster& r, COLORREF c) { return r.mono ? monoOf(pixelOf(c)) : pixelOf(c); }

// A binary raster operation (R2_x) of pen/brush p with destination d.
constexpr uint32_t rop2(int code, uint32_t p, uint32_t d) {
    switch (code) {
    case R2_COPYPEN: return p;
    case R2_XORPEN: return p ^ d;
    case R2_NOT: return ~d & 0xFFFFFF;
    case R2_NOP: return d;
    default: break;
    }
    const unsigned t = unsigned(code - 1) & 0xF;
    uint32_t r = 0;
    if (t & 8) r |= p & d;
    if (t & 4) r |= p & ~d;
    if (t & 2) r |= ~p & d;
    if (t & 1) r |= ~p & ~d;
    return r & 0xFFFFFF;
}

// A ternary raster operation (the code's bits 16-23) of brush p, source s and destination d.
constexpr uint32_t rop3(unsigned code, uint32_t p, uint32_t s, uint32_t d) {
    switch (code) {
    case 0xCC: return s;
    case 0x66: return s ^ d;
    case 0x88: return s & d;
    case 0xEE: return s | d;
    case 0x33: return ~s & 0xFFFFFF;
    case 0xF0: return p;
    case 0x5A: return p ^ d;
    case 0x55: return ~d & 0xFFFFFF;
    case 0x00: return 0;
    case 0xFF: return 0xFFFFFF;
    case 0xAA: return d;
    default: break;
    }
    uint32_t r = 0;
    for (unsigned k = 0; k < 8; ++k) {
        if (!(code & (1u << k))) continue;
        r |= ((k & 4) ? p : ~p) & ((k & 2) ? s : ~s) & ((k & 1) ? d : ~d);
    }
    return r & 0xFFFFFF;
}
constexpr unsigned rop3Code(DWORD rop) { return (rop >> 16) & 0xFF; }
// True when the operation reads the source / the brush.
constexpr bool rop3UsesSource(unsigned code) { return ((code >> 2) & 0x33) != (code & 0x33); }
constexpr bool rop3UsesPattern(unsigned code) { return ((code >> 4) & 0x0F) != (code & 0x0F); }

// Device-coordinate rectangle of a logical one.
inline RECT toDevice(const Raster& r, const RECT& logical) {
    return RECT{logical.left + r.origin.x, logical.top + r.origin.y, logical.right + r.origin.x,
                logical.bottom + r.origin.y};
}
bool inClip(const Raster& r, int x, int y);

// Combines every clipped pixel of `rect` (device coordinates) with colour p by an R2_ code.
void fillRect(const Raster& r, const RECT& rect, uint32_t p, int rop2Code);
// The same by a ternary code without source (PatBlt).
void patRect(const Raster& r, const RECT& rect, uint32_t p, unsigned rop3Code);
// One pixel (device coordinates), when inside the clip.
void plot(const Raster& r, int x, int y, uint32_t p, int rop2Code);
// Inverts every other pixel of the device rectangle's edges, each exactly once.
void focusFrame(const Raster& r, const RECT& rect);

}  // namespace gdi
