// Menu painting: bar items, popup items with check marks, key hints and nested-popup arrows,
// separators, and the system-menu and restore boxes of a maximised MDI child.
#include "platform/user/menu_paint.h"

#include "platform/gdi/screen_dc.h"
#include "platform/user/internal.h"
#include "platform/win16/gdi.h"

namespace user::menus {

namespace {

// Takes a COLOR_ index, not an RGB value: an index plus one stands for the system colour's brush,
// so there is nothing to create or delete. Empty and inverted rectangles are skipped, which lets
// callers pass computed ones unchecked, as paintPopup does with the space below its last item.
void fill(HDC dc, const RECT& r, int color) {
    if (r.right > r.left && r.bottom > r.top) FillRect(dc, &r, HBRUSH(color + 1));
}

// Ends are exclusive: x0 = 2 and x1 = 5 paint the pixels 2, 3 and 4.
void hline(HDC dc, int x0, int x1, int y, int color) { fill(dc, RECT{x0, y, x1, y + 1}, color); }
void vline(HDC dc, int x, int y0, int y1, int color) { fill(dc, RECT{x, y0, x + 1, y1}, color); }

// A check mark of 7 x 6 pixels, drawn two pixels thick, its top-left corner at (x, y).
void drawCheckMark(HDC dc, int x, int y, COLORREF color) {
    // One string for each pixel row, 8 columns wide; paintPopupItem centres the mark by that 8, so
    // the two must change together.
    static const char* const rows[] = {"......##", ".....##.", "##..##..", ".####...", "..##....", "...#...."};
    for (int r = 0; r < 6; ++r)
        for (int c = 0; rows[r][c]; ++c)
            if (rows[r][c] == '#') SetPixel(dc, x + c, y + r, color);
}

// A solid triangle pointing right (the arrow of a nested popup), `rows` pixels high.
void drawRightArrow(HDC dc, int x, int cy, int rows, COLORREF color) {
    HBRUSH b = CreateSolidBrush(color);
    // Each column is two pixels shorter than the one before. With rows = 7 the first spans cy - 3
    // to cy + 3 and the fourth is the single pixel at cy, so the arrow is 4 pixels wide.
    for (int i = 0; i <= rows / 2; ++i) {
        RECT r{x + i, cy - rows / 2 + i, x + i + 1, cy + rows / 2 - i + 1};
        FillRect(dc, &r, b);
    }
    DeleteObject(b);
}

// A triangle pointing up or down, centred in `r`, `size` pixels across its base.
void drawTriangle(HDC dc, const RECT& r, bool up, int size, int color) {
    int cx = (r.left + r.right) / 2, cy = (r.top + r.bottom) / 2, half = size / 2;
    // Runs from the tip to the base, whichever way it points. For size 7, half is 3: pointing up,
    // the widths 1, 3, 5 and 7 fall on rows cy - 1 to cy + 2; pointing down, the tip is at cy + 1
    // and the base at cy - 2.
    for (int i = 0; i <= half; ++i) {
        int y = up ? cy - half / 2 + i : cy + half / 2 - i;
        hline(dc, cx - i, cx + i + 1, y, color);
    }
}

void raisedFace(HDC dc, const RECT& r, bool pressed) {
    fill(dc, r, COLOR_BTNFACE);
    if (pressed) {
        hline(dc, r.left, r.right, r.top, COLOR_BTNSHADOW);
        vline(dc, r.left, r.top, r.bottom, COLOR_BTNSHADOW);
        return;
    }
    // The light edges stop one pixel short so that the top-right and bottom-left corners belong to
    // the shadow.
    hline(dc, r.left, r.right - 1, r.top, COLOR_BTNHIGHLIGHT);
    vline(dc, r.left, r.top, r.bottom - 1, COLOR_BTNHIGHLIGHT);
    hline(dc, r.left, r.right, r.bottom - 1, COLOR_BTNSHADOW);
    vline(dc, r.right - 1, r.top, r.bottom, COLOR_BTNSHADOW);
}

// The child's system-menu box: a grey box with the short white bar of child windows.
void paintChildSystemBox(HDC dc, const RECT& r, bool hilite) {
    fill(dc, r, COLOR_BTNFACE);
    int bw = 9, bh = 3;
    int x = r.left + (r.right - r.left - bw) / 2, y = r.top + (r.bottom - r.top - bh) / 2;
    // The shadow is drawn first, one pixel down and right; the bar then covers all of it but the
    // right column and bottom row. Framing the 9 x 3 bar leaves a white core of 7 x 1.
    fill(dc, RECT{x + 1, y + 1, x + bw + 1, y + bh + 1}, COLOR_BTNSHADOW);
    RECT bar{x, y, x + bw, y + bh};
    fill(dc, bar, COLOR_BTNHIGHLIGHT);
    FrameRect(dc, &bar, HBRUSH(COLOR_WINDOWFRAME + 1));
    if (hilite) InvertRect(dc, &r);
}

// The restore box: a raised button with an up and a down arrow, pressed while highlighted.
void paintRestoreBox(HDC dc, const RECT& r, bool pressed) {
    raisedFace(dc, r, pressed);
    RECT a = r;
    if (pressed) OffsetRect(&a, 1, 1);
    // The two halves overlap by two rows, which draws the arrows together. In an unpressed box
    // from 0 to 18, mid is 9: the up arrow takes rows 4 to 7 and the down arrow rows 10 to 13.
    int mid = (a.top + a.bottom) / 2;
    drawTriangle(dc, RECT{a.left, a.top + 1, a.right, mid + 1}, true, 7, COLOR_BTNTEXT);
    drawTriangle(dc, RECT{a.left, mid - 1, a.right, a.bottom - 1}, false, 7, COLOR_BTNTEXT);
}

void paintBarItem(HDC dc, const MenuItem& it, const RECT& r) {
    bool hilite = (it.flags & MF_HILITE) != 0;
    if (it.glyph == Glyph::ChildSystemBox) return paintChildSystemBox(dc, r, hilite);
    if (it.glyph == Glyph::RestoreBox) return paintRestoreBox(dc, r, hilite);
    fill(dc, r, hilite ? COLOR_HIGHLIGHT : COLOR_MENU);
    // Gray wins over highlight for the text, while the background still shows the highlight, so a
    // selected grayed item stays readable as unavailable.
    int color = (it.flags & MF_GRAYED) ? COLOR_GRAYTEXT : hilite ? COLOR_HIGHLIGHTTEXT : COLOR_MENUTEXT;
    SetTextColor(dc, GetSysColor(color));
    RECT t = r;
    std::string label = itemLabel(it.text);
    // The label keeps its "&" because DrawText turns it into the underline of the access letter.
    DrawText(dc, label.c_str(), -1, &t, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}

void paintPopupItem(HDC dc, const MenuItem& it, const RECT& r, const PopupLayout& l) {
    const MenuMetrics& m = menuMetrics();
    if (it.flags & MF_SEPARATOR) {
        fill(dc, r, COLOR_MENU);
        hline(dc, r.left, r.right, (r.top + r.bottom) / 2, COLOR_MENUTEXT);
        return;
    }
    bool hilite = (it.flags & MF_HILITE) != 0;
    fill(dc, r, hilite ? COLOR_HIGHLIGHT : COLOR_MENU);
    COLORREF color = GetSysColor((it.flags & MF_GRAYED) ? COLOR_GRAYTEXT
                                 : hilite               ? COLOR_HIGHLIGHTTEXT
                                                        : COLOR_MENUTEXT);
    SetTextColor(dc, color);
    int cy = (r.top + r.bottom) / 2;
    // Centres the mark in the check column: with a column of 20 it starts (20 - 8) / 2 + 1 = 7
    // pixels in, and cy - 3 centres its six rows.
    if (it.flags & MF_CHECKED) drawCheckMark(dc, r.left + (m.checkColumn - 8) / 2 + 1, cy - 3, color);
    RECT label{r.left + m.checkColumn, r.top, l.hintRight, r.bottom};
    std::string text = itemLabel(it.text);
    DrawText(dc, text.c_str(), -1, &label, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    std::string hint = itemHint(it.text);
    if (!hint.empty()) {
        // The same rectangle as the label's, but right-aligned, so all hints end at hintRight.
        // Nothing here keeps the two texts apart; the layout's width must.
        RECT h{r.left + m.checkColumn, r.top, l.hintRight, r.bottom};
        DrawText(dc, hint.c_str(), -1, &h, DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
    }
    if (it.flags & MF_POPUP) drawRightArrow(dc, r.right - m.arrowColumn + 5, cy, 7, color);
}

}  // namespace

void paintBar(HWND window, HMENU menu, HDC dc, const RECT& bar) {
    (void)window;
    // Filled before the lookup, so a bar whose menu handle is no longer valid is still cleared.
    fill(dc, bar, COLOR_MENU);
    Menu* m = findMenu(menu);
    if (!m) return;
    BarLayout l = layoutBar(m, bar.right - bar.left);
    SetBkMode(dc, TRANSPARENT);
    for (size_t i = 0; i < m->items.size(); ++i) {
        RECT r = l.items[i];
        OffsetRect(&r, bar.left, bar.top);
        if (r.right > bar.right) r.right = bar.right;
        paintBarItem(dc, m->items[i], r);
    }
}

void repaintBar(HWND window) {
    Window* w = findWindow(window);
    // Selecting and deselecting slots calls this freely, so a window that shows no bar is passed
    // over quietly.
    if (!w || isChildStyle(w) || !w->menu || (w->style & WS_MINIMIZE) || !reallyVisible(w)) return;
    NcLayout nl = ncLayout(w, localWindowRect(w));
    if (rectEmpty(nl.menuBar)) return;
    HDC dc = ncWindowDC(w);
    if (!dc) return;
    paintBar(window, w->menu, dc, nl.menuBar);
    gdiDeleteScreenDC(dc);
}

void paintPopup(HDC dc, const Menu* menu, const PopupLayout& layout, const RECT& area) {
    if (!menu) return;
    SetBkMode(dc, TRANSPARENT);
    // Bounded by both lists, because the menu may have gained or lost items since the layout was
    // made.
    for (size_t i = 0; i < menu->items.size() && i < layout.items.size(); ++i) {
        const RECT& r = layout.items[i];
        if (r.bottom <= area.top || r.top >= area.bottom) continue;
        paintPopupItem(dc, menu->items[i], r, layout);
    }
    // The popup window does not erase its background, so the part below the last item is filled
    // here. If `area` ends above that point the rectangle is inverted and fill() ignores it.
    RECT rest{0, layout.items.empty() ? 0 : layout.items.back().bottom, layout.width, area.bottom};
    fill(dc, rest, COLOR_MENU);
}

void hiliteSystemBox(HWND window, bool on) {
    Window* w = findWindow(window);
    if (!w || !reallyVisible(w)) return;
    // Switching off repaints the caption instead of inverting back, so it may be repeated.
    // Switching on is a plain inversion: twice in a row would cancel out.
    if (!on || (w->style & WS_MINIMIZE)) {
        // The caption paints the box in its normal look; an icon is not inverted.
        if (!(w->style & WS_MINIMIZE)) paintCaption(w);
        return;
    }
    NcLayout nl = ncLayout(w, localWindowRect(w));
    if (rectEmpty(nl.sysBox)) return;
    HDC dc = ncWindowDC(w);
    if (!dc) return;
    InvertRect(dc, &nl.sysBox);
    gdiDeleteScreenDC(dc);
}

}  // namespace user::menus
