// Painting: visible regions, update regions, WM_PAINT and WM_NCPAINT, device contexts on the
// screen, ScrollWindow.
//
// A window draws only on its visible region: its rectangle minus every visible window above it
// (its siblings above it and the siblings above each of its ancestors), inside every ancestor's
// client area, minus its children when it has WS_CLIPCHILDREN. Siblings are always clipped.
// Update regions hold only visible parts (what is covered is invalidated when it is uncovered).
//
// A parent of many children (an MDI client with thousands of panels) keeps a grid of which
// children cover which part of its client area, made when the same layout is looked at again
// and again (a round of painting), so that a child's visible region looks only at the siblings
// above it that share a cell with it.
#include <algorithm>
#include <unordered_map>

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

// A sibling that clips the windows below it: shown, with pixels, not transparent (a group box
// lets the windows below it show through).
bool covers(const Window* sibling) {
    return sibling && !sibling->foreign && (sibling->style & WS_VISIBLE) && !(sibling->exStyle & WS_EX_TRANSPARENT);
}

constexpr size_t kGridFrom = 64;  // children a parent needs for a grid
constexpr int kCell = 32;         // pixels per side of a cell
constexpr int kLooksBeforeGrid = 8;

// For each cell of a parent's client area, the z-order places of the covering children that
// reach into it, ascending. Valid while no window moved, showed, hid or came and went.
struct ChildGrid {
    uint64_t geometry = ~uint64_t(0);
    int looks = 0;  // looks at the children without a grid since the last change
    bool built = false;
    int columns = 0, rows = 0;
    std::vector<std::vector<uint32_t>> cells;
};

std::unordered_map<WORD, ChildGrid>& grids() {
    static std::unordered_map<WORD, ChildGrid> g;
    return g;
}

// The cells a rectangle in the parent's client coordinates reaches, clamped to the grid; false
// when it reaches none.
bool cellSpan(const ChildGrid& g, const RECT& r, int& c0, int& r0, int& c1, int& r1) {
    if (r.right <= 0 || r.bottom <= 0 || rectEmpty(r)) return false;
    c0 = std::max(0, static_cast<int>(r.left) / kCell);
    r0 = std::max(0, static_cast<int>(r.top) / kCell);
    c1 = std::min(g.columns - 1, static_cast<int>(r.right - 1) / kCell);
    r1 = std::min(g.rows - 1, static_cast<int>(r.bottom - 1) / kCell);
    return c0 <= c1 && r0 <= r1;
}

// The parent's grid when it has one or the same layout has been looked at often enough to make
// one; null to look at the siblings one by one.
const ChildGrid* gridOf(const Window* p) {
    if (p->children.size() < kGridFrom) return nullptr;
    ChildGrid& g = grids()[p->handle.value];
    if (g.geometry != state().geometryChanges) {
        g = ChildGrid{};
        g.geometry = state().geometryChanges;
    }
    if (g.built) return &g;
    if (++g.looks <= kLooksBeforeGrid) return nullptr;
    const RECT area = localClient(p);
    g.columns = std::max(1, static_cast<int>(area.right + kCell - 1) / kCell);
    g.rows = std::max(1, static_cast<int>(area.bottom + kCell - 1) / kCell);
    g.cells.assign(static_cast<size_t>(g.columns) * static_cast<size_t>(g.rows), {});
    for (size_t i = 0; i < p->children.size(); ++i) {
        const Window* c = findWindow(p->children[i]);
        int c0, r0, c1, r1;
        if (!covers(c) || !cellSpan(g, c->rect, c0, r0, c1, r1)) continue;
        for (int row = r0; row <= r1; ++row)
            for (int col = c0; col <= c1; ++col)
                g.cells[static_cast<size_t>(row * g.columns + col)].push_back(static_cast<uint32_t>(i));
    }
    g.built = true;
    return &g;
}

// Takes from `v` (screen coordinates) what the siblings above `x` cover; `o` is the screen
// origin of their parent's client area.
void subtractSiblingsAbove(Region& v, const Window* p, const Window* x, POINT o) {
    auto subtract = [&](const Window* sw) {
        const RECT& r = sw->rect;
        v.subtract(RECT{r.left + o.x, r.top + o.y, r.right + o.x, r.bottom + o.y});
    };
    if (const ChildGrid* g = gridOf(p)) {
        const auto place = siblingPlace(p->children, const_cast<Window*>(x));
        const uint32_t above = static_cast<uint32_t>(place - p->children.begin());
        RECT b = v.bounds();
        b = RECT{b.left - o.x, b.top - o.y, b.right - o.x, b.bottom - o.y};
        int c0, r0, c1, r1;
        if (!cellSpan(*g, b, c0, r0, c1, r1)) return;
        for (int row = r0; row <= r1; ++row)
            for (int col = c0; col <= c1; ++col)
                for (uint32_t i : g->cells[static_cast<size_t>(row * g->columns + col)]) {
                    if (i >= above) break;
                    subtract(findWindow(p->children[i]));
                }
        return;
    }
    for (HWND s : p->children) {
        if (s == x->handle) break;
        const Window* sw = findWindow(s);
        if (covers(sw)) subtract(sw);
    }
}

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
        if (v.empty()) return v;
        // The siblings above share the parent's origin, and their ancestors are the window's own,
        // which are visible: their own visible bit decides.
        subtractSiblingsAbove(v, p, x, clientOrigin(p));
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
    ++state().paintMarks;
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
        if (!part.empty()) {
            c->ncDirty = true;
            ++state().paintMarks;
        }
        POINT co = clientOrigin(c);
        clientPart.offset(-co.x, -co.y);
        invalidateClientArea(c, clientPart, erase);
    }
}

void invalidateWhole(Window* w) {
    if (!w || w->foreign || !reallyVisible(w)) return;
    if (hasFrame(w)) w->ncDirty = true;
    ++state().paintMarks;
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
        ++state().paintMarks;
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

void sendNcPaint(Window* w) {
    w->ncDirty = false;
    sendTo(w, WM_NCPAINT, 1, 0);
}

namespace {

// Where the last search for a window to paint stopped, and the paint marks then: every window
// before it in the walk's order had nothing to paint. While no mark was made since, the next
// search goes on from there, so painting n windows takes n steps of the walk rather than n².
struct PaintResume {
    HWND at;  // none: the walk had ended
    uint64_t marks = ~uint64_t(0);
};
PaintResume paintResume;

// The window after `w` in the walk's order (pre-order, z-order): its first child, else its next
// sibling or the next sibling of the nearest ancestor that has one. Null after the last.
Window* walkSuccessor(Window* w) {
    if (!w->children.empty())
        if (Window* first = findWindow(w->children.front())) return first;
    while (w && !isDesktop(w)) {
        Window* p = findWindow(w->parent);
        if (!p) return nullptr;
        auto it = siblingPlace(p->children, w);
        if (it == p->children.end()) return nullptr;
        for (++it; it != p->children.end(); ++it) {
            if (Window* next = findWindow(*it)) {
                next->siblingHint = static_cast<size_t>(it - p->children.begin());
                return next;
            }
        }
        w = p;
    }
    return nullptr;
}

bool wantsPaint(const Window* x, HWND filter) {
    if (x->foreign || !reallyVisible(x)) return false;
    return x->ncDirty || (!x->update.empty() && (!filter || x->handle == filter));
}

// The first window in the walk's order that has something to paint.
Window* firstToPaint(HWND filter) {
    const bool resumable = !filter && paintResume.marks == state().paintMarks;
    if (resumable && !paintResume.at) return nullptr;
    Window* start = resumable ? findWindow(paintResume.at) : nullptr;
    if (!start) start = desktopWindow();
    Window* found = nullptr;
    for (Window* x = start; x; x = walkSuccessor(x)) {
        if (wantsPaint(x, filter)) {
            found = x;
            break;
        }
    }
    if (!filter) paintResume = PaintResume{found ? found->handle : HWND(), state().paintMarks};
    return found;
}

}  // namespace

// The search resumes where the last one stopped while no paint mark was made, so a loop that asks
// between its steps does not walk every window each time.
bool paintPending() { return firstToPaint(HWND()) != nullptr; }

Window* nextPaintWindow(HWND filter) {
    for (int guard = 0; guard < 10000; ++guard) {
        Window* found = firstToPaint(filter);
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
        ++state().paintMarks;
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
