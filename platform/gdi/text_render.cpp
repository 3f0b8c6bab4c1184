// Glyph drawing and text measurement with tab stops.
#include "platform/gdi/text_render.h"

#include <algorithm>

namespace gdi {

// Walks a pen along the text to find widths, character positions and the spans to paint. Measuring
// and drawing advance the pen by the same rule, so a background sized by one fits the glyphs of
// the other. Both take the starting x, because the width of a tab depends on where the pen stands.
int TabStops::next(int x) const {
    const int rel = x - origin;
    if (count > 1 && stops) {
        // The first stop beyond the pen is taken, so the stops must be in ascending order.
        for (int i = 0; i < count; ++i)
            if (stops[i] > rel) return origin + stops[i];
    }
    int step = spacing;
    // A single stop is a repeating distance: with 40, a pen at 85 goes to (85 / 40 + 1) * 40 =
    // 120.
    if (count == 1 && stops && stops[0] > 0) step = stops[0];
    if (step <= 0) step = 1;
    const int base = rel < 0 ? 0 : rel / step + 1;
    return origin + base * step;
}

int textOffset(FontFace& face, const char* text, int index, const TabStops* tabs, int x) {
    const int start = x;
    for (int i = 0; i < index; ++i) {
        // char may be signed, and characters from 0x80 up would then turn negative.
        const uint8_t c = uint8_t(text[i]);
        x = (tabs && c == '\t') ? tabs->next(x) : x + face.advance(c);
    }
    return x - start;
}

int textWidth(FontFace& face, const char* text, int count, const TabStops* tabs, int x) {
    return textOffset(face, text, count, tabs, x);
}

int drawGlyphs(const Raster& r, FontFace& face, int x, int y, const char* text, int count, uint32_t color,
               const RECT& box, const TabStops* tabs) {
    const int start = x;
    // Pen positions first, so each clip rectangle walks the glyphs once.
    int pen = x;
    for (int i = 0; i < count; ++i) {
        const uint8_t c = uint8_t(text[i]);
        pen = (tabs && c == '\t') ? tabs->next(pen) : pen + face.advance(c);
    }
    const int end = pen;
    const RECT textBox = rectIntersection(box, RECT{start, y, end, y + face.metrics().height});
    // The text's full width is returned even when nothing of it is visible, so callers can still
    // advance by it.
    if (rectEmpty(textBox)) return end - start;
    for (const RECT& c : r.clip) {
        const RECT cb = rectIntersection(textBox, c);
        if (rectEmpty(cb)) continue;
        pen = start;
        for (int i = 0; i < count && pen < cb.right; ++i) {
            const uint8_t ch = uint8_t(text[i]);
            if (tabs && ch == '\t') {
                pen = tabs->next(pen);
                continue;
            }
            const Glyph& g = face.glyph(ch);
            for (const GlyphRun& run : g.runs) {
                const int py = y + run.y;
                if (py < cb.top || py >= cb.bottom) continue;
                // With the pen at 10, a run from 2 to 6 and a clip starting at 14, pixels 14 and
                // 15 are painted.
                const int x0 = std::max(pen + run.x0, int(cb.left));
                const int x1 = std::min(pen + run.x1, int(cb.right));
                if (x0 >= x1) continue;
                std::fill(r.row(py) + x0, r.row(py) + x1, color);
            }
            pen += g.advance;
        }
    }
    touched(r);
    return end - start;
}

}  // namespace gdi
