// The non-client area in the Windows 3.1 look: sizing and dialog frames, the border line, the
// caption with its system-menu box and minimise/maximise boxes, the menu bar, the window scroll
// bars and the size box between them. Layout, hit testing and painting share ncLayout.
//
// Layout of an overlapped window (from its top edge): a 4-pixel sizing frame (a black line and
// three pixels of border colour), the 1-pixel border line, an 18-pixel caption, a line, the menu
// bar (18 pixels and a line), then the client area. SM_CYCAPTION (20) counts the caption with the
// lines above and below it. Scroll bars are 17 pixels wide and lie over the border line.
#include <algorithm>

#include "platform/gdi/region.h"
#include "platform/gdi/screen_dc.h"
#include "platform/user/hooks.h"
#include "platform/user/internal.h"
#include "platform/win16/gdi.h"

namespace user {

namespace {

// Divides a window's rectangle into frame, caption, boxes, menu bar, scroll bars and client area,
// then hit-tests and paints those parts. ncLayout gives rectangles relative to the window's top
// left corner, and an empty one means that the part is absent, so ncHitTest and the painters test
// the rectangles rather than repeat the style rules. Painting goes through a DC from frameDC whose
// origin is that same corner, so layout rectangles are drawn unchanged. The window's ncActive and
// pressedBox select the colours and the pressed look, and setPressedBox stores the new state
// before it repaints the caption.
bool hasCaption(const Window* w) { return (w->style & WS_CAPTION) == WS_CAPTION; }
// Right and bottom edges are outside, so an empty rectangle contains no point and absent parts can
// be tested without a check first.
bool contains(const RECT& r, POINT p) { return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom; }

void fill(HDC dc, const RECT& r, int color) {
    if (rectEmpty(r)) return;
    // A system colour index plus one stands for a brush in FillRect and FrameRect; the one keeps
    // index 0 from becoming a null handle.
    FillRect(dc, &r, HBRUSH(color + 1));
}

void frame(HDC dc, const RECT& r, int color) {
    if (rectEmpty(r)) return;
    FrameRect(dc, &r, HBRUSH(color + 1));
}

// The end coordinate is excluded here and in vline, as in any RECT.
void hline(HDC dc, int x0, int x1, int y, int color) { fill(dc, RECT{x0, y, x1, y + 1}, color); }
void vline(HDC dc, int x, int y0, int y1, int color) { fill(dc, RECT{x, y0, x + 1, y1}, color); }

// A solid triangle pointing up, down, left or right, centred in `r`, `size` pixels across its base.
enum class Arrow { Up, Down, Left, Right };

// Draws from the tip (i = 0) to the base, each line two pixels longer than the last. Size 9 gives
// half = 4 and five lines of 1, 3, 5, 7 and 9 pixels, from cy - 2 to cy + 2 for Up. An even size
// comes out one pixel wider than asked.
void triangle(HDC dc, const RECT& r, Arrow dir, int size, int color) {
    int cx = (r.left + r.right) / 2, cy = (r.top + r.bottom) / 2;
    int half = size / 2;  // rows of the triangle
    for (int i = 0; i < half + 1; ++i) {
        int len = 2 * i + 1;
        switch (dir) {
        case Arrow::Up: hline(dc, cx - i, cx - i + len, cy - half / 2 + i, color); break;
        case Arrow::Down: hline(dc, cx - i, cx - i + len, cy + half / 2 - i, color); break;
        case Arrow::Left: vline(dc, cx - half / 2 + i, cy - i, cy - i + len, color); break;
        case Arrow::Right: vline(dc, cx + half / 2 - i, cy - i, cy - i + len, color); break;
        }
    }
}

// A raised button face (white light at the top left, grey shadow at the bottom right); pressed, it
// shows the shadow at the top left only.
void buttonFace(HDC dc, const RECT& r, bool pressed, int depth) {
    fill(dc, r, COLOR_BTNFACE);
    if (pressed) {
        hline(dc, r.left, r.right, r.top, COLOR_BTNSHADOW);
        vline(dc, r.left, r.top, r.bottom, COLOR_BTNSHADOW);
        return;
    }
    // Shadow follows highlight in each round, so the shadow takes the top right and bottom left
    // pixels that both edges share. Each further round moves one pixel inwards.
    for (int i = 0; i < depth; ++i) {
        hline(dc, r.left, r.right - i, r.top + i, COLOR_BTNHIGHLIGHT);
        vline(dc, r.left + i, r.top, r.bottom - i, COLOR_BTNHIGHLIGHT);
        hline(dc, r.left + i, r.right, r.bottom - 1 - i, COLOR_BTNSHADOW);
        vline(dc, r.right - 1 - i, r.top + i, r.bottom, COLOR_BTNSHADOW);
    }
}

RECT offset(RECT r, int dx, int dy) { return RECT{r.left + dx, r.top + dy, r.right + dx, r.bottom + dy}; }

// The system-menu box: the long bar of a top-level window, the short one of a child window.
void paintSysBox(HDC dc, const RECT& box, bool child) {
    fill(dc, box, COLOR_BTNFACE);
    int w = box.right - box.left, h = box.bottom - box.top;
    int barW = child ? 9 : 13, barH = 3;
    int x = box.left + (w - barW) / 2, y = box.top + (h - barH) / 2;
    // The shadow has the bar's size, one pixel down and right, and must be drawn first: the bar
    // then covers all but its right and bottom edges. The frame takes the outer rows of the
    // 3-pixel bar, leaving one highlight row.
    RECT shadow{x + 1, y + 1, x + barW + 1, y + barH + 1};
    fill(dc, shadow, COLOR_BTNSHADOW);
    RECT bar{x, y, x + barW, y + barH};
    fill(dc, bar, COLOR_BTNHIGHLIGHT);
    frame(dc, bar, COLOR_WINDOWFRAME);
}

void paintMinMaxBox(HDC dc, const RECT& box, LRESULT which, bool zoomed, bool pressed) {
    buttonFace(dc, box, pressed, 1);
    // The glyph moves one pixel with the pressed face.
    RECT r = pressed ? offset(box, 1, 1) : box;
    int color = COLOR_BTNTEXT;
    if (which == HTMINBUTTON) {
        triangle(dc, r, Arrow::Down, 9, color);
    } else if (zoomed) {
        // A maximised window shows two small triangles for restoring. In a box from 0 to 18 the
        // halves are 0 to 10 and 8 to 18; after the one-pixel shifts the upper triangle fills rows
        // 5 to 8 and the lower one rows 10 to 13, with row 9 blank between them.
        RECT up{r.left, r.top, r.right, (r.top + r.bottom) / 2 + 1};
        RECT down{r.left, (r.top + r.bottom) / 2 - 1, r.right, r.bottom};
        triangle(dc, offset(up, 0, 1), Arrow::Up, 7, color);
        triangle(dc, offset(down, 0, -1), Arrow::Down, 7, color);
    } else {
        triangle(dc, r, Arrow::Up, 9, color);
    }
}

int captionColor(const Window* w) { return w->ncActive ? COLOR_ACTIVECAPTION : COLOR_INACTIVECAPTION; }
int captionTextColor(const Window* w) { return w->ncActive ? COLOR_CAPTIONTEXT : COLOR_INACTIVECAPTIONTEXT; }

void paintCaptionInto(Window* w, HDC dc, const NcLayout& l) {
    RECT cap = l.caption;
    fill(dc, cap, captionColor(w));
    RECT text = cap;
    if (!rectEmpty(l.sysBox)) {
        paintSysBox(dc, l.sysBox, isChildStyle(w));
        vline(dc, l.sysBox.right, cap.top, cap.bottom, COLOR_WINDOWFRAME);
        // The title is centred in what the boxes leave free, so each box that is present moves an
        // edge of the text rectangle past its separator line.
        text.left = l.sysBox.right + 1;
    }
    if (!rectEmpty(l.maxBox)) {
        paintMinMaxBox(dc, l.maxBox, HTMAXBUTTON, (w->style & WS_MAXIMIZE) != 0, w->pressedBox == HTMAXBUTTON);
        vline(dc, l.maxBox.left - 1, cap.top, cap.bottom, COLOR_WINDOWFRAME);
        text.right = l.maxBox.left - 1;
    }
    // Must come after the maximise box: the minimise box lies to its left, so its edge has to be
    // the one that finally limits the text.
    if (!rectEmpty(l.minBox)) {
        paintMinMaxBox(dc, l.minBox, HTMINBUTTON, false, w->pressedBox == HTMINBUTTON);
        vline(dc, l.minBox.left - 1, cap.top, cap.bottom, COLOR_WINDOWFRAME);
        text.right = l.minBox.left - 1;
    }
    if (!w->text.empty() && text.right > text.left) {
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, GetSysColor(captionTextColor(w)));
        DrawText(dc, w->text.c_str(), -1, &text, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    }
}

void paintFrame(Window* w, HDC dc, const NcLayout& l, const RECT& all) {
    if (l.frame > 0) {
        bool thick = (w->style & WS_THICKFRAME) != 0;
        int color = thick ? (w->ncActive ? COLOR_ACTIVEBORDER : COLOR_INACTIVEBORDER) : captionColor(w);
        frame(dc, all, COLOR_WINDOWFRAME);
        // The strips lie between the outer black line and the inner rectangle, 3 pixels wide for a
        // 4-pixel frame. The top and bottom strips run the full width and the side strips fill
        // only the height between them.
        RECT band{all.left + 1, all.top + 1, all.right - 1, all.bottom - 1};
        RECT inner{all.left + l.frame, all.top + l.frame, all.right - l.frame, all.bottom - l.frame};
        fill(dc, RECT{band.left, band.top, band.right, inner.top}, color);
        fill(dc, RECT{band.left, inner.bottom, band.right, band.bottom}, color);
        fill(dc, RECT{band.left, inner.top, inner.left, inner.bottom}, color);
        fill(dc, RECT{inner.right, inner.top, band.right, inner.bottom}, color);
        if (thick) {
            // The notches that mark where the corners of the sizing frame begin.
            int corner = l.frame + GetSystemMetrics(SM_CYCAPTION) - 1;
            // With a 4-pixel frame and SM_CYCAPTION 20, corner is 23, so the upper notches are on
            // row 23, the first row that ncHitTest no longer counts as a corner. Both places must
            // use the same formula.
            hline(dc, band.left, inner.left, all.top + corner, COLOR_WINDOWFRAME);
            hline(dc, inner.right, band.right, all.top + corner, COLOR_WINDOWFRAME);
            hline(dc, band.left, inner.left, all.bottom - 1 - corner, COLOR_WINDOWFRAME);
            hline(dc, inner.right, band.right, all.bottom - 1 - corner, COLOR_WINDOWFRAME);
            vline(dc, all.left + corner, band.top, inner.top, COLOR_WINDOWFRAME);
            vline(dc, all.left + corner, inner.bottom, band.bottom, COLOR_WINDOWFRAME);
            vline(dc, all.right - 1 - corner, band.top, inner.top, COLOR_WINDOWFRAME);
            vline(dc, all.right - 1 - corner, inner.bottom, band.bottom, COLOR_WINDOWFRAME);
        }
    }
    if (l.border > 0)
        frame(dc, RECT{all.left + l.frame, all.top + l.frame, all.right - l.frame, all.bottom - l.frame},
              COLOR_WINDOWFRAME);
}

// The window DC for non-client painting: the whole window, clipped to what shows and with the
// client area cut out.
HDC frameDC(Window* w) {
    // Children need no clipping of their own, since they show only inside the client area, which
    // is removed next.
    Region clip = visibleRegion(w, false, false);
    clip.subtract(screenClientRect(w));
    RECT r = screenWindowRect(w);
    // This DC is not entered in the list that releaseDC searches, so whoever receives it must free
    // it with gdiDeleteScreenDC.
    HDC dc = gdiCreateScreenDC(POINT{r.left, r.top}, clip);
    return dc;
}

}  // namespace

// Only the size of windowRect matters. The rectangle `in` starts inside frame and border, each
// part cuts its share from it in turn, and the remainder is the client area; the order of the
// steps therefore decides which part lies outside which.
NcLayout ncLayout(const Window* w, const RECT& windowRect) {
    NcLayout l;
    int width = windowRect.right - windowRect.left, height = windowRect.bottom - windowRect.top;
    if (w->style & WS_MINIMIZE) {
        l.client = RECT{0, 0, width, height};
        return l;
    }
    // WS_CAPTION is WS_BORDER and WS_DLGFRAME together, so the comparison holds only for a dialog
    // frame without a border. A sizing frame takes precedence over either dialog form.
    bool dlgFrame = (w->exStyle & WS_EX_DLGMODALFRAME) || ((w->style & WS_CAPTION) == WS_DLGFRAME);
    if (w->style & WS_THICKFRAME) l.frame = GetSystemMetrics(SM_CXFRAME);
    else if (dlgFrame) l.frame = GetSystemMetrics(SM_CXDLGFRAME);
    if (w->style & WS_BORDER) l.border = GetSystemMetrics(SM_CXBORDER);
    RECT in{l.frame + l.border, l.frame + l.border, width - l.frame - l.border, height - l.frame - l.border};

    if (hasCaption(w)) {
        int capH = GetSystemMetrics(SM_CYCAPTION) - 2;
        int box = GetSystemMetrics(SM_CXSIZE);
        l.caption = RECT{in.left, in.top, in.right, in.top + capH};
        int right = in.right;
        // Boxes are placed from the right edge inwards, each followed by one free column for its
        // separator. With in.right 200 and a box of 18, the maximise box spans 182 to 200, the
        // line is at 181 and the minimise box spans 163 to 181. Without a maximise box the
        // minimise box takes its place.
        if (w->style & WS_MAXIMIZEBOX) {
            l.maxBox = RECT{right - box, in.top, right, in.top + capH};
            right -= box + 1;
        }
        if (w->style & WS_MINIMIZEBOX) {
            l.minBox = RECT{right - box, in.top, right, in.top + capH};
            right -= box + 1;
        }
        if (w->style & WS_SYSMENU) l.sysBox = RECT{in.left, in.top, in.left + box, in.top + capH};
        in.top += capH + 1;
    }
    if (!(w->style & WS_CHILD) && w->menu) {
        int h = GetSystemMetrics(SM_CYMENU) + 1;
        // The hook's height must include the line below the bar, as the default does; zero or less
        // means no bar.
        if (auto& hook = userHooks().menuBarHeight) h = hook(w->handle, w->menu, in.right - in.left);
        if (h > 0) {
            l.menuBar = RECT{in.left, in.top, in.right, in.top + h - 1};
            in.top += h;
        }
    }
    int over = l.border > 0 ? 1 : 0;  // scroll bars lie over the border line
    int sv = GetSystemMetrics(SM_CXVSCROLL), sh = GetSystemMetrics(SM_CYHSCROLL);
    bool vs = (w->style & WS_VSCROLL) != 0, hs = (w->style & WS_HSCROLL) != 0;
    // A window too narrow for the bar gets none despite its style. With a border, in.right 199 and
    // a 17-pixel bar, the bar spans 183 to 200 and covers the border column, so the client area
    // loses only 16 pixels.
    if (vs && in.right - in.left >= sv) {
        l.vscroll = RECT{in.right - sv + over, in.top - over, in.right + over, in.bottom + over};
        in.right -= sv - over;
    }
    if (hs && in.bottom - in.top >= sh) {
        l.hscroll = RECT{in.left - over, in.bottom - sh + over, in.right + over, in.bottom + over};
        in.bottom -= sh - over;
    }
    if (!rectEmpty(l.vscroll) && !rectEmpty(l.hscroll)) {
        // Both bars are present, so the vertical one is cut back to end at the horizontal one,
        // which was already laid out against the reduced in.right. The size box gets the free
        // corner, inside the border line when there is one.
        l.vscroll.bottom = in.bottom + over;
        l.sizeBox = RECT{in.right + over, in.bottom + over, l.vscroll.right - over, l.hscroll.bottom - over};
        if (!over) l.sizeBox = RECT{in.right, in.bottom, l.vscroll.right, l.hscroll.bottom};
    }
    // A window smaller than its own frame and bars gets an empty client area, not one of negative
    // size.
    in.right = std::max(in.left, in.right);
    in.bottom = std::max(in.top, in.bottom);
    l.client = in;
    return l;
}

LRESULT ncHitTest(Window* w, POINT screen) {
    RECT wr = screenWindowRect(w);
    if (!contains(wr, screen)) return HTNOWHERE;
    // Has to precede the layout, which makes a minimised window all client area and would yield
    // HTCLIENT.
    if (w->style & WS_MINIMIZE) return HTCAPTION;
    POINT p{screen.x - wr.left, screen.y - wr.top};
    RECT all = localWindowRect(w);
    NcLayout l = ncLayout(w, all);
    if (contains(l.client, p)) return HTCLIENT;
    // A maximised window gives no sizing codes; points on its frame fall through to HTBORDER.
    if ((w->style & WS_THICKFRAME) && !(w->style & WS_MAXIMIZE)) {
        int f = l.frame;
        RECT inner{f, f, all.right - f, all.bottom - f};
        if (!contains(inner, p)) {
            // Corners reach along the edges beyond the frame's thickness. With f = 4 and corner =
            // 23, the point (10, 2) gives HTTOPLEFT, as does (2, 10), while (2, 40) gives HTLEFT
            // in a tall enough window.
            int corner = f + GetSystemMetrics(SM_CYCAPTION) - 1;
            bool left = p.x < corner, right = p.x >= all.right - corner;
            bool top = p.y < corner, bottom = p.y >= all.bottom - corner;
            if (p.y < f) return left ? HTTOPLEFT : right ? HTTOPRIGHT : HTTOP;
            if (p.y >= all.bottom - f) return left ? HTBOTTOMLEFT : right ? HTBOTTOMRIGHT : HTBOTTOM;
            if (p.x < f) return top ? HTTOPLEFT : bottom ? HTBOTTOMLEFT : HTLEFT;
            return top ? HTTOPRIGHT : bottom ? HTBOTTOMRIGHT : HTRIGHT;
        }
    }
    // The boxes lie within the caption rectangle and must be tested before it. The separator lines
    // beside them belong to no box and count as caption.
    if (contains(l.sysBox, p)) return HTSYSMENU;
    if (contains(l.minBox, p)) return HTMINBUTTON;
    if (contains(l.maxBox, p)) return HTMAXBUTTON;
    if (contains(l.caption, p)) return HTCAPTION;
    // The bottom row is included, unlike in contains, so the line under the bar counts as menu. In
    // a bordered window the vertical scroll bar also covers part of that row, and this earlier
    // test gives it to the menu.
    if (!rectEmpty(l.menuBar) && p.y >= l.menuBar.top && p.y <= l.menuBar.bottom && p.x >= l.menuBar.left &&
        p.x < l.menuBar.right)
        return HTMENU;
    if (contains(l.sizeBox, p)) return HTGROWBOX;
    if (contains(l.vscroll, p)) return HTVSCROLL;
    if (contains(l.hscroll, p)) return HTHSCROLL;
    return HTBORDER;
}

void paintNonClient(Window* w) {
    if (!w || (w->style & WS_MINIMIZE) || !reallyVisible(w)) return;
    HDC dc = frameDC(w);
    if (!dc) return;
    RECT all = localWindowRect(w);
    NcLayout l = ncLayout(w, all);
    paintFrame(w, dc, l, all);
    if (!rectEmpty(l.caption)) {
        paintCaptionInto(w, dc, l);
        hline(dc, l.caption.left, l.caption.right, l.caption.bottom, COLOR_WINDOWFRAME);
    }
    if (!rectEmpty(l.menuBar)) {
        if (auto& hook = userHooks().paintMenuBar) hook(w->handle, w->menu, dc, l.menuBar);
        else fill(dc, l.menuBar, COLOR_MENU);
        hline(dc, l.menuBar.left, l.menuBar.right, l.menuBar.bottom, COLOR_WINDOWFRAME);
    }
    // Scroll bars come after paintFrame because they cover parts of the border line it draws.
    if (!rectEmpty(l.vscroll)) paintScrollBar(w, SB_VERT, dc);
    if (!rectEmpty(l.hscroll)) paintScrollBar(w, SB_HORZ, dc);
    if (!rectEmpty(l.sizeBox)) fill(dc, l.sizeBox, COLOR_BTNFACE);
    gdiDeleteScreenDC(dc);
}

void paintCaption(Window* w) {
    if (!w || (w->style & WS_MINIMIZE) || !reallyVisible(w) || !hasCaption(w)) return;
    HDC dc = frameDC(w);
    if (!dc) return;
    NcLayout l = ncLayout(w, localWindowRect(w));
    paintCaptionInto(w, dc, l);
    // A dialog frame takes the caption's colours.
    if (!(w->style & WS_THICKFRAME) && l.frame > 0) paintFrame(w, dc, l, localWindowRect(w));
    gdiDeleteScreenDC(dc);
}

void setPressedBox(Window* w, LRESULT hit) {
    // Repeated calls with the same hit cost no repaint. Any value other than HTMINBUTTON or
    // HTMAXBUTTON shows both boxes raised.
    if (w->pressedBox == hit) return;
    w->pressedBox = hit;
    paintCaption(w);
}

// The caller owns the DC and frees it with gdiDeleteScreenDC; ReleaseDC does not know it and
// returns 0.
HDC ncWindowDC(Window* w) { return frameDC(w); }

}  // namespace user
