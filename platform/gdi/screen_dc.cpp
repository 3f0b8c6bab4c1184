// The window manager's device contexts on the screen surface, and screen scrolling.
#include "platform/gdi/screen_dc.h"

#include <algorithm>
#include <cstring>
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

namespace {

// The part of row `y` of `dest` that clip rectangle `c` lets through, as [left, end).
bool rowPart(const RECT& c, const RECT& dest, int y, int& left, int& end) {
    if (y < c.top || y >= c.bottom) return false;
    left = std::max(c.left, dest.left);
    end = std::min(c.right, dest.right);
    return left < end;
}

}  // namespace

void gdiScrollScreen(const RECT& source, int dx, int dy, const Region& clip) {
    Surface& s = screenSurface();
    const RECT src = rectIntersection(source, RECT{0, 0, s.width, s.height});
    if (rectEmpty(src)) return;
    const RECT dest = rectIntersection(RECT{src.left + dx, src.top + dy, src.right + dx, src.bottom + dy},
                                       RECT{0, 0, s.width, s.height});
    if (rectEmpty(dest)) return;
    // The pixels are moved in place, row by row in the direction of the move, so that no row is
    // overwritten before it was copied: moving down, the bottom row first. A move sideways only
    // takes the parts of a row against the move (moving right, the rightmost part first), each
    // moved with memmove.
    const RectList& parts = clip.rects();
    bool changed = false;
    for (int step = 0; step < dest.bottom - dest.top; ++step) {
        const int y = dy > 0 ? dest.bottom - 1 - step : dest.top + step;
        uint32_t* to = s.row(y);
        const uint32_t* from = s.row(y - dy) - dx;
        int left = 0, end = 0;
        if (dy != 0 || dx == 0) {
            for (const RECT& c : parts) {
                if (!rowPart(c, dest, y, left, end)) continue;
                std::memmove(to + left, from + left, size_t(end - left) * sizeof(uint32_t));
                changed = true;
            }
            continue;
        }
        // Parts of one row never overlap: pick them one by one in order of their left edges.
        int done = dx > 0 ? dest.right : dest.left - 1;
        for (;;) {
            int next = dx > 0 ? dest.left - 1 : dest.right, nextEnd = 0;
            for (const RECT& c : parts) {
                if (!rowPart(c, dest, y, left, end)) continue;
                if (dx > 0 ? (left < done && left > next) : (left > done && left < next)) {
                    next = left;
                    nextEnd = end;
                }
            }
            if (next < dest.left || next >= dest.right) break;
            std::memmove(to + next, from + next, size_t(nextEnd - next) * sizeof(uint32_t));
            changed = true;
            done = next;
        }
    }
    if (changed) s.changed = true;
}
