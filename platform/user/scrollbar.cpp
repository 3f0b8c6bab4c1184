// Window scroll bars: range and position, painting (arrows, page areas, thumb), and the mouse:
// an arrow or page area sends its code at once and again on a timer while held (first after
// 400 ms, then every 100 ms, while the pointer stays on it); the thumb sends SB_THUMBTRACK as it
// is dragged and SB_THUMBPOSITION where it is let go; every press ends with SB_ENDSCROLL.
// WM_VSCROLL/WM_HSCROLL carry wParam = code, lParam = MAKELONG(position, 0).
#include <algorithm>

#include "platform/gdi/screen_dc.h"
#include "platform/user/internal.h"
#include "platform/user/modal.h"
#include "platform/win16/gdi.h"

namespace user {

namespace {

// Both are passed to setSystemTimer by trackScrollBar: the first as the delay before the first
// repeat, the second as the interval from then on.
constexpr UINT kFirstRepeatMs = 400;
constexpr UINT kRepeatMs = 100;

// kNone also stands for a press whose pointer has slid off its part: the bar then draws nothing
// pressed while the mouse stays captured.
enum Part { kNone = 0, kLineUp, kPageUp, kThumb, kPageDown, kLineDown };

// The parts of a bar along its axis, in window coordinates. "Low" is the top or left end.
struct BarGeometry {
    bool vertical = true;
    RECT bar{};
    int lo = 0, hi = 0;  // the bar's extent along the axis
    int arrow = 0;       // length of an arrow button (with its outline)
    int thumbStart = 0;  // where the thumb begins (with its outline); valid when hasThumb
    int thumbLen = 0;
    int travelStart = 0;  // the thumb's first possible start
    int travel = 0;       // how far the thumb can move
    bool hasThumb = false;
};

// Works out where everything lies for a given position, which need not be the stored one: callers
// pass the tracked or the old position too. Take a bar from 0 to 100 that is 17 thick: arrow 17,
// thumbLen 17, travelStart 16, travel 100 - 34 + 2 - 17 = 51. With the range 0 to 100, position 50
// puts the thumb at 16 + 50 * 51 / 100 = 41.
BarGeometry geometry(Window* w, int bar, int pos) {
    BarGeometry g;
    NcLayout l = ncLayout(w, localWindowRect(w));
    g.vertical = bar == SB_VERT;
    g.bar = g.vertical ? l.vscroll : l.hscroll;
    g.lo = g.vertical ? g.bar.top : g.bar.left;
    g.hi = g.vertical ? g.bar.bottom : g.bar.right;
    int len = g.hi - g.lo;
    int thick = g.vertical ? g.bar.right - g.bar.left : g.bar.bottom - g.bar.top;
    // On a short bar the arrows share the length equally, so they never overlap.
    g.arrow = std::min(thick, len / 2);
    g.thumbLen = thick;
    // The thumb's outline overlaps that of the arrows by one pixel at each end, hence the - 1 here
    // and the + 2 in the travel. In the example the thumb's last place ends at 84, one past the
    // start of the lower arrow at 83.
    g.travelStart = g.lo + g.arrow - 1;
    g.travel = len - 2 * g.arrow + 2 - g.thumbLen;
    ScrollBarState* st = scrollState(w, bar);
    // No thumb when it does not fit between the arrows or when the range is empty; the latter also
    // keeps the division below from dividing by zero.
    if (st && g.travel >= 0 && st->max != st->min) {
        g.hasThumb = true;
        long span = static_cast<long>(st->max) - st->min;
        long at = std::clamp<long>(pos - st->min, 0, span);
        g.thumbStart = g.travelStart + static_cast<int>(at * g.travel / span);
    }
    return g;
}

// While the thumb of this bar is dragged it is drawn at the tracked position, whether or not the
// program stores that position in answer to SB_THUMBTRACK.
int positionOf(const Window* w, const ScrollBarState& st, int bar) {
    return (w->trackingThumb && w->pressedScrollBar == bar) ? w->trackThumbPos : st.pos;
}

// Turns a stretch along the axis into a rectangle over the bar's full thickness, so the painting
// code needs no separate cases for the two directions.
RECT span(const BarGeometry& g, int from, int to) {
    return g.vertical ? RECT{g.bar.left, from, g.bar.right, to} : RECT{from, g.bar.top, to, g.bar.bottom};
}

RECT inset(RECT r) { return RECT{r.left + 1, r.top + 1, r.right - 1, r.bottom - 1}; }

void fillColor(HDC dc, const RECT& r, int color) {
    // Windows takes a system colour index plus one in place of a brush; the one keeps colour 0
    // apart from a null brush.
    if (!rectEmpty(r)) FillRect(dc, &r, HBRUSH(color + 1));
}

// Draws a button face without its outline. Raised, it has a one-pixel light edge at the top and
// left and a two-pixel shadow at the bottom and right; pressed, it has just a one-pixel shadow at
// the top and left.
void raised(HDC dc, const RECT& r, bool pressed) {
    fillColor(dc, r, COLOR_BTNFACE);
    if (pressed) {
        fillColor(dc, RECT{r.left, r.top, r.right, r.top + 1}, COLOR_BTNSHADOW);
        fillColor(dc, RECT{r.left, r.top, r.left + 1, r.bottom}, COLOR_BTNSHADOW);
        return;
    }
    fillColor(dc, RECT{r.left, r.top, r.right - 1, r.top + 1}, COLOR_BTNHIGHLIGHT);
    fillColor(dc, RECT{r.left, r.top, r.left + 1, r.bottom - 1}, COLOR_BTNHIGHLIGHT);
    fillColor(dc, RECT{r.left, r.bottom - 1, r.right, r.bottom}, COLOR_BTNSHADOW);
    fillColor(dc, RECT{r.right - 1, r.top, r.right, r.bottom}, COLOR_BTNSHADOW);
    fillColor(dc, RECT{r.left + 1, r.bottom - 2, r.right - 1, r.bottom - 1}, COLOR_BTNSHADOW);
    fillColor(dc, RECT{r.right - 2, r.top + 1, r.right - 1, r.bottom - 1}, COLOR_BTNSHADOW);
}

// A solid arrow head pointing away from the bar's middle: towards `low` or high end.
void arrowHead(HDC dc, const RECT& r, bool vertical, bool low) {
    int cx = (r.left + r.right) / 2, cy = (r.top + r.bottom) / 2;
    const int rows = 4;
    // Row i is 2 * i + 1 pixels wide: 1, 3, 5, 7. For the low end the rows lie at offsets -2 to 1
    // from the centre, for the high end at 1 down to -2, so the one-pixel tip always points
    // outwards.
    for (int i = 0; i < rows; ++i) {
        int half = i;
        int along = low ? -rows / 2 + i : rows / 2 - i - 1;
        RECT line = vertical ? RECT{cx - half, cy + along, cx + half + 1, cy + along + 1}
                             : RECT{cx + along, cy - half, cx + along + 1, cy + half + 1};
        fillColor(dc, line, COLOR_BTNTEXT);
    }
}

void paintArrow(HDC dc, const BarGeometry& g, bool low, bool pressed) {
    RECT cell = low ? span(g, g.lo, g.lo + g.arrow) : span(g, g.hi - g.arrow, g.hi);
    RECT face = inset(cell);
    raised(dc, face, pressed);
    // The arrow head moves one pixel right and down with a pressed button.
    RECT mark = pressed ? RECT{face.left + 1, face.top + 1, face.right + 1, face.bottom + 1} : face;
    arrowHead(dc, mark, g.vertical, low);
}

// Finds the part under a point by the stored position, not the tracked one. The edges are
// half-open: the first pixel of the thumb belongs to the thumb, the first one after it to the page
// area. Without a thumb the stretch between the arrows is kNone, so a press there does nothing.
Part partAt(Window* w, int bar, POINT windowPoint) {
    ScrollBarState* st = scrollState(w, bar);
    if (!st) return kNone;
    BarGeometry g = geometry(w, bar, st->pos);
    POINT p = windowPoint;
    if (p.x < g.bar.left || p.x >= g.bar.right || p.y < g.bar.top || p.y >= g.bar.bottom) return kNone;
    int at = g.vertical ? p.y : p.x;
    if (at < g.lo + g.arrow) return kLineUp;
    if (at >= g.hi - g.arrow) return kLineDown;
    if (!g.hasThumb) return kNone;
    if (at < g.thumbStart) return kPageUp;
    if (at >= g.thumbStart + g.thumbLen) return kPageDown;
    return kThumb;
}

// Only arrows and page areas have a code here; trackScrollBar sends the thumb's codes itself.
WPARAM codeOf(Part p) {
    switch (p) {
    case kLineUp: return SB_LINEUP;
    case kPageUp: return SB_PAGEUP;
    case kPageDown: return SB_PAGEDOWN;
    case kLineDown: return SB_LINEDOWN;
    default: return SB_ENDSCROLL;
    }
}

// The track and the thumb as `g` places it.
void paintTrack(Window* w, int bar, HDC dc, const BarGeometry& g) {
    const bool pressedHere = w->pressedScrollBar == bar;
    RECT track = inset(span(g, g.lo + g.arrow - 1, g.hi - g.arrow + 1));
    fillColor(dc, track, COLOR_SCROLLBAR);
    if (!g.hasThumb) return;
    RECT thumb = span(g, g.thumbStart, g.thumbStart + g.thumbLen);
    if (pressedHere && (w->pressedScrollPart == kPageUp || w->pressedScrollPart == kPageDown)) {
        // Each span reaches one pixel into the neighbouring outlines and inset() takes that pixel
        // off again, so the inverted area ends exactly where the thumb begins.
        RECT page = w->pressedScrollPart == kPageUp ? inset(span(g, g.lo + g.arrow - 1, g.thumbStart + 1))
                                                    : inset(span(g, g.thumbStart + g.thumbLen - 1, g.hi - g.arrow + 1));
        InvertRect(dc, &page);
    }
    FrameRect(dc, &thumb, HBRUSH(COLOR_WINDOWFRAME + 1));
    raised(dc, inset(thumb), false);
}

void repaintBar(Window* w, int bar) {
    if (!reallyVisible(w) || (w->style & WS_MINIMIZE)) return;
    HDC dc = ncWindowDC(w);
    if (!dc) return;
    paintScrollBar(w, bar, dc);
    gdiDeleteScreenDC(dc);
}

// After the thumb moved from where `before` shows it to where `after` does: repaints only the two
// places (nothing when it stays on the same pixels), clipped as the whole bar would be.
void repaintThumbPlaces(Window* w, int bar, const BarGeometry& before, const BarGeometry& after) {
    if (!reallyVisible(w) || (w->style & WS_MINIMIZE)) return;
    if (!before.hasThumb && !after.hasThumb && w->pressedScrollBar != bar) return;
    // A window that has a thumb in only one of the two states needs the full bar too, as there is
    // no pair of places to compare.
    if (w->pressedScrollBar == bar || !before.hasThumb || !after.hasThumb) {
        repaintBar(w, bar);  // a pressed part shows more than the thumb
        return;
    }
    // Many positions can share a pixel: with a range of 0 to 1000 and a travel of 51, positions 0
    // and 10 both give offset 0, and nothing is drawn.
    if (before.thumbStart == after.thumbStart) return;
    HDC dc = ncWindowDC(w);
    if (!dc) return;
    const RECT window = screenWindowRect(w);
    Region places(span(before, before.thumbStart, before.thumbStart + before.thumbLen));
    places.add(span(after, after.thumbStart, after.thumbStart + after.thumbLen));
    // The geometry is in window coordinates, while the clip region is in screen coordinates.
    places.offset(window.left, window.top);
    Region clip = visibleRegion(w, false, false);
    // The bar belongs to the frame, so the client area is taken out of the clip.
    clip.subtract(screenClientRect(w));
    places.intersect(clip);
    gdiSetScreenDCClip(dc, POINT{window.left, window.top}, places);
    // Both places lie on the track: the arrows and the bar's outline stay as they are.
    paintTrack(w, bar, dc, after);
    gdiDeleteScreenDC(dc);
}

POINT toWindow(const Window* w, POINT screen) {
    RECT r = screenWindowRect(w);
    return POINT{screen.x - r.left, screen.y - r.top};
}

DWORD styleBit(int bar) { return bar == SB_VERT ? WS_VSCROLL : WS_HSCROLL; }

void setBarShown(Window* w, int bar, bool show) {
    DWORD bit = styleBit(bar);
    // Returning when nothing changes is also what makes the XOR below right: it runs only if the
    // bit has to flip.
    if (((w->style & bit) != 0) == show) return;
    w->style ^= bit;
    // Position, size, order and activation stay as they are; the call is there for
    // SWP_FRAMECHANGED, because adding or removing a bar changes the frame.
    setWindowPos(w, HWND(), w->rect, SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void send(HWND h, int bar, WPARAM code, int pos) {
    SendMessage(h, bar == SB_VERT ? WM_VSCROLL : WM_HSCROLL, code, MAKELPARAM(static_cast<WORD>(pos), 0));
}

}  // namespace

// Accepts a null window, so callers can pass the result of findWindow directly and test only this
// result. Any bar other than SB_VERT and SB_HORZ, SB_BOTH included, gives null.
ScrollBarState* scrollState(Window* w, int bar) {
    if (!w) return nullptr;
    if (bar == SB_VERT) return &w->vscroll;
    if (bar == SB_HORZ) return &w->hscroll;
    return nullptr;
}

// Paints the whole bar from the window's current press and tracking fields, so code that changes
// those fields must do so before it asks for a repaint.
void paintScrollBar(Window* w, int bar, HDC dc) {
    ScrollBarState* st = scrollState(w, bar);
    if (!st || !(w->style & styleBit(bar))) return;
    BarGeometry g = geometry(w, bar, positionOf(w, *st, bar));
    if (rectEmpty(g.bar)) return;
    bool pressedHere = w->pressedScrollBar == bar;
    FrameRect(dc, &g.bar, HBRUSH(COLOR_WINDOWFRAME + 1));
    // Arrow cells share their inner outline with the track.
    fillColor(dc, span(g, g.lo + g.arrow - 1, g.lo + g.arrow), COLOR_WINDOWFRAME);
    fillColor(dc, span(g, g.hi - g.arrow, g.hi - g.arrow + 1), COLOR_WINDOWFRAME);
    paintArrow(dc, g, true, pressedHere && w->pressedScrollPart == kLineUp);
    paintArrow(dc, g, false, pressedHere && w->pressedScrollPart == kLineDown);
    paintTrack(w, bar, dc, g);
}

// Runs its own message loop from the press until the button is released, the capture is lost, the
// window is gone or WM_QUIT arrives. Each message sent may destroy the window, so after the first
// send the loop works with the handle `h` and looks the window up again instead of using `w`.
void trackScrollBar(Window* w, int bar, POINT screen) {
    HWND h = w->handle;
    ScrollBarState* st = scrollState(w, bar);
    if (!st) return;
    Part part = partAt(w, bar, toWindow(w, screen));
    if (part == kNone) return;
    BarGeometry g = geometry(w, bar, st->pos);
    // Where in the thumb it was gripped. Subtracting this from later pointer places keeps the same
    // spot of the thumb under the pointer; it has no meaning for the other parts.
    int grab = (g.vertical ? toWindow(w, screen).y : toWindow(w, screen).x) - g.thumbStart;

    // With the capture, moves and the release reach this window even when the pointer has left it.
    SetCapture(h);
    w->pressedScrollBar = bar;
    w->pressedScrollPart = part;
    if (part == kThumb) {
        w->trackingThumb = true;
        w->trackThumbPos = st->pos;
    }
    repaintBar(w, bar);
    if (part != kThumb) send(h, bar, codeOf(part), 0);

    POINT pointer = screen;
    UINT timer = 0;
    // Arrows and page areas repeat while held and the pointer stays on them.
    if (part != kThumb) {
        // The callback runs while GetMessage looks for messages and reads the latest `pointer` by
        // reference, so the timer must be killed before this function returns. Paging stops by
        // itself once the thumb has come under the pointer, because partAt then gives kThumb.
        timer = setSystemTimer(
            h, kRepeatMs,
            [h, bar, part, &pointer] {
                Window* x = findWindow(h);
                if (x && partAt(x, bar, toWindow(x, pointer)) == part) send(h, bar, codeOf(part), 0);
            },
            kFirstRepeatMs);
    }

    ModalScope scope(h, "the scroll bar of " + describeWindow(h));
    MSG m;
    bool quit = false;
    for (;;) {
        if (!GetMessage(&m, HWND(), 0, 0)) {
            quit = true;
            break;
        }
        Window* x = findWindow(h);
        // Another window taking the capture ends the press like a release would: the closing
        // messages below are still sent if the window exists.
        if (!x || GetCapture() != h) break;
        if (m.hwnd == h && (m.message == WM_MOUSEMOVE || m.message == WM_LBUTTONUP)) {
            POINT o = clientOrigin(x);
            POINT c = MAKEPOINT(m.lParam);
            // Mouse messages carry client coordinates; adding the client origin gives the screen
            // point that toWindow and the timer callback expect.
            pointer = POINT{c.x + o.x, c.y + o.y};
            if (part == kThumb) {
                BarGeometry now = geometry(x, bar, x->trackThumbPos);
                int at = (now.vertical ? toWindow(x, pointer).y : toWindow(x, pointer).x) - grab;
                int start = std::clamp(at, now.travelStart, now.travelStart + std::max(0, now.travel));
                ScrollBarState* s = scrollState(x, bar);
                long span = static_cast<long>(s->max) - s->min;
                int pos = s->min;
                if (now.travel > 0)
                    pos = s->min + static_cast<int>(((start - now.travelStart) * span + now.travel / 2) / now.travel);
                // Moves that do not change the position send nothing. The new one is stored before
                // the repaint, which reads it through positionOf.
                if (pos != x->trackThumbPos) {
                    x->trackThumbPos = pos;
                    repaintBar(x, bar);
                    send(h, bar, SB_THUMBTRACK, pos);
                }
            } else {
                // The part looks pressed only while the pointer is on it; sliding back onto it
                // shows it pressed again and lets the repeats go on.
                bool on = partAt(x, bar, toWindow(x, pointer)) == part;
                int shown = on ? part : kNone;
                if (x->pressedScrollPart != shown) {
                    x->pressedScrollPart = shown;
                    repaintBar(x, bar);
                }
            }
            // Tested after the move was handled, so the place of the release still counts for the
            // final position.
            if (m.message == WM_LBUTTONUP) break;
            continue;
        }
        // Other mouse messages are dropped while the bar is held; everything else, such as
        // painting and timers, is dispatched so that the program keeps working.
        if (m.message >= WM_MOUSEFIRST && m.message <= WM_MOUSELAST) continue;
        TranslateMessage(&m);
        DispatchMessage(&m);
    }
    if (timer) killSystemTimer(timer);
    if (GetCapture() == h) ReleaseCapture();
    // This loop has taken WM_QUIT out of the queue; posting it again with the same exit code lets
    // the loops outside end as well.
    if (quit) PostQuitMessage(static_cast<int>(m.wParam));
    Window* x = findWindow(h);
    if (!x) return;
    // Read before the fields are cleared. Clearing comes before the final messages, so that a
    // handler calling SetScrollPos finds the bar released and the thumb drawn at the stored
    // position.
    bool thumb = x->trackingThumb;
    int finalPos = x->trackThumbPos;
    x->trackingThumb = false;
    x->pressedScrollBar = -1;
    x->pressedScrollPart = kNone;
    repaintBar(x, bar);
    // When the program is quitting, the bar is released but no closing messages are sent.
    if (quit) return;
    if (thumb) send(h, bar, SB_THUMBPOSITION, finalPos);
    send(h, bar, SB_ENDSCROLL, 0);
}

}  // namespace user

using namespace user;

// An empty range, min equal to max, hides the bar, and any other range shows it, whatever `redraw`
// says. A position outside the new range is moved to its nearest end: 80 becomes 50 when the range
// becomes 0 to 50.
void SetScrollRange(HWND hwnd, int bar, int min, int max, BOOL redraw) {
    Window* w = findWindow(hwnd);
    ScrollBarState* st = scrollState(w, bar);
    if (!st) return;
    // Taken before the range changes, so the old place of the thumb can be painted over.
    const BarGeometry before = geometry(w, bar, st->pos);
    st->min = min;
    st->max = max;
    st->pos = std::clamp(st->pos, std::min(min, max), std::max(min, max));
    bool show = min != max;
    // A new range changes nothing but the thumb's place.
    if (((w->style & styleBit(bar)) != 0) != show) setBarShown(w, bar, show);
    else if (redraw && (w->style & styleBit(bar))) repaintThumbPlaces(w, bar, before, geometry(w, bar, st->pos));
}

// Either pointer may be null; an unknown window or bar gives 0 for both ends.
void GetScrollRange(HWND hwnd, int bar, int* min, int* max) {
    ScrollBarState* st = scrollState(findWindow(hwnd), bar);
    if (min) *min = st ? st->min : 0;
    if (max) *max = st ? st->max : 0;
}

// Stores the position, limited to the range, and returns the previous one; the window gets no
// scroll message. During a thumb drag on this bar the value is stored, but the bar goes on showing
// the tracked position.
int SetScrollPos(HWND hwnd, int bar, int pos, BOOL redraw) {
    Window* w = findWindow(hwnd);
    ScrollBarState* st = scrollState(w, bar);
    if (!st) return 0;
    int old = st->pos;
    st->pos = std::clamp(pos, std::min(st->min, st->max), std::max(st->min, st->max));
    if (redraw && st->pos != old && (w->style & styleBit(bar)))
        repaintThumbPlaces(w, bar, geometry(w, bar, old), geometry(w, bar, st->pos));
    return old;
}

int GetScrollPos(HWND hwnd, int bar) {
    ScrollBarState* st = scrollState(findWindow(hwnd), bar);
    return st ? st->pos : 0;
}

// Changes only whether the bar is there; range and position are kept for when it is shown again.
// SB_BOTH is handled as one call for each bar.
void ShowScrollBar(HWND hwnd, int bar, BOOL show) {
    Window* w = findWindow(hwnd);
    if (!w) return;
    if (bar == SB_BOTH) {
        ShowScrollBar(hwnd, SB_VERT, show);
        ShowScrollBar(hwnd, SB_HORZ, show);
        return;
    }
    if (scrollState(w, bar)) setBarShown(w, bar, show != FALSE);
}
