// Clipped pixel operations on the surface behind a device context.
#include "platform/gdi/raster.h"

#include <algorithm>

#include "platform/gdi/surface.h"

namespace gdi {

// Turns a device context into a Raster, a view of its pixels with origin and clip list, and draws
// through that view. A caller gets the Raster first and then passes device coordinates, to which
// the origin has already been added. Drawing functions touch pixels only inside the clip
// rectangles, which is what keeps their row pointers within the surface. After drawing they call
// touched, which flags the screen surface and ignores bitmaps.
bool rasterOf(DeviceContext& dc, Raster& r) {
    r.clip.clear();
    if (dc.kind == DeviceContext::Kind::Info) return false;
    if (dc.kind == DeviceContext::Kind::Memory) {
        Bitmap* bm = findBitmap(dc.state.bitmap);
        if (!bm || bm->width <= 0 || bm->height <= 0) return false;
        r.pixels = bm->pixels.data();
        r.width = bm->width;
        r.height = bm->height;
        r.mono = bm->mono;
        r.screen = false;
        r.origin = dc.origin;
        r.clip.push_back(RECT{0, 0, bm->width, bm->height});
        return true;
    }
    Surface& s = screenSurface();
    if (s.width <= 0 || s.height <= 0) return false;
    r.pixels = s.pixels.data();
    r.width = s.width;
    r.height = s.height;
    r.mono = false;
    r.screen = true;
    r.origin = dc.origin;
    const RECT bounds{0, 0, s.width, s.height};
    if (dc.wholeScreen) {
        r.clip.push_back(bounds);
    } else {
        for (const RECT& c : dc.clip.rects()) {
            // Window clips can reach past the screen. Cutting them to the bounds here lets the
            // drawing loops index pixels without further checks.
            const RECT x = rectIntersection(c, bounds);
            if (!rectEmpty(x)) r.clip.push_back(x);
        }
    }
    return true;
}

void touched(const Raster& r) {
    if (r.screen) screenSurface().changed = true;
}

bool inClip(const Raster& r, int x, int y) {
    for (const RECT& c : r.clip)
        if (x >= c.left && x < c.right && y >= c.top && y < c.bottom) return true;
    return false;
}

// The value p is stored as given, also on a mono raster; rasterPixel is what reduces a colour to
// black or white beforehand.
void fillRect(const Raster& r, const RECT& rect, uint32_t p, int code) {
    // Leaves before touched, so an operation that changes no pixel does not mark the screen as
    // changed.
    if (code == R2_NOP) return;
    for (const RECT& c : r.clip) {
        const RECT x = rectIntersection(rect, c);
        if (rectEmpty(x)) continue;
        for (int y = x.top; y < x.bottom; ++y) {
            uint32_t* px = r.row(y);
            switch (code) {
            case R2_COPYPEN: std::fill(px + x.left, px + x.right, p); break;
            case R2_XORPEN:
                for (int i = x.left; i < x.right; ++i) px[i] ^= p;
                break;
            case R2_NOT:
                for (int i = x.left; i < x.right; ++i) px[i] ^= 0xFFFFFF;
                break;
            default:
                for (int i = x.left; i < x.right; ++i) px[i] = rop2(code, p, px[i]);
            }
        }
    }
    touched(r);
}

void patRect(const Raster& r, const RECT& rect, uint32_t p, unsigned code) {
    if (code == 0xAA) return;
    for (const RECT& c : r.clip) {
        const RECT x = rectIntersection(rect, c);
        if (rectEmpty(x)) continue;
        for (int y = x.top; y < x.bottom; ++y) {
            uint32_t* px = r.row(y);
            // There is no source here, so 0 is passed in its place.
            for (int i = x.left; i < x.right; ++i) px[i] = rop3(code, p, 0, px[i]);
        }
    }
    touched(r);
}

void plot(const Raster& r, int x, int y, uint32_t p, int code) {
    if (!inClip(r, x, y)) return;
    uint32_t& px = r.row(y)[x];
    px = rop2(code, p, px);
    touched(r);
}

void focusFrame(const Raster& r, const RECT& rect) {
    if (rectEmpty(rect)) return;
    // The dots sit on even (x + y) of the rectangle's own corner, so the pattern does not depend
    // on where the rectangle lies; every edge pixel is visited once, corners included. Each edge
    // is drawn along its run inside each clip rectangle.
    const auto row = [&](int y, const RECT& c) {
        if (y < c.top || y >= c.bottom) return;
        const int from = std::max(rect.left, c.left), to = std::min(rect.right, c.right);
        uint32_t* px = r.row(y);
        // The added bit moves the start to an even offset from the corner. On the top edge with
        // rect.left 10 and a clip starting at 13, the offset 3 is odd, so drawing starts at 14.
        for (int x = from + ((from - rect.left + y - rect.top) & 1); x < to; x += 2) px[x] ^= 0xFFFFFF;
    };
    const auto column = [&](int x, const RECT& c) {
        if (x < c.left || x >= c.right) return;
        // The corners belong to the two rows. Visiting them again here would invert them twice and
        // so restore them.
        const int from = std::max(rect.top + 1, c.top), to = std::min(rect.bottom - 1, c.bottom);
        for (int y = from + ((x - rect.left + from - rect.top) & 1); y < to; y += 2) r.row(y)[x] ^= 0xFFFFFF;
    };
    const int last = rect.bottom - 1, right = rect.right - 1;
    for (const RECT& c : r.clip) {
        row(rect.top, c);
        // In a rectangle one pixel high, top and bottom are the same row, and a second XOR would
        // erase the first. The test for the right column does the same for a width of one.
        if (last != rect.top) row(last, c);
        column(rect.left, c);
        if (right != rect.left) column(right, c);
    }
    touched(r);
}

}  // namespace gdi
