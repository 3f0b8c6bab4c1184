// Painting: visible regions, update regions, WM_PAINT and WM_NCPAINT, device contexts on the
// screen, ScrollWindow.
//
// A window draws only on its visible region: its rectangle minus every visible window above it
// (its siblings above it and the siblings above each of its ancestors), inside every ancestor's
// client area, minus its children when it has WS_CLIPCHILDREN. Siblings are always clipped.
// Update regions hold only visible parts (what is covered is invalidated when it is uncovered).
#include <algorithm>

#include "platform/gdi/screen_dc.h"
#include "platform/gdi/surface.h"
#include "platform/user/internal.h"

namespace user {

namespace {

RECT localClient(const Window* w) {
    return RECT{0, 0, w->client.right - w->client.left, w->client.bottom - w->client.top};
}

bool hasFrame(const Window* w) {
    return w->rect.left != w->client.left || w->rect.top != w->client.top || w->rect.right != w->client.right ||
           w->rect.bottom != w->client.bottom;
}

bool clipsChildren(const Window* w) { return isDesktop(w) || (w->style & WS_CLIPCHILDREN); }

// Pre-order walk of the tree in z-order (a window before its children, the topmost first).
template <class F>
bool walk(Window* w, F&& f) {
    if (!w) return false;
    if (f(w)) return true;
    for (HWND h : childHandles(w))
        if (walk(findWindow(h), f)) return true;
    return false;
}

HDC makeDC(Window* w, POINT origin, const Region& clip) {
    HDC dc = gdiCreateScreenDC(origin, clip);
    if (dc) state().dcs.emplace_back(dc, w ? w->handle : HWND());
    return dc;
}

}  // namespace

Region visibleRegion(const Window* w, bool clientOnly, bool clipChildren) {
    if (!w || !reallyVisible(w)) return Region();
    Region v(clientOnly ? screenClientRect(w) : screenWindowRect(w));
    const Window* x = w;
    while (!isDesktop(x)) {
        const Window* p = findWindow(x->parent);
        if (!p) return Region();
        v.intersect(screenClientRect(p));
        for (HWND s : p->children) {
            if (s == x->handle) break;
            const Window* sw = findWindow(s);
            // A transparent sibling (a group box) lets the windows below it show through.
            if (sw && !sw->foreign && reallyVisible(sw) && !(sw->exStyle & WS_EX_TRANSPARENT))
                v.subtract(screenWindowRect(sw));
        }
        x = p;
    }
    if (clipChildren || isDesktop(w)) {
        for (HWND c : w->children) {
            const Window* cw = findWindow(c);
            if (cw && !cw->foreign && reallyVisible(cw) && !(cw->exStyle & WS_EX_TRANSPARENT))
                v.subtract(screenWindowRect(cw));
        }
    }
    return v;
}

void invalidateClientArea(Window* w, const Region& area, bool erase) {
    if (!w || !reallyVisible(w) || area.empty()) return;
    POINT o = clientOrigin(w);
    Region screen = area;
    screen.offset(o.x, o.y);
    screen.intersect(visibleRegion(w, true, false));
    if (screen.empty()) return;
    Region local = screen;
    local.offset(-o.x, -o.y);
    w->update.add(local);
    if (erase) w->erase = true;
    if (w->style & WS_CLIPCHILDREN) return;
    // The parent paints over its children, which then paint again on top.
    for (HWND h : childHandles(w)) {
        Window* c = findWindow(h);
        if (!c || c->foreign || !reallyVisible(c)) continue;
        Region part = screen;
        part.intersect(screenWindowRect(c));
        if (part.empty()) continue;
        Region clientPart = part;
        clientPart.intersect(screenClientRect(c));
        part.subtract(screenClientRect(c));
        if (!part.empty()) c->ncDirty = true;
        POINT co = clientOrigin(c);
        clientPart.offset(-co.x, -co.y);
        invalidateClientArea(c, clientPart, erase);
    }
}

void invalidateWhole(Window* w) {
    if (!w || w->foreign || !reallyVisible(w)) return;
    if (hasFrame(w)) w->ncDirty = true;
    invalidateClientArea(w, Region(localClient(w)), true);
    for (HWND h : childHandles(w)) invalidateWhole(findWindow(h));
}

void invalidateScreenArea(const Region& screenArea, const Window* skip, const Window* only) {
    if (screenArea.empty()) return;
    walk(desktopWindow(), [&](Window* x) {
        if (x->foreign || !reallyVisible(x) || (skip && isInSubtree(skip, x))) return false;
        if (only && !isInSubtree(only, x)) return false;
        Region part = visibleRegion(x, false, true);
        part.intersect(screenArea);
        if (part.empty()) return false;
        RECT c = screenClientRect(x);
        Region clientPart = part;
        clientPart.intersect(c);
        part.subtract(c);
        if (!part.empty()) x->ncDirty = true;
        if (!clientPart.empty()) {
            clientPart.offset(-c.left, -c.top);
            x->update.add(clientPart);
            x->erase = true;
        }
        return false;
    });
}

void discardUpdates(Window* root) {
    walk(root, [](Window* x) {
        x->update.clear();
        x->erase = false;
        x->ncDirty = false;
        return false;
    });
}

bool paintPending() {
    return walk(desktopWindow(),
                [](Window* x) { return !x->foreign && reallyVisible(x) && (x->ncDirty || !x->update.empty()); });
}

void sendNcPaint(Window* w) {
    w->ncDirty = false;
    sendTo(w, WM_NCPAINT, 1, 0);
}

Window* nextPaintWindow(HWND filter) {
    for (int guard = 0; guard < 10000; ++guard) {
        Window* found = nullptr;
        walk(desktopWindow(), [&](Window* x) {
            if (x->foreign || !reallyVisible(x)) return false;
            if (x->ncDirty || (!x->update.empty() && (!filter || x->handle == filter))) {
                found = x;
                return true;
            }
            return false;
        });
        if (!found) return nullptr;
        if (!found->ncDirty) return found;
        HWND h = found->handle;
        sendNcPaint(found);
        found = findWindow(h);
        if (found && !found->update.empty() && (!filter || h == filter) && reallyVisible(found)) return found;
    }
    return nullptr;
}

HDC windowDC(Window* w, bool wholeWindow) {
    if (!w) return HDC();
    RECT r = wholeWindow ? screenWindowRect(w) : screenClientRect(w);
    return makeDC(w, POINT{r.left, r.top}, visibleRegion(w, !wholeWindow, clipsChildren(w)));
}

HDC screenDC() {
    const Surface& s = screenSurface();
    return makeDC(nullptr, POINT{0, 0}, Region(RECT{0, 0, s.width, s.height}));
}

void releaseDC(HDC dc) {
    auto& dcs = state().dcs;
    auto it = std::find_if(dcs.begin(), dcs.end(), [dc](const auto& p) { return p.first == dc; });
    if (it == dcs.end()) return;
    dcs.erase(it);
    gdiDeleteScreenDC(dc);
}

}  // namespace user

using namespace user;

void InvalidateRect(HWND hwnd, const RECT* rect, BOOL erase) {
    if (!hwnd) {
        invalidateWhole(desktopWindow());
        return;
    }
    Window* w = findWindow(hwnd);
    if (!w) return;
    Region area(localClient(w));
    if (rect) area.intersect(*rect);
    invalidateClientArea(w, area, erase != FALSE);
}

void ValidateRect(HWND hwnd, const RECT* rect) {
    Window* w = findWindow(hwnd);
    if (!w) return;
    if (rect) w->update.subtract(*rect);
    else w->update.clear();
    if (w->update.empty()) w->erase = false;
}

BOOL GetUpdateRect(HWND hwnd, RECT* rect, BOOL erase) {
    Window* w = findWindow(hwnd);
    if (!w) return FALSE;
    RECT b = w->update.bounds();
    if (rect) *rect = b;
    if (w->update.empty()) return FALSE;
    if (erase && w->erase) {
        POINT o = clientOrigin(w);
        Region clip = visibleRegion(w, true, clipsChildren(w));
        Region u = w->update;
        u.offset(o.x, o.y);
        clip.intersect(u);
        HDC dc = makeDC(w, o, clip);
        w->erase = false;
        sendTo(w, WM_ERASEBKGND, dc.value, 0);
        releaseDC(dc);
    }
    return TRUE;
}

void UpdateWindow(HWND hwnd) {
    Window* w = findWindow(hwnd);
    if (!w || !reallyVisible(w)) return;
    if (w->ncDirty) sendNcPaint(w);
    if (!(w = findWindow(hwnd)) || w->update.empty()) return;
    bool icon = (w->style & WS_MINIMIZE) && w->cls && w->cls->icon;
    sendTo(w, icon ? WM_PAINTICON : WM_PAINT, 0, 0);
}

HDC BeginPaint(HWND hwnd, PAINTSTRUCT* ps) {
    Window* w = findWindow(hwnd);
    if (!w || !ps) return HDC();
    if (w->ncDirty) {
        sendNcPaint(w);
        if (!(w = findWindow(hwnd))) return HDC();
    }
    hideCaretFor(w);
    Region update = w->update;
    bool erase = w->erase;
    w->update.clear();
    w->erase = false;
    POINT o = clientOrigin(w);
    Region clip = visibleRegion(w, true, clipsChildren(w));
    Region u = update;
    u.offset(o.x, o.y);
    clip.intersect(u);
    *ps = PAINTSTRUCT{};
    ps->hdc = makeDC(w, o, clip);
    RECT b = update.bounds();
    RECT lc = localClient(w);
    ps->rcPaint = rectIntersection(b, lc);
    if (erase) {
        bool icon = (w->style & WS_MINIMIZE) && w->cls && w->cls->icon;
        LRESULT done = sendTo(w, icon ? WM_ICONERASEBKGND : WM_ERASEBKGND, ps->hdc.value, 0);
        ps->fErase = done ? FALSE : TRUE;
    }
    return ps->hdc;
}

void EndPaint(HWND hwnd, const PAINTSTRUCT* ps) {
    if (ps) releaseDC(ps->hdc);
    if (Window* w = findWindow(hwnd)) showCaretFor(w);
}

HDC GetDC(HWND hwnd) {
    if (!hwnd) return screenDC();
    Window* w = findWindow(hwnd);
    return w ? windowDC(w, false) : HDC();
}

HDC GetWindowDC(HWND hwnd) {
    if (!hwnd) return screenDC();
    Window* w = findWindow(hwnd);
    return w ? windowDC(w, true) : HDC();
}

int ReleaseDC(HWND, HDC dc) {
    auto& dcs = state().dcs;
    bool known = std::any_of(dcs.begin(), dcs.end(), [dc](const auto& p) { return p.first == dc; });
    if (!known) return 0;
    releaseDC(dc);
    return 1;
}

namespace {

// ScrollWindow moves the children with the content.
void moveChildren(HWND hwnd, int dx, int dy, bool redraw) {
    Window* w = findWindow(hwnd);
    for (HWND h : childHandles(w)) {
        Window* c = findWindow(h);
        if (!c) continue;
        RECT r{c->rect.left + dx, c->rect.top + dy, c->rect.right + dx, c->rect.bottom + dy};
        setWindowPos(c, HWND(), r, SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOSIZE | (redraw ? 0 : SWP_NOREDRAW));
    }
}

}  // namespace

void ScrollWindow(HWND hwnd, int dx, int dy, const RECT* scroll, const RECT* clip) {
    Window* w = findWindow(hwnd);
    if (!w || (dx == 0 && dy == 0)) return;
    RECT client = localClient(w);
    RECT area = rectIntersection(scroll ? rectIntersection(*scroll, client) : client,
                                 clip ? rectIntersection(*clip, client) : client);
    bool clipKids = (w->style & WS_CLIPCHILDREN) != 0;

    // The pending update area moves with the content.
    if (!w->update.empty() && !rectEmpty(area)) {
        Region inside = w->update;
        inside.intersect(area);
        w->update.subtract(area);
        inside.offset(dx, dy);
        inside.intersect(area);
        w->update.add(inside);
    }
    // Children drawn as part of the content move with its pixels.
    if (!scroll && !clipKids) moveChildren(hwnd, dx, dy, false);

    if ((w = findWindow(hwnd)) && reallyVisible(w) && !rectEmpty(area)) {
        hideCaretFor(w);
        POINT o = clientOrigin(w);
        // Children that are clipped out (or stay put under a scroll rectangle) keep their pixels.
        Region vis = visibleRegion(w, true, scroll != nullptr || clipKids);
        RECT screenArea{area.left + o.x, area.top + o.y, area.right + o.x, area.bottom + o.y};
        Region copied(screenArea);
        copied.intersect(vis);
        copied.offset(dx, dy);
        copied.intersect(screenArea);
        copied.intersect(vis);
        gdiScrollScreen(screenArea, dx, dy, copied);
        // What was uncovered, or whose source pixels were hidden, is painted again.
        Region invalid(screenArea);
        invalid.intersect(vis);
        invalid.subtract(copied);
        invalid.offset(-o.x, -o.y);
        invalidateClientArea(w, invalid, true);
        if ((w = findWindow(hwnd))) showCaretFor(w);
    }

    if (!scroll && clipKids) moveChildren(hwnd, dx, dy, true);
}
