// Filled and outlined shapes, lines with pen styles, inversion, focus frames, PatBlt and pixels.
#include <algorithm>
#include <cstdlib>

#include "platform/gdi/raster.h"

using gdi::Raster;

namespace {

// Draws rectangles, lines and single pixels on the surface behind a device context. The drawing
// calls find the context, get a Raster from it, move coordinates into device space and turn the
// colour into a pixel of that surface before they fill or plot. Lines and dashed outlines go
// through PenPlotter, which takes pixels in path order and carries the dash position from one to
// the next. LineTo starts at the position that MoveToEx or an earlier LineTo left in the context.
constexpr COLORREF kInvalidColor = 0xFFFFFFFF;

// On/off lengths of the styled pens.
struct DashPattern {
    // How many entries of parts are in use, 0 for an unbroken line. Even entries are runs of pen
    // colour, odd ones gaps.
    int length = 0;
    int parts[6] = {};
};

DashPattern patternOf(UINT style) {
    switch (style) {
    case PS_DASH: return {2, {18, 6}};
    case PS_DOT: return {2, {3, 3}};
    case PS_DASHDOT: return {4, {9, 6, 3, 6}};
    case PS_DASHDOTDOT: return {6, {9, 3, 3, 3, 3, 3}};
    default: return {};
    }
}

// Draws pen pixels one at a time, following the pen's dash pattern across calls.
class PenPlotter {
public:
    // Takes its colours and modes once, so later changes to the DC do not reach it. A pen wider
    // than 1 gets an empty pattern and draws unbroken. The Raster is held by reference and must
    // outlive the plotter.
    PenPlotter(const Raster& r, const gdi::DcState& st, const gdi::Pen& pen)
        : r_(r),
          rop_(st.rop2),
          color_(gdi::rasterPixel(r, pen.color)),
          gap_(gdi::rasterPixel(r, st.bkColor)),
          opaque_(st.bkMode == OPAQUE),
          pattern_(pen.width > 1 ? DashPattern{} : patternOf(pen.style)),
          width_(pen.width) {}

    // Must be called once per pixel in path order, because each call moves the dash position on,
    // even when the pixel itself is clipped or left out.
    void point(int x, int y) {
        bool on = true;
        if (pattern_.length > 0) {
            // This is settled before the advance, so the call that completes a run still belongs
            // to it. For PS_DOT, calls 1 to 3 draw, 4 to 6 fall in the gap and 7 draws again.
            on = part_ % 2 == 0;
            if (++step_ >= pattern_.parts[part_]) {
                step_ = 0;
                part_ = (part_ + 1) % pattern_.length;
            }
        }
        if (on) {
            stamp(x, y, color_);
        } else if (opaque_) {
            // Gaps take the background colour in OPAQUE mode; in TRANSPARENT mode they leave the
            // surface alone.
            stamp(x, y, gap_);
        }
    }

private:
    void stamp(int x, int y, uint32_t p) {
        if (width_ <= 1) {
            gdi::plot(r_, x, y, p, rop_);
            return;
        }
        // A width of 4 gives a = 1, so x = 10 covers columns 9 to 12: an even width reaches one
        // pixel further right and down.
        const int a = (width_ - 1) / 2;
        gdi::fillRect(r_, RECT{x - a, y - a, x - a + width_, y - a + width_}, p, rop_);
    }

    const Raster& r_;
    int rop_;
    uint32_t color_;
    uint32_t gap_;
    bool opaque_;
    DashPattern pattern_;
    int width_;
    int part_ = 0;
    int step_ = 0;
};

// The pixels of a line from (x0, y0) up to but not including (x1, y1), device coordinates.
void bresenham(int x0, int y0, int x1, int y1, PenPlotter& plotter) {
    // dy is kept negative so that one error term can weigh both directions. From (0, 0) to (3, 1),
    // err starts at 2 and the points are (0, 0), (1, 0) and (2, 1); the step to (2, 1) passes both
    // tests and so moves diagonally.
    const int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
    const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
    int err = dx + dy;
    // Equal end points draw nothing. Leaving out the end also means that joined lines do not draw
    // their shared pixel twice, which would show in an inverting mode.
    while (x0 != x1 || y0 != y1) {
        plotter.point(x0, y0);
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x0 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y0 += sy;
        }
    }
}

gdi::Pen penOf(const gdi::DcState& st) {
    const gdi::Pen* p = gdi::findPen(st.pen);
    return p ? *p : gdi::Pen{};
}

// The rectangle with left <= right and top <= bottom.
RECT ordered(int l, int t, int r, int b) {
    return RECT{std::min(l, r), std::min(t, b), std::max(l, r), std::max(t, b)};
}

void fillRegion(const Raster& r, const Region& region, uint32_t p, int rop) {
    for (const RECT& part : region.rects()) gdi::fillRect(r, part, p, rop);
}

// The outline of a rectangle (device coordinates, at least 2x2) in a one-pixel styled pen, as one
// closed path so each pixel is drawn once and the dashes run on around the corners.
void styledOutline(const RECT& d, PenPlotter& plotter) {
    // Each side stops short of its last corner, which the next side draws first: a 3x3 square
    // takes 4 * 2 = 8 points.
    for (int x = d.left; x < d.right - 1; ++x) plotter.point(x, d.top);
    for (int y = d.top; y < d.bottom - 1; ++y) plotter.point(d.right - 1, y);
    for (int x = d.right - 1; x > d.left; --x) plotter.point(x, d.bottom - 1);
    for (int y = d.bottom - 1; y > d.top; --y) plotter.point(d.left, y);
}

}  // namespace

int FillRect(HDC h, const RECT* rect, HBRUSH brush) {
    gdi::DeviceContext* dc = gdi::findDC(h);
    Raster r;
    COLORREF color = 0;
    if (!dc || !rect || !gdi::rasterOf(*dc, r)) return FALSE;
    // A brush without a colour is a failure here, whereas Rectangle just leaves out the filling.
    if (!gdi::brushColor(brush, color)) return FALSE;
    // The mode is fixed to R2_COPYPEN, so the DC's own rop2 has no effect.
    gdi::fillRect(r, gdi::toDevice(r, *rect), gdi::rasterPixel(r, color), R2_COPYPEN);
    return TRUE;
}

int FrameRect(HDC h, const RECT* rect, HBRUSH brush) {
    gdi::DeviceContext* dc = gdi::findDC(h);
    Raster r;
    COLORREF color = 0;
    if (!dc || !rect || !gdi::rasterOf(*dc, r)) return FALSE;
    if (!gdi::brushColor(brush, color)) return FALSE;
    const RECT d = gdi::toDevice(r, *rect);
    Region frame(d);
    frame.subtract(RECT{d.left + 1, d.top + 1, d.right - 1, d.bottom - 1});
    fillRegion(r, frame, gdi::rasterPixel(r, color), R2_COPYPEN);
    return TRUE;
}

BOOL Rectangle(HDC h, int left, int top, int right, int bottom) {
    gdi::DeviceContext* dc = gdi::findDC(h);
    Raster r;
    if (!dc || !gdi::rasterOf(*dc, r)) return FALSE;
    const gdi::DcState& st = dc->state;
    const RECT d = gdi::toDevice(r, ordered(left, top, right, bottom));
    const gdi::Pen pen = penOf(st);
    COLORREF brushColor = 0;
    const bool filled = gdi::brushColor(st.brush, brushColor);
    const uint32_t fill = gdi::rasterPixel(r, brushColor);

    if (pen.style == PS_NULL) {
        // With no outline to draw, the fill also leaves out the last column and row, as Windows
        // does.
        if (filled) gdi::fillRect(r, RECT{d.left, d.top, d.right - 1, d.bottom - 1}, fill, st.rop2);
        return TRUE;
    }
    const int w = pen.width;
    RECT outer = d, inner{};
    if (pen.style == PS_INSIDEFRAME) {
        // The full pen width goes inwards, so outer stays the rectangle itself.
        inner = RECT{d.left + w, d.top + w, d.right - w, d.bottom - w};
    } else {
        // The pen is centred on the outline through the outermost pixels of the rectangle.
        const int before = (w - 1) / 2, after = w / 2;
        // For a width of 4, before is 1 and after is 2. A left edge at 10 then gives outer 9 and
        // inner 13, a border of columns 9 to 12.
        outer = RECT{d.left - before, d.top - before, d.right + after, d.bottom + after};
        inner = RECT{d.left + after + 1, d.top + after + 1, d.right - 1 - before, d.bottom - 1 - before};
    }
    if (filled && !rectEmpty(inner)) gdi::fillRect(r, inner, fill, st.rop2);

    const bool styled = w <= 1 && pen.style != PS_SOLID && pen.style != PS_INSIDEFRAME;
    // The dashed path needs at least 2x2 pixels; anything smaller falls through and is drawn
    // unbroken.
    if (styled && d.right - d.left >= 2 && d.bottom - d.top >= 2) {
        PenPlotter plotter(r, st, pen);
        styledOutline(d, plotter);
        return TRUE;
    }
    Region frame(outer);
    // A thick pen can use up the inside: a 4x4 inside frame of width 2 has an empty inner and is
    // painted whole in the pen colour.
    if (!rectEmpty(inner)) frame.subtract(inner);
    fillRegion(r, frame, gdi::rasterPixel(r, pen.color), st.rop2);
    return TRUE;
}

DWORD MoveTo(HDC h, int x, int y) {
    POINT old;
    if (!MoveToEx(h, x, y, &old)) return 0;
    // x goes into the low word and y into the high word, each cut to 16 bits.
    return DWORD(MAKELONG(WORD(old.x), WORD(old.y)));
}

BOOL MoveToEx(HDC h, int x, int y, POINT* old) {
    gdi::DeviceContext* dc = gdi::findDC(h);
    if (!dc) return FALSE;
    if (old) *old = dc->state.position;
    dc->state.position = POINT{x, y};
    return TRUE;
}

DWORD GetCurrentPosition(HDC h) {
    gdi::DeviceContext* dc = gdi::findDC(h);
    if (!dc) return 0;
    return DWORD(MAKELONG(WORD(dc->state.position.x), WORD(dc->state.position.y)));
}

BOOL LineTo(HDC h, int x, int y) {
    gdi::DeviceContext* dc = gdi::findDC(h);
    if (!dc) return FALSE;
    const POINT from = dc->state.position;
    // The position moves even when nothing can be drawn, so the next LineTo still starts from the
    // right point.
    dc->state.position = POINT{x, y};
    Raster r;
    if (!gdi::rasterOf(*dc, r)) return dc->kind == gdi::DeviceContext::Kind::Info ? FALSE : TRUE;
    const gdi::Pen pen = penOf(dc->state);
    if (pen.style == PS_NULL) return TRUE;
    PenPlotter plotter(r, dc->state, pen);
    bresenham(from.x + r.origin.x, from.y + r.origin.y, x + r.origin.x, y + r.origin.y, plotter);
    return TRUE;
}

void InvertRect(HDC h, const RECT* rect) {
    gdi::DeviceContext* dc = gdi::findDC(h);
    Raster r;
    if (!dc || !rect || !gdi::rasterOf(*dc, r)) return;
    // R2_NOT inverts what is there and ignores the pen value passed with it.
    gdi::fillRect(r, gdi::toDevice(r, *rect), 0xFFFFFF, R2_NOT);
}

void DrawFocusRect(HDC h, const RECT* rect) {
    gdi::DeviceContext* dc = gdi::findDC(h);
    Raster r;
    if (!dc || !rect || !gdi::rasterOf(*dc, r)) return;
    gdi::focusFrame(r, gdi::toDevice(r, *rect));
}

BOOL PatBlt(HDC h, int x, int y, int width, int height, DWORD rop) {
    gdi::DeviceContext* dc = gdi::findDC(h);
    Raster r;
    if (!dc || !gdi::rasterOf(*dc, r)) return FALSE;
    const unsigned code = gdi::rop3Code(rop);
    // There is no source DC here, so a code that reads one, such as SRCCOPY's, is refused.
    if (gdi::rop3UsesSource(code)) return FALSE;
    COLORREF color = 0;
    if (gdi::rop3UsesPattern(code) && !gdi::brushColor(dc->state.brush, color)) return TRUE;  // null brush
    // Negative sizes are put in order first: x = 10 with a width of -4 fills columns 6 to 9.
    const RECT d = gdi::toDevice(r, ordered(x, y, x + width, y + height));
    gdi::patRect(r, d, gdi::rasterPixel(r, color), code);
    return TRUE;
}

COLORREF SetPixel(HDC h, int x, int y, COLORREF color) {
    gdi::DeviceContext* dc = gdi::findDC(h);
    Raster r;
    if (!dc || !gdi::rasterOf(*dc, r)) return kInvalidColor;
    const int dx = x + r.origin.x, dy = y + r.origin.y;
    if (!gdi::inClip(r, dx, dy)) return kInvalidColor;
    const uint32_t p = gdi::rasterPixel(r, color);
    gdi::plot(r, dx, dy, p, R2_COPYPEN);
    // Built from the pixel that was stored, so the caller sees what rasterPixel made of the colour
    // on this surface.
    return gdi::colorOf(p);
}

COLORREF GetPixel(HDC h, int x, int y) {
    gdi::DeviceContext* dc = gdi::findDC(h);
    Raster r;
    if (!dc || !gdi::rasterOf(*dc, r)) return kInvalidColor;
    const int dx = x + r.origin.x, dy = y + r.origin.y;
    // This test must stay ahead of the direct row access below, which checks nothing itself.
    if (!gdi::inClip(r, dx, dy)) return kInvalidColor;
    return gdi::colorOf(r.row(dy)[dx]);
}
