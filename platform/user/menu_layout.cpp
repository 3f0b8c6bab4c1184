// Menu geometry: metrics of the system font, menu bar rows and popup columns.
#include "platform/user/menu_layout.h"

#include <algorithm>
#include <unordered_map>

#include "platform/user/internal.h"
#include "platform/win16/gdi.h"

namespace user::menus {

namespace {

// Measures menu text and turns menu records into rectangles. layoutBar and layoutPopup work
// relative to the menu's own corner and need no window; barGeometry and systemBoxRect take a
// window's non-client layout and shift it to screen coordinates. Text widths come through the
// cache in labelWidth, fixed sizes from menuMetrics. Bar items each have their own width, while
// all popup items share one. Item rectangles keep the order of the menu's items, so an index into
// one serves for the other.
int itemWidth(const MenuItem& it) {
    const MenuMetrics& m = menuMetrics();
    if (it.glyph != Glyph::None) return m.glyphWidth;
    return labelWidth(itemLabel(it.text)) + 2 * m.charWidth;
}

}  // namespace

const MenuMetrics& menuMetrics() {
    // Computed once, on the first call; later changes to the system metrics are not picked up. If
    // no display context can be had, the default character sizes of the struct remain.
    static const MenuMetrics metrics = [] {
        MenuMetrics m;
        HDC ic = CreateIC("DISPLAY", nullptr, nullptr, nullptr);
        TEXTMETRIC tm;
        if (ic && GetTextMetrics(ic, &tm)) {
            m.charWidth = std::max(1, tm.tmAveCharWidth);
            m.charHeight = std::max(1, tm.tmHeight);
        }
        if (ic) DeleteDC(ic);
        // A row has to hold the font as well as meet SM_CYMENU: with SM_CYMENU 18 and a font 20
        // high, a row is 22 and a separator 11.
        m.row = std::max(GetSystemMetrics(SM_CYMENU), m.charHeight + 2);
        m.separator = m.row / 2;
        m.glyphWidth = GetSystemMetrics(SM_CXSIZE);
        return m;
    }();
    return metrics;
}

int labelWidth(const std::string& label) {
    // The bar is laid out on every hit test of its window; the system font never changes, so
    // each text is measured once.
    static std::unordered_map<std::string, int> widths;
    auto known = widths.find(label);
    if (known != widths.end()) return known->second;
    std::string shown = withoutPrefixes(label);
    int width = 0;
    if (!shown.empty()) {
        HDC ic = CreateIC("DISPLAY", nullptr, nullptr, nullptr);
        // This estimate is returned without being cached, so a later call can still store the
        // measured width.
        if (!ic) return static_cast<int>(shown.size()) * menuMetrics().charWidth;
        width = LOWORD(GetTextExtent(ic, shown.c_str(), static_cast<int>(shown.size())));
        DeleteDC(ic);
    }
    // Texts can change without end while programs run, so the cache is emptied once it holds more
    // than 4096 entries. Widths are returned by value, so no caller is affected.
    if (widths.size() > 4096) widths.clear();
    widths[label] = width;
    return width;
}

BarLayout layoutBar(const Menu* menu, int width) {
    BarLayout l;
    if (!menu) return l;
    const MenuMetrics& m = menuMetrics();
    size_t n = menu->items.size();
    l.items.resize(n);
    size_t rightStart = n;
    // The first right-aligned item starts the group, and every item after it belongs to the group
    // whether or not it is marked itself.
    for (size_t i = 0; i < n; ++i)
        if (rightAligned(menu->items[i])) {
            rightStart = i;
            break;
        }
    int x = 0, row = 0;
    for (size_t i = 0; i < rightStart; ++i) {
        const MenuItem& it = menu->items[i];
        int w = itemWidth(it);
        bool forced = (it.flags & (MF_MENUBREAK | MF_MENUBARBREAK)) != 0;
        // With width 100 and items of 40, 40 and 30, the third would end at 110 and so starts row
        // 1. Testing x > 0 keeps an item wider than the bar, or a forced break on the first item,
        // from leaving an empty row.
        if (x > 0 && (forced || x + w > width)) {
            ++row;
            x = 0;
        }
        l.items[i] = RECT{x, row * m.row, x + w, (row + 1) * m.row};
        x += w;
    }
    if (rightStart < n) {
        int total = 0;
        for (size_t i = rightStart; i < n; ++i) total += itemWidth(menu->items[i]);
        // The group moves as a whole and is not wrapped within itself.
        if (x > 0 && x + total > width) {
            ++row;
            x = 0;
        }
        // With width 300, x at 100 and a total of 60, the group starts at 240. The maximum keeps a
        // group wider than the bar from starting left of its edge.
        int rx = std::max(x, width - total);
        for (size_t i = rightStart; i < n; ++i) {
            int w = itemWidth(menu->items[i]);
            l.items[i] = RECT{rx, row * m.row, rx + w, (row + 1) * m.row};
            rx += w;
        }
    }
    l.rows = row + 1;
    return l;
}

// Two rows of 18 give 37. An empty menu, or a handle that names none, still counts as one row.
int barHeight(HMENU menu, int width) { return layoutBar(findMenu(menu), width).rows * menuMetrics().row + 1; }

PopupLayout layoutPopup(const Menu* menu) {
    PopupLayout l;
    if (!menu) return l;
    const MenuMetrics& m = menuMetrics();
    int labels = 0, hints = 0;
    for (const MenuItem& it : menu->items) {
        if (it.flags & MF_SEPARATOR) continue;
        labels = std::max(labels, labelWidth(itemLabel(it.text)));
        hints = std::max(hints, labelWidth(itemHint(it.text)));
    }
    int gap = hints > 0 ? 2 * m.charWidth : 0;
    // With labels 60, hints 50 and a character width of 7, this is 16 + 60 + 14 + 50 + 16 = 156,
    // and the hints end at 140. Without hints, their gap disappears too.
    l.width = m.checkColumn + labels + gap + hints + m.arrowColumn;
    l.hintRight = l.width - m.arrowColumn;
    int y = 0;
    for (const MenuItem& it : menu->items) {
        int h = (it.flags & MF_SEPARATOR) ? m.separator : m.row;
        l.items.push_back(RECT{0, y, l.width, y + h});
        y += h;
    }
    // An empty popup still gets a height of one pixel.
    l.height = std::max(y, 1);
    return l;
}

bool barGeometry(HWND window, RECT& bar, std::vector<RECT>& items) {
    Window* w = findWindow(window);
    // `bar` and `items` are written only on success; a false return leaves them as the caller had
    // them.
    if (!w || isChildStyle(w) || !w->menu || (w->style & WS_MINIMIZE) || !reallyVisible(w)) return false;
    NcLayout nl = ncLayout(w, localWindowRect(w));
    if (rectEmpty(nl.menuBar)) return false;
    RECT wr = screenWindowRect(w);
    bar = RECT{wr.left + nl.menuBar.left, wr.top + nl.menuBar.top, wr.left + nl.menuBar.right,
               wr.top + nl.menuBar.bottom};
    // The wrapping depends on the width, so it is worked out from the bar's actual width and then
    // shifted by its screen origin.
    BarLayout l = layoutBar(findMenu(w->menu), bar.right - bar.left);
    items.clear();
    for (const RECT& r : l.items)
        items.push_back(RECT{r.left + bar.left, r.top + bar.top, r.right + bar.left, r.bottom + bar.top});
    return true;
}

bool systemBoxRect(HWND window, RECT& box) {
    Window* w = findWindow(window);
    if (!w || !(w->style & WS_SYSMENU)) return false;
    RECT wr = screenWindowRect(w);
    if (w->style & WS_MINIMIZE) {
        box = wr;
        return true;
    }
    NcLayout nl = ncLayout(w, localWindowRect(w));
    if (rectEmpty(nl.sysBox)) return false;
    box = RECT{wr.left + nl.sysBox.left, wr.top + nl.sysBox.top, wr.left + nl.sysBox.right, wr.top + nl.sysBox.bottom};
    return true;
}

}  // namespace user::menus
