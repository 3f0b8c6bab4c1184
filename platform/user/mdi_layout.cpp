// Arranging MDI children: tiling, cascading, icon rows, default positions, and the client's
// scroll bars.
//
// Tiling, as in Windows 3.x: with n windows, MDITILE_VERTICAL makes floor(sqrt(n)) rows of
// windows side by side and MDITILE_HORIZONTAL as many columns of windows one above the other; the
// n mod rows (columns) windows left over go one each to the last rows (columns). Windows are
// taken in z-order, so the active child is at the top left. Icons keep their rows at the bottom
// of the client: tiling and cascading use the area above them.
//
// Cascading: the bottom child in z-order at the top left, each next one a caption height (plus
// the sizing frame) further right and down, all of one size; the active child ends in front.
// Positions start over when the windows would become smaller than half the area.
//
// Scroll bars (a simplified form of Windows 3.1's): while no child is maximised, a bar shows
// when the children (icons included, their titles not) reach outside the client area on its
// axis. Its range runs from the farthest child on one side to the farthest on the other, in
// pixels relative to the present view, so the thumb stands at 0; scrolling moves every child and
// computes the range again.
#include <algorithm>

#include "platform/user/internal.h"
#include "platform/user/mdi_client.h"
#include "platform/user/menu_layout.h"

namespace user::mdi {

namespace {

int isqrt(int n) {
    int r = 1;
    while ((r + 1) * (r + 1) <= n) ++r;
    return r;
}

int cascadeStep() { return GetSystemMetrics(SM_CYCAPTION) + GetSystemMetrics(SM_CYFRAME); }

// The minimised children, counted again only after a window was destroyed or moved, or a
// minimised state changed: placing each of thousands of new children does not count them all.
int iconCount(HWND client) {
    ClientState* c = clientState(client);
    if (!c) return 0;
    if (c->iconsTree != state().treeChanges || c->iconsStates != state().iconicChanges) {
        int icons = 0;
        for (HWND h : childrenInZOrder(client))
            if (IsIconic(h)) ++icons;
        if (!(c = clientState(client))) return icons;
        c->icons = icons;
        c->iconsTree = state().treeChanges;
        c->iconsStates = state().iconicChanges;
    }
    return c->icons;
}

int iconRowsHeight(HWND client) {
    const int icons = iconCount(client);
    if (icons == 0) return 0;
    RECT r;
    GetClientRect(client, &r);
    int columns = std::max(1, static_cast<int>(r.right) / GetSystemMetrics(SM_CXICONSPACING));
    int rows = (icons + columns - 1) / columns;
    return rows * GetSystemMetrics(SM_CYICONSPACING);
}

// The children tiling and cascading move: shown, not minimised, enabled unless asked otherwise.
std::vector<HWND> arrangeable(HWND client, WPARAM how) {
    std::vector<HWND> out;
    for (HWND h : childrenInZOrder(client)) {
        if (IsIconic(h)) continue;
        if ((how & MDITILE_SKIPDISABLED) && !IsWindowEnabled(h)) continue;
        out.push_back(h);
    }
    return out;
}

void restoreMaximized(HWND client) {
    ClientState* c = clientState(client);
    if (!c || !c->maximized) return;
    HWND m = c->maximized;
    ShowWindow(m, SW_SHOWNOACTIVATE);
    syncMaximized(client, m);
}

void place(HWND h, int x, int y, int cx, int cy) {
    SetWindowPos(h, HWND(), x, y, std::max(cx, 0), std::max(cy, 0), SWP_NOZORDER | SWP_NOACTIVATE);
}

// Lays out `n` windows in `lines` lines across the area; `rowsOfWindows` makes the lines rows.
void tileLines(const std::vector<HWND>& list, const RECT& area, bool rowsOfWindows) {
    int n = static_cast<int>(list.size());
    int lines = isqrt(n), base = n / lines, extra = n % lines;
    int along = rowsOfWindows ? area.bottom - area.top : area.right - area.left;
    int across = rowsOfWindows ? area.right - area.left : area.bottom - area.top;
    int idx = 0, pos = 0;
    for (int line = 0; line < lines; ++line) {
        int count = base + (line >= lines - extra ? 1 : 0);
        int thick = line == lines - 1 ? along - pos : along / lines;
        int off = 0;
        for (int k = 0; k < count; ++k) {
            int len = k == count - 1 ? across - off : across / count;
            if (rowsOfWindows) place(list[static_cast<size_t>(idx)], area.left + off, area.top + pos, len, thick);
            else place(list[static_cast<size_t>(idx)], area.left + pos, area.top + off, thick, len);
            ++idx;
            off += len;
        }
        pos += thick;
    }
}

}  // namespace

RECT arrangeArea(HWND client) {
    RECT r;
    GetClientRect(client, &r);
    r.bottom = std::max(r.top + 1, r.bottom - iconRowsHeight(client));
    return r;
}

void tileChildren(HWND client, WPARAM how) {
    restoreMaximized(client);
    arrangeIcons(client);
    std::vector<HWND> list = arrangeable(client, how);
    if (list.empty()) return;
    tileLines(list, arrangeArea(client), !(how & MDITILE_HORIZONTAL));
    scheduleScrollUpdate(client);
}

void cascadeChildren(HWND client, WPARAM how) {
    restoreMaximized(client);
    arrangeIcons(client);
    std::vector<HWND> list = arrangeable(client, how);
    if (list.empty()) return;
    std::reverse(list.begin(), list.end());
    RECT area = arrangeArea(client);
    int w = area.right - area.left, h = area.bottom - area.top, step = cascadeStep();
    int slots = std::max(1, 1 + std::min(w, h) / (2 * step));
    int used = std::min(static_cast<int>(list.size()), slots);
    int cx = w - step * (used - 1), cy = h - step * (used - 1);
    for (size_t i = 0; i < list.size(); ++i) {
        int off = static_cast<int>(i % static_cast<size_t>(slots)) * step;
        place(list[i], area.left + off, area.top + off, cx, cy);
    }
    scheduleScrollUpdate(client);
}

void arrangeIcons(HWND client) {
    if (iconCount(client) > 0) ArrangeIconicWindows(client);
    scheduleScrollUpdate(client);
}

RECT defaultChildRect(HWND client, const MDICREATESTRUCT& mcs) {
    RECT area = arrangeArea(client);
    int w = area.right - area.left, h = area.bottom - area.top;
    bool defaultSize = mcs.cx == CW_USEDEFAULT, defaultPos = mcs.x == CW_USEDEFAULT;
    int cx = defaultSize ? w * 3 / 4 : mcs.cx, cy = defaultSize ? h * 3 / 4 : mcs.cy;
    int x = mcs.x, y = mcs.y;
    if (defaultPos) {
        ClientState* c = clientState(client);
        int n = c ? static_cast<int>(c->children.size()) : 0;
        int step = cascadeStep();
        int slots = std::max(1, std::min((w - cx) / step, (h - cy) / step) + 1);
        x = area.left + (n % slots) * step;
        y = area.top + (n % slots) * step;
    }
    return RECT{x, y, x + cx, y + cy};
}

void scheduleScrollUpdate(HWND client) {
    ClientState* c = clientState(client);
    if (!c || c->scrollPending) return;
    c->scrollPending = true;
    PostMessage(client, kUpdateScroll, 0, 0);
}

void updateScrollBars(HWND client) {
    ClientState* c = clientState(client);
    Window* cw = findWindow(client);
    if (!c || !cw || c->inScrollUpdate) return;
    c->scrollPending = false;
    c->inScrollUpdate = true;
    // Showing or hiding a bar changes the client area; a second pass sees the new one.
    for (int pass = 0; pass < 2; ++pass) {
        RECT cr;
        GetClientRect(client, &cr);
        RECT u{};
        bool any = false;
        if (!c->maximized)
            for (HWND h : childHandles(cw)) {
                Window* w = findWindow(h);
                // An icon's title may hang below the client area: only the icon counts.
                if (!w || !(w->style & WS_VISIBLE) || w->isIconTitle) continue;
                u = any ? RECT{std::min(u.left, w->rect.left), std::min(u.top, w->rect.top),
                               std::max(u.right, w->rect.right), std::max(u.bottom, w->rect.bottom)}
                        : w->rect;
                any = true;
            }
        int hmin = any ? std::min(0, static_cast<int>(u.left)) : 0,
            hmax = any ? std::max(0, static_cast<int>(u.right - cr.right)) : 0;
        int vmin = any ? std::min(0, static_cast<int>(u.top)) : 0,
            vmax = any ? std::max(0, static_cast<int>(u.bottom - cr.bottom)) : 0;
        SetScrollRange(client, SB_HORZ, hmin, hmax, TRUE);
        SetScrollPos(client, SB_HORZ, 0, TRUE);
        SetScrollRange(client, SB_VERT, vmin, vmax, TRUE);
        SetScrollPos(client, SB_VERT, 0, TRUE);
        if (!(c = clientState(client))) return;
        RECT after;
        GetClientRect(client, &after);
        if (after == cr) break;
    }
    c->inScrollUpdate = false;
}

void scrollChildren(HWND client, int bar, WPARAM code, LPARAM lParam) {
    int min = 0, max = 0;
    GetScrollRange(client, bar, &min, &max);
    RECT cr;
    GetClientRect(client, &cr);
    int page = bar == SB_HORZ ? cr.right : cr.bottom;
    int line = std::max(1, page / 10);
    int d = 0;
    switch (code) {
    case SB_LINEUP: d = -line; break;
    case SB_LINEDOWN: d = line; break;
    case SB_PAGEUP: d = -page; break;
    case SB_PAGEDOWN: d = page; break;
    case SB_THUMBPOSITION: d = static_cast<int16_t>(LOWORD(lParam)); break;
    case SB_TOP: d = min; break;
    case SB_BOTTOM: d = max; break;
    default: return;
    }
    d = std::clamp(d, min, max);
    if (d == 0) return;
    ScrollWindow(client, bar == SB_HORZ ? -d : 0, bar == SB_VERT ? -d : 0, nullptr, nullptr);
    updateScrollBars(client);
}

}  // namespace user::mdi
