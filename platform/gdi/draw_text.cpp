// DrawText: text formatted in a rectangle — lines, word breaks, alignment, tabs and "&" mnemonics.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "platform/gdi/text_render.h"

namespace {

// One line to draw: its text without prefix characters, and the index of the character to
// underline (-1 for none).
struct Line {
    std::string text;
    int underline = -1;
    int width = 0;
};

// Splits the text into paragraphs at CR LF, LF or CR (unless single-line), and removes the "&"
// prefixes: "&x" underlines x, "&&" is one "&". The last paragraph (the only one of a single
// line) is left in `last`, the ones before it go to `before`, so a single line takes no list.
void paragraphsOf(const char* text, int count, UINT format, std::vector<Line>& before, Line& last) {
    Line current;
    const bool single = format & DT_SINGLELINE;
    const bool prefix = !(format & DT_NOPREFIX);
    for (int i = 0; i < count; ++i) {
        const char c = text[i];
        if (!single && (c == '\r' || c == '\n')) {
            if (c == '\r' && i + 1 < count && text[i + 1] == '\n') ++i;
            before.push_back(std::move(current));
            current = Line{};
            continue;
        }
        if (prefix && c == '&') {
            if (i + 1 >= count) break;  // a lone "&" at the end shows nothing
            if (text[i + 1] != '&' && current.underline < 0) current.underline = int(current.text.size());
            ++i;
            current.text += text[i];
            continue;
        }
        current.text += c;
    }
    last = std::move(current);
}

// Breaks a paragraph into lines no wider than `limit` at blanks; a word wider than the limit
// stays whole on its own line. The blanks at a break are dropped.
void wrapInto(const Line& para, int limit, gdi::FontFace& face, const gdi::TabStops* tabs, std::vector<Line>& out) {
    const std::string& s = para.text;
    size_t start = 0;
    for (;;) {
        size_t end = start;  // end of the last word that fits
        size_t pos = start;  // start of the next word
        bool done = false;
        for (;;) {
            size_t wordEnd = pos;
            while (wordEnd < s.size() && s[wordEnd] != ' ') ++wordEnd;
            const int w = gdi::textWidth(face, s.data() + start, int(wordEnd - start), tabs);
            if (w > limit && end > start) break;
            end = wordEnd;
            pos = wordEnd;
            while (pos < s.size() && s[pos] == ' ') ++pos;
            if (pos >= s.size()) {
                done = true;
                break;
            }
        }
        Line line;
        line.text = s.substr(start, end - start);
        if (para.underline >= int(start) && para.underline < int(end)) line.underline = para.underline - int(start);
        out.push_back(std::move(line));
        if (done) return;
        start = pos;
    }
}

}  // namespace

int DrawText(HDC h, LPCSTR text, int count, RECT* rect, UINT format) {
    gdi::DeviceContext* dc = gdi::findDC(h);
    if (!dc || !rect) return 0;
    const int n = !text ? 0 : count < 0 ? int(std::strlen(text)) : count;
    gdi::FontFace& face = gdi::fontOf(*dc);
    const gdi::FontMetrics& m = face.metrics();
    const int lineHeight = m.height + ((format & DT_EXTERNALLEADING) ? m.externalLeading : 0);

    gdi::TabStops tabs;
    const int perStop = (format & DT_TABSTOP) ? int((format >> 8) & 0xFF) : 8;
    tabs.spacing = std::max(1, perStop) * m.aveCharWidth;
    const gdi::TabStops* t = (format & DT_EXPANDTABS) ? &tabs : nullptr;
    // DT_TABSTOP reuses bits 8-15, so with it those bits are no flags.
    if (format & DT_TABSTOP) format &= ~0xFF00u;

    // The lines are `several`, then `last` when `hasLast`: a single line needs no list.
    std::vector<Line> several;
    Line last;
    bool hasLast = false;
    if (n > 0) {
        std::vector<Line> before;
        paragraphsOf(text, n, format, before, last);
        hasLast = true;
        if ((format & DT_WORDBREAK) && !(format & DT_SINGLELINE)) {
            const int limit = rect->right - rect->left;
            for (const Line& para : before) wrapInto(para, limit, face, t, several);
            wrapInto(last, limit, face, t, several);
            hasLast = false;
        } else {
            several = std::move(before);
        }
    }
    const auto forEachLine = [&](auto&& f) {
        for (Line& l : several) f(l);
        if (hasLast) f(last);
    };
    int widest = 0;
    forEachLine([&](Line& l) {
        l.width = gdi::textWidth(face, l.text.data(), int(l.text.size()), t);
        widest = std::max(widest, l.width);
    });
    const int height = int(several.size() + (hasLast ? 1 : 0)) * lineHeight;
    if (format & DT_CALCRECT) {
        rect->right = rect->left + widest;
        rect->bottom = rect->top + height;
        return height;
    }

    int y = rect->top;
    if (format & DT_SINGLELINE) {
        if (format & DT_VCENTER) y = rect->top + (rect->bottom - rect->top - height) / 2;
        else if (format & DT_BOTTOM) y = rect->bottom - height;
    }
    const int result =
        (format & DT_SINGLELINE) && (format & (DT_VCENTER | DT_BOTTOM)) ? y + height - rect->top : height;

    gdi::Raster r;
    if (!gdi::rasterOf(*dc, r)) return result;
    const RECT box = (format & DT_NOCLIP) ? gdi::kNoBox : gdi::toDevice(r, *rect);
    const uint32_t ink = gdi::rasterPixel(r, dc->state.textColor);
    const uint32_t paper = gdi::rasterPixel(r, dc->state.bkColor);
    forEachLine([&](const Line& l) {
        int x = rect->left;
        if (format & DT_CENTER) x = rect->left + (rect->right - rect->left - l.width) / 2;
        else if (format & DT_RIGHT) x = rect->right - l.width;
        const int dx = x + r.origin.x, dy = y + r.origin.y;
        gdi::TabStops lineTabs = tabs;
        lineTabs.origin = dx;
        const gdi::TabStops* lt = t ? &lineTabs : nullptr;
        if (dc->state.bkMode == OPAQUE)
            gdi::fillRect(r, rectIntersection(box, RECT{dx, dy, dx + l.width, dy + lineHeight}), paper, R2_COPYPEN);
        gdi::drawGlyphs(r, face, dx, dy, l.text.data(), int(l.text.size()), ink, box, lt);
        if (l.underline >= 0) {
            const int ux = dx + gdi::textOffset(face, l.text.data(), l.underline, lt, dx);
            const int uw = face.advance(uint8_t(l.text[size_t(l.underline)]));
            const int uy = dy + std::min(m.ascent + 1, m.height - 1);
            gdi::fillRect(r, rectIntersection(box, RECT{ux, uy, ux + uw, uy + 1}), ink, R2_COPYPEN);
        }
        y += lineHeight;
    });
    return result;
}
