// Text output and measurement: TextOut, TabbedTextOut, extents and text metrics.
#include <cstring>

#include "platform/gdi/text_render.h"

namespace {

// Draws and measures single lines of text for a device context. The output functions go through
// outputText, which shifts logical coordinates to the surface, fills the background and draws the
// glyphs; the extent functions measure without drawing. The count is settled here first: a
// negative one means up to the terminator, and a null text is empty whatever the count says.
int lengthOf(LPCSTR text, int count) {
    if (!text) return 0;
    return count < 0 ? int(std::strlen(text)) : count;
}

// The stops remain the caller's array, so the result must not outlive it. Without an array the
// count is forced to 0 and tabs fall every 8 average character widths, 56 pixels for a width of 7.
gdi::TabStops tabStopsOf(gdi::FontFace& face, int tabCount, const int* tabs, int origin) {
    gdi::TabStops t;
    t.count = tabs ? tabCount : 0;
    t.stops = tabs;
    t.spacing = 8 * face.metrics().aveCharWidth;
    t.origin = origin;
    return t;
}

// Draws a line of text at logical (x, y); the background is filled in OPAQUE mode. Returns the width.
int outputText(HDC h, int x, int y, LPCSTR text, int count, const gdi::TabStops* logicalTabs) {
    gdi::DeviceContext* dc = gdi::findDC(h);
    gdi::Raster r;
    // -1 stands for failure, because 0 is the proper width of an empty text.
    if (!dc || !gdi::rasterOf(*dc, r)) return -1;
    gdi::FontFace& face = gdi::fontOf(*dc);
    const int dx = x + r.origin.x, dy = y + r.origin.y;
    gdi::TabStops tabs;
    if (logicalTabs) {
        tabs = *logicalTabs;
        // Tab positions are worked out in surface coordinates, so the tab origin has to move
        // along. With the DC at 100, text at 10 and a spacing of 56, a tab goes to 156; unshifted
        // it would go to 112.
        tabs.origin += r.origin.x;
    }
    const gdi::TabStops* t = logicalTabs ? &tabs : nullptr;
    const int width = gdi::textWidth(face, text, count, t, dx);
    // Filled before the glyphs are drawn, which it would otherwise cover.
    if (dc->state.bkMode == OPAQUE)
        gdi::fillRect(r, RECT{dx, dy, dx + width, dy + face.metrics().height}, gdi::rasterPixel(r, dc->state.bkColor),
                      R2_COPYPEN);
    gdi::drawGlyphs(r, face, dx, dy, text, count, gdi::rasterPixel(r, dc->state.textColor), gdi::kNoBox, t);
    return width;
}

}  // namespace

BOOL TextOut(HDC h, int x, int y, LPCSTR text, int count) {
    return outputText(h, x, y, text, lengthOf(text, count), nullptr) >= 0;
}

DWORD GetTextExtent(HDC h, LPCSTR text, int count) {
    SIZE s;
    if (!GetTextExtentPoint(h, text, count, &s)) return 0;
    // Each half keeps 16 bits, so a width of 70000 comes back as 4464.
    return DWORD(MAKELONG(WORD(s.cx), WORD(s.cy)));
}

BOOL GetTextExtentPoint(HDC h, LPCSTR text, int count, SIZE* size) {
    gdi::DeviceContext* dc = gdi::findDC(h);
    if (!dc || !size) return FALSE;
    gdi::FontFace& face = gdi::fontOf(*dc);
    size->cx = face.width(text, lengthOf(text, count));
    size->cy = face.metrics().height;
    return TRUE;
}

BOOL GetTextMetrics(HDC h, TEXTMETRIC* tm) {
    gdi::DeviceContext* dc = gdi::findDC(h);
    if (!dc || !tm) return FALSE;
    const gdi::FontMetrics& m = gdi::fontOf(*dc).metrics();
    *tm = TEXTMETRIC{};
    tm->tmHeight = m.height;
    tm->tmAscent = m.ascent;
    tm->tmDescent = m.descent;
    tm->tmInternalLeading = m.internalLeading;
    tm->tmExternalLeading = m.externalLeading;
    tm->tmAveCharWidth = m.aveCharWidth;
    tm->tmMaxCharWidth = m.maxCharWidth;
    tm->tmWeight = m.weight;
    tm->tmFirstChar = 0x20;
    tm->tmLastChar = 0xFF;
    tm->tmDefaultChar = 0x80;
    tm->tmBreakChar = 0x20;
    // Windows sets the low bit for a variable pitch font.
    tm->tmPitchAndFamily = m.fixedPitch ? 0x30 : 0x21;  // FF_MODERN fixed, FF_SWISS variable
    tm->tmCharSet = 0;                                  // ANSI_CHARSET: every font shows Windows-1252
    tm->tmDigitizedAspectX = 96;
    tm->tmDigitizedAspectY = 96;
    return TRUE;
}

LONG TabbedTextOut(HDC h, int x, int y, LPCSTR text, int count, int tabCount, const int* tabs, int tabOrigin) {
    gdi::DeviceContext* dc = gdi::findDC(h);
    if (!dc) return 0;
    gdi::FontFace& face = gdi::fontOf(*dc);
    const int n = lengthOf(text, count);
    const gdi::TabStops t = tabStopsOf(face, tabCount, tabs, tabOrigin);
    const int width = outputText(h, x, y, text, n, &t);
    if (width < 0) return 0;
    return MAKELONG(WORD(width), WORD(face.metrics().height));
}

DWORD GetTabbedTextExtent(HDC h, LPCSTR text, int count, int tabCount, const int* tabs) {
    gdi::DeviceContext* dc = gdi::findDC(h);
    if (!dc) return 0;
    gdi::FontFace& face = gdi::fontOf(*dc);
    const gdi::TabStops t = tabStopsOf(face, tabCount, tabs, 0);
    // Start and tab origin are both 0, which gives TabbedTextOut's width when its x equals its tab
    // origin; otherwise tabs can come out wider or narrower there.
    const int width = gdi::textWidth(face, text, lengthOf(text, count), &t, 0);
    return DWORD(MAKELONG(WORD(width), WORD(face.metrics().height)));
}
