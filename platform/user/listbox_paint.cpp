// Painting and scrolling of the LISTBOX control.
//
// WM_PAINT draws the rows in the update area only (owner-drawn rows: the background from
// WM_CTLCOLOR, then WM_DRAWITEM with ODA_DRAWENTIRE). A change of the selection or the caret
// draws at once the rows concerned: a plain row is drawn again, an owner-drawn row gets
// ODA_SELECT or ODA_FOCUS, exactly once per change, because owners draw those by inverting.
// Rows that do not show are not drawn; they are drawn whole when they scroll into view.
#include <algorithm>

#include "platform/user/listbox_state.h"

namespace user::listbox {

namespace {

constexpr int kTextMargin = 2;  // pixels left of a row's text

// What a drawing of rows needs: the DC with the list's font and the colours of WM_CTLCOLOR.
struct RowPainter {
    ListBox& lb;
    HDC dc;
    HBRUSH back;
    COLORREF text = 0;
    COLORREF background = 0;
    bool enabled = true;

    RowPainter(ListBox& list, HDC d) : lb(list), dc(d) {
        if (lb.font) SelectObject(dc, lb.font);
        back = controls::controlColors(lb.hwnd, dc, CTLCOLOR_LISTBOX);
        text = GetTextColor(dc);
        background = GetBkColor(dc);
        enabled = IsWindowEnabled(lb.hwnd) != FALSE;
    }

    UINT stateOf(int index) const {
        UINT s = enabled ? 0 : ODS_DISABLED;
        if (index < 0) return s | (lb.focused ? ODS_FOCUS : 0);
        if (lb.items[index].selected) s |= ODS_SELECTED;
        if (lb.focused && index == lb.caret) s |= ODS_FOCUS;
        return s;
    }

    void ownerDraw(int index, UINT action) {
        RECT r = index < 0 ? lb.itemRect(lb.top) : lb.itemRect(index);
        if (action == ODA_DRAWENTIRE) FillRect(dc, &r, back);
        SetTextColor(dc, text);
        SetBkColor(dc, background);
        DRAWITEMSTRUCT dis;
        dis.CtlType = ODT_LISTBOX;
        dis.CtlID = static_cast<UINT>(lb.id());
        dis.itemID = index < 0 ? static_cast<UINT>(-1) : static_cast<UINT>(index);
        dis.itemAction = action;
        dis.itemState = stateOf(index);
        dis.hwndItem = lb.hwnd;
        dis.hDC = dc;
        dis.rcItem = r;
        dis.itemData = index < 0 ? 0 : lb.items[index].data;
        if (HWND parent = GetParent(lb.hwnd))
            SendMessage(parent, WM_DRAWITEM, dis.CtlID, reinterpret_cast<LPARAM>(&dis));
    }

    void plain(int index) {
        RECT r = lb.itemRect(index);
        const ListItem& it = lb.items[index];
        if (it.selected) {
            FillRect(dc, &r, HBRUSH(COLOR_HIGHLIGHT + 1));
            SetTextColor(dc, GetSysColor(COLOR_HIGHLIGHTTEXT));
        } else {
            FillRect(dc, &r, back);
            SetTextColor(dc, enabled ? text : GetSysColor(COLOR_GRAYTEXT));
        }
        SetBkMode(dc, TRANSPARENT);
        int x = r.left + kTextMargin, y = r.top + (lb.itemHeight - lb.fontHeight) / 2;
        int n = static_cast<int>(it.text.size());
        if (lb.style & LBS_USETABSTOPS)
            TabbedTextOut(dc, x, y, it.text.c_str(), n, static_cast<int>(lb.tabStops.size()), lb.tabStops.data(), x);
        else TextOut(dc, x, y, it.text.c_str(), n);
        if (lb.focused && index == lb.caret) DrawFocusRect(dc, &r);
    }

    // The focus rectangle of an empty list, on its first row.
    void emptyFocus(UINT action) {
        if (lb.ownerDraw()) {
            ownerDraw(-1, action);
            return;
        }
        RECT r = lb.itemRect(lb.top);
        FillRect(dc, &r, back);
        if (lb.focused) DrawFocusRect(dc, &r);
    }

    void row(int index, UINT action) {
        if (lb.ownerDraw()) ownerDraw(index, action);
        else plain(index);
    }
};

// Whether any part of the item's row is in the client area.
bool shows(const ListBox& lb, int index) {
    return lb.items.valid(index) && index >= lb.top && (index - lb.top) * lb.itemHeight < lb.clientHeight();
}

}  // namespace

int ListBox::clientHeight() const {
    RECT r;
    GetClientRect(hwnd, &r);
    return r.bottom - r.top;
}

int ListBox::visibleRows() const { return std::max(1, clientHeight() / itemHeight); }

int ListBox::maxTop() const { return std::max(0, count() - visibleRows()); }

RECT ListBox::itemRect(int index) const {
    RECT c;
    GetClientRect(hwnd, &c);
    int y = (index - top) * itemHeight;
    return RECT{0, y, c.right, y + itemHeight};
}

bool ListBox::canDraw() const { return redraw && IsWindowVisible(hwnd); }

void ListBox::paint() {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hwnd, &ps);
    RowPainter p(*this, dc);
    RECT client;
    GetClientRect(hwnd, &client);
    for (int i = top; i < count() && !destroyed; ++i) {
        RECT r = itemRect(i);
        if (r.top >= client.bottom) break;
        RECT common;
        if (IntersectRect(&common, &r, &ps.rcPaint)) p.row(i, ODA_DRAWENTIRE);
    }
    if (!destroyed) {
        RECT below{0, (count() - top) * itemHeight, client.right, client.bottom};
        if (below.top < below.bottom) FillRect(dc, &below, p.back);
        if (count() == 0 && focused) p.emptyFocus(ODA_FOCUS);
    }
    EndPaint(hwnd, &ps);
}

void ListBox::showChange(int oldCaret, const std::vector<int>& flipped) {
    bool caretMoved = oldCaret != caret && focused;
    if ((flipped.empty() && !caretMoved) || !canDraw()) return;
    HWND h = hwnd;
    HDC dc = GetDC(h);
    RowPainter p(*this, dc);
    if (destroyed) {
        ReleaseDC(h, dc);
        return;
    }
    if (ownerDraw()) {
        // The focus leaves the old caret row, selections flip, the focus arrives.
        if (caretMoved && shows(*this, oldCaret)) p.ownerDraw(oldCaret, ODA_FOCUS);
        for (int i : flipped)
            if (!destroyed && shows(*this, i)) p.ownerDraw(i, ODA_SELECT);
        if (!destroyed && caretMoved && shows(*this, caret)) p.ownerDraw(caret, ODA_FOCUS);
    } else {
        std::vector<int> rows = flipped;
        if (caretMoved) {
            rows.push_back(oldCaret);
            rows.push_back(caret);
        }
        std::sort(rows.begin(), rows.end());
        rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
        for (int i : rows)
            if (shows(*this, i)) p.plain(i);
    }
    ReleaseDC(h, dc);
}

void ListBox::showFocus() {
    if (!canDraw()) return;
    if (count() > 0 && !shows(*this, caret)) return;
    HWND h = hwnd;
    HDC dc = GetDC(h);
    RowPainter p(*this, dc);
    if (!destroyed) {
        if (count() == 0) p.emptyFocus(ODA_FOCUS);
        else p.row(caret, ODA_FOCUS);
    }
    ReleaseDC(h, dc);
}

void ListBox::invalidateFrom(int index) {
    if (!redraw) return;
    RECT c;
    GetClientRect(hwnd, &c);
    c.top = std::max(0, (index - top) * itemHeight);
    if (c.top < c.bottom) InvalidateRect(hwnd, &c, FALSE);
}

void ListBox::invalidateAll() {
    if (redraw) InvalidateRect(hwnd, nullptr, FALSE);
}

void ListBox::setTop(int index) {
    int t = std::clamp(index, 0, maxTop());
    if (t == top) return;
    int dy = (top - t) * itemHeight;
    top = t;
    if (redraw) {
        if (std::abs(dy) < clientHeight()) ScrollWindow(hwnd, 0, dy, nullptr, nullptr);
        else InvalidateRect(hwnd, nullptr, FALSE);
        UpdateWindow(hwnd);
        if (destroyed) return;
    }
    if (wantsScrollBar && redraw) SetScrollPos(hwnd, SB_VERT, top, TRUE);
}

void ListBox::ensureVisible(int index) {
    if (!items.valid(index)) return;
    if (index < top) setTop(index);
    else if (index >= top + visibleRows()) setTop(index - visibleRows() + 1);
}

void ListBox::updateScrollBar() {
    if (!wantsScrollBar || !redraw) return;
    SetScrollRange(hwnd, SB_VERT, 0, maxTop(), TRUE);
    SetScrollPos(hwnd, SB_VERT, top, TRUE);
}

}  // namespace user::listbox
