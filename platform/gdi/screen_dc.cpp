// The window manager's device contexts on the screen surface, and screen scrolling.
#include "platform/gdi/screen_dc.h"

#include <vector>

#include "platform/gdi/gdi_state.h"
#include "platform/gdi/surface.h"

HDC gdiCreateScreenDC(POINT origin, const Region& clip) {
    const HDC h = gdi::newDC(gdi::DeviceContext::Kind::Screen);
    if (gdi::DeviceContext* dc = gdi::findDC(h)) {
        dc->origin = origin;
        dc->clip = clip;
        dc->windowDC = true;
    }
    return h;
}

void gdiSetScreenDCClip(HDC h, POINT origin, const Region& clip) {
    gdi::DeviceContext* dc = gdi::findDC(h);
    if (!dc || !dc->windowDC) return;
    dc->origin = origin;
    dc->clip = clip;
}

void gdiDeleteScreenDC(HDC h) {
    gdi::DeviceContext* dc = gdi::findDC(h);
    if (dc && dc->windowDC) gdi::destroyDC(h);
}

void gdiScrollScreen(const RECT& source, int dx, int dy, const Region& clip) {
    Surface& s = screenSurface();
    const RECT src = rectIntersection(source, RECT{0, 0, s.width, s.height});
    if (rectEmpty(src)) return;
    // Copy the source first: destination rectangles of one clip part may overlap the source of
    // another.
    const int w = src.right - src.left, h = src.bottom - src.top;
    std::vector<uint32_t> copy(size_t(w) * size_t(h));
    for (int y = 0; y < h; ++y) {
        const uint32_t* from = s.row(src.top + y) + src.left;
        std::copy(from, from + w, copy.begin() + ptrdiff_t(y) * w);
    }
    const RECT dest{src.left + dx, src.top + dy, src.right + dx, src.bottom + dy};
    bool changed = false;
    for (const RECT& c : clip.rects()) {
        const RECT d = rectIntersection(rectIntersection(dest, c), RECT{0, 0, s.width, s.height});
        if (rectEmpty(d)) continue;
        for (int y = d.top; y < d.bottom; ++y) {
            const uint32_t* from = copy.data() + ptrdiff_t(y - dest.top) * w + (d.left - dest.left);
            std::copy(from, from + (d.right - d.left), s.row(y) + d.left);
        }
        changed = true;
    }
    if (changed) s.changed = true;
}
