// Placement: SetWindowPos and everything built on it (ShowWindow, minimise, maximise, restore,
// z-order), coordinates and window-from-point.
#include <algorithm>

#include "platform/display/display.h"
#include "platform/user/desktop_mirror.h"
#include "platform/user/internal.h"

namespace user {

namespace {

// Placement changes funnel into setWindowPos: it lets the window edit the request through
// WM_WINDOWPOSCHANGING, updates rectangles, style and z-order, invalidates the affected screen
// areas, then sends WM_WINDOWPOSCHANGED, from which windowPosChanged derives WM_SIZE and WM_MOVE.
// Minimising, maximising and restoring first set the style bits and save the normal rectangle,
// then call it with stateChanged. A window's rect and client are both in its parent's client
// coordinates, and the parent's children list is the z-order, front first. Message handlers may
// destroy a window, so a pointer is looked up again by handle after a send before it is used
// further.
constexpr UINT kNoClientSize = 0x0800;  // internal WINDOWPOS flags: the client area kept its size
constexpr UINT kNoClientMove = 0x1000;  // ... or its position

// Right and bottom edges lie outside, so two windows that share an edge never both claim a point.
// A range of 0 to 10 holds 9 but not 10, and an empty rectangle holds nothing.
bool contains(const RECT& r, POINT p) { return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom; }

bool isTopmost(HWND h) {
    Window* w = findWindow(h);
    return w && (w->exStyle & WS_EX_TOPMOST);
}

// Keeps WS_EX_TOPMOST windows in front of the others, preserving the order within each group.
void sortTopmost(std::vector<HWND>& list) { std::stable_partition(list.begin(), list.end(), isTopmost); }

// Moves `w` in its parent's list; returns whether the order changed.
bool reorder(Window* w, HWND insertAfter, bool withOwned) {
    Window* p = findWindow(w->parent);
    if (!p) return false;
    // The old order is copied because the list is edited in place below; comparing the two at the
    // end catches the case where the window lands where it already was.
    std::vector<HWND> before = p->children;
    auto& list = p->children;
    // The style bit must change before the list is sorted, since sortTopmost groups the windows by
    // that bit alone.
    if (insertAfter == HWND_TOPMOST) w->exStyle |= WS_EX_TOPMOST;
    if (insertAfter == HWND_NOTOPMOST) w->exStyle &= ~WS_EX_TOPMOST;
    if (insertAfter == HWND_TOP || insertAfter == HWND_TOPMOST || insertAfter == HWND_NOTOPMOST) {
        raiseInZOrder(w, withOwned);
    } else {
        list.erase(std::remove(list.begin(), list.end(), w->handle), list.end());
        if (insertAfter == HWND_BOTTOM) {
            list.push_back(w->handle);
        } else {
            auto it = std::find(list.begin(), list.end(), insertAfter);
            // The window has already left the list, so the position found is the final one: moving
            // C behind A turns A, B, C into A, C, B. An insertAfter that is no sibling sends the
            // window to the back.
            list.insert(it == list.end() ? list.end() : it + 1, w->handle);
        }
    }
    if (isDesktop(p)) sortTopmost(list);
    return before != list;
}

WPARAM sizeKind(const Window* w) {
    // The minimised bit is tested first, so it wins if both state bits are set.
    if (w->style & WS_MINIMIZE) return SIZE_MINIMIZED;
    if (w->style & WS_MAXIMIZE) return SIZE_MAXIMIZED;
    return SIZE_RESTORED;
}

RECT iconRect(POINT pos) {
    return RECT{pos.x, pos.y, pos.x + GetSystemMetrics(SM_CXICON), pos.y + GetSystemMetrics(SM_CYICON)};
}

// The size of the parent's client area in which a window is placed.
SIZE parentClientSize(const Window* w) {
    const Window* p = findWindow(w->parent);
    if (!p) return SIZE{0, 0};
    return SIZE{p->client.right - p->client.left, p->client.bottom - p->client.top};
}

// Slot (column, row) of an icon position, rows counted from the bottom of the parent.
POINT iconSlotOrigin(int column, int row, int parentHeight) {
    int sx = GetSystemMetrics(SM_CXICONSPACING), sy = GetSystemMetrics(SM_CYICONSPACING);
    int cx = GetSystemMetrics(SM_CXICON);
    // The icon is centred across its slot, while row 0 sits at the bottom and higher rows go up.
    // With a spacing of 75 both ways, an icon 32 wide and a parent 480 high, column 1 of row 0
    // gives x = 75 + 21 = 96 and y = 480 - 75 + 6 = 411.
    return POINT{column * sx + (sx - cx) / 2, parentHeight - (row + 1) * sy + 6};
}

// Sends WM_SHOWWINDOW before a hidden window is shown.
bool announceShow(HWND h) {
    Window* w = findWindow(h);
    if (!w) return false;
    if (!(w->style & WS_VISIBLE)) sendTo(w, WM_SHOWWINDOW, TRUE, 0);
    // The handler may have destroyed the window; false tells ShowWindow to stop, and true lets it
    // use the handle's pointer at once without a null test.
    return findWindow(h) != nullptr;
}

void showNow(HWND h, bool activate) {
    Window* w = findWindow(h);
    if (!w) return;
    // The window is shown with SWP_NOACTIVATE and activated separately below, so a window that was
    // visible already is still activated when asked, and a child is not.
    if (!(w->style & WS_VISIBLE))
        setWindowPos(w, HWND(), w->rect, SWP_SHOWWINDOW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    w = findWindow(h);
    if (w && activate && !isChildStyle(w)) activateWindow(w, WA_ACTIVE);
}

// The host window is minimised while every captioned top-level window on the screen is an icon.
void syncHostMinimized() {
    Display* d = currentDisplay();
    if (!d) return;
    // Without `any`, a screen with no visible captioned window would count as all iconic and
    // minimise the host.
    bool any = false, allIconic = true;
    for (HWND h : childHandles(desktopWindow())) {
        Window* w = findWindow(h);
        if (!w || w->foreign || w->isIconTitle || !(w->style & WS_VISIBLE)) continue;
        // WS_CAPTION is made of two bits, one of which is WS_BORDER, so the whole mask is
        // compared; a plain test would also accept a window that has just a border.
        if ((w->style & WS_CAPTION) != WS_CAPTION) continue;
        any = true;
        if (!(w->style & WS_MINIMIZE)) allIconic = false;
    }
    d->setMinimized(any && allIconic);
}

}  // namespace

// The layout is worked out with the window's corner at 0,0 and then shifted back. For a window at
// 100,50, a local client corner of 4,24 becomes 104,74. A minimised window has no frame here: its
// whole rectangle is client area.
RECT defaultClientRect(const Window* w, const RECT& windowRect) {
    RECT local{0, 0, windowRect.right - windowRect.left, windowRect.bottom - windowRect.top};
    RECT c = (w->style & WS_MINIMIZE) ? local : ncLayout(w, local).client;
    return RECT{c.left + windowRect.left, c.top + windowRect.top, c.right + windowRect.left, c.bottom + windowRect.top};
}

// With wParam FALSE the message carries a bare RECT, which goes in as the window rectangle and
// comes back as the client rectangle. An inverted answer is cut to an empty one. If the handler
// destroys the window, the result is just windowRect, so the caller must look the window up again
// before storing it.
RECT calcClientRect(Window* w, const RECT& windowRect) {
    RECT r = windowRect;
    HWND h = w->handle;
    sendTo(w, WM_NCCALCSIZE, FALSE, reinterpret_cast<LPARAM>(&r));
    if (!findWindow(h)) return windowRect;
    if (r.right < r.left) r.right = r.left;
    if (r.bottom < r.top) r.bottom = r.top;
    return r;
}

void raiseInZOrder(Window* w, bool withOwned) {
    Window* p = findWindow(w->parent);
    if (!p) return;
    auto& list = p->children;
    list.erase(std::remove(list.begin(), list.end(), w->handle), list.end());
    list.insert(list.begin(), w->handle);
    if (withOwned && isDesktop(p)) {
        // Owned windows stay in front of their owner, in their present order.
        std::vector<HWND> owned;
        for (HWND h : list)
            if (Window* o = findWindow(h); o && o->owner == w->handle) owned.push_back(h);
        // Each call puts its window at the very front, so going from the rearmost to the foremost
        // keeps their order. With W, A, B and both owned by W, raising B gives B, W, A and raising
        // A then gives A, B, W. The handles were collected beforehand because these calls edit the
        // list being read.
        for (auto it = owned.rbegin(); it != owned.rend(); ++it)
            if (Window* o = findWindow(*it)) raiseInZOrder(o, true);
    }
    if (isDesktop(p)) sortTopmost(list);
}

// Returns false when the window is refused or dies before the change is complete, and true once
// WM_WINDOWPOSCHANGED has been sent, even if that handler destroys the window. newRect is in the
// parent's client coordinates; the parts covered by SWP_NOMOVE and SWP_NOSIZE are ignored.
bool setWindowPos(Window* w, HWND insertAfter, const RECT& newRect, UINT flags, bool stateChanged) {
    if (!w || isDesktop(w) || w->foreign) return false;
    // Showing, hiding, the z-order and the minimised and maximised states (set just before the
    // callers come here) change which window paints next.
    noteGeometryChange();
    HWND h = w->handle;
    WINDOWPOS wp;
    wp.hwnd = h;
    wp.hwndInsertAfter = insertAfter;
    // Values that are not to change are filled in from the present rectangle, so the handler sees
    // real coordinates whatever the caller passed.
    wp.x = (flags & SWP_NOMOVE) ? w->rect.left : newRect.left;
    wp.y = (flags & SWP_NOMOVE) ? w->rect.top : newRect.top;
    wp.cx = (flags & SWP_NOSIZE) ? w->rect.right - w->rect.left : newRect.right - newRect.left;
    wp.cy = (flags & SWP_NOSIZE) ? w->rect.bottom - w->rect.top : newRect.bottom - newRect.top;
    wp.flags = flags;
    sendTo(w, WM_WINDOWPOSCHANGING, 0, reinterpret_cast<LPARAM>(&wp));
    if (!(w = findWindow(h))) return false;
    // The handler may have changed the flags as well as the numbers, so everything from here on
    // uses its answer. Negative sizes become 0.
    flags = wp.flags;
    RECT nr{wp.x, wp.y, wp.x + std::max(0, wp.cx), wp.y + std::max(0, wp.cy)};
    if (flags & SWP_NOMOVE)
        nr = RECT{w->rect.left, w->rect.top, w->rect.left + (nr.right - nr.left), w->rect.top + (nr.bottom - nr.top)};
    // This step follows the SWP_NOMOVE one because it measures from the corner settled there. A
    // handler's edits to position or size count only if it also clears the matching flag.
    if (flags & SWP_NOSIZE)
        nr.right = nr.left + (w->rect.right - w->rect.left), nr.bottom = nr.top + (w->rect.bottom - w->rect.top);

    bool wasVisible = reallyVisible(w);
    if (wasVisible && (flags & SWP_HIDEWINDOW)) eraseCaretIn(w);
    // The old area must be taken before the order, style and rectangle change, as it is what later
    // tells which parts of the screen were uncovered or newly gained.
    Region oldArea = wasVisible ? visibleRegion(w, false, false) : Region();
    RECT oldRect = w->rect, oldClient = w->client;
    bool zChanged = !(flags & SWP_NOZORDER) && reorder(w, wp.hwndInsertAfter, !(flags & SWP_NOOWNERZORDER));
    if (flags & SWP_SHOWWINDOW) w->style |= WS_VISIBLE;
    if (flags & SWP_HIDEWINDOW) w->style &= ~WS_VISIBLE;
    noteGeometryChange();  // once more: WM_WINDOWPOSCHANGING may have searched meanwhile
    bool moved = nr.left != oldRect.left || nr.top != oldRect.top;
    bool sized = (nr.right - nr.left) != (oldRect.right - oldRect.left) ||
                 (nr.bottom - nr.top) != (oldRect.bottom - oldRect.top);
    w->rect = nr;
    // The window is asked for its client area only when the size, frame or state may have altered
    // it. A plain move shifts the stored one: from 10,10 to 30,15 adds 20 across and 5 down.
    if (sized || (flags & SWP_FRAMECHANGED) || stateChanged) {
        RECT c = calcClientRect(w, nr);
        if (!(w = findWindow(h))) return false;
        w->client = c;
    } else if (moved) {
        int dx = nr.left - oldRect.left, dy = nr.top - oldRect.top;
        w->client = RECT{w->client.left + dx, w->client.top + dy, w->client.right + dx, w->client.bottom + dy};
    }
    bool clientSized = (w->client.right - w->client.left) != (oldClient.right - oldClient.left) ||
                       (w->client.bottom - w->client.top) != (oldClient.bottom - oldClient.top);
    bool clientMoved = w->client.left != oldClient.left || w->client.top != oldClient.top;
    bool nowVisible = reallyVisible(w);
    if (w->iconTitle && (moved || (flags & (SWP_SHOWWINDOW | SWP_HIDEWINDOW)))) positionIconTitle(w);

    if (!(flags & SWP_NOREDRAW)) {
        // Becoming visible counts as a change even at the same place and size, so the whole window
        // is painted; a mere change of order paints just the difference between the new and old
        // areas.
        bool changed = moved || sized || stateChanged || (flags & SWP_FRAMECHANGED) || (!wasVisible && nowVisible);
        Region newArea = nowVisible ? visibleRegion(w, false, false) : Region();
        if (nowVisible && changed) {
            invalidateWhole(w);
        } else if (nowVisible && zChanged) {
            // Raised in place: only what was covered before needs painting.
            Region gained = newArea;
            gained.subtract(oldArea);
            invalidateScreenArea(gained, nullptr, w);
        }
        // What the window covered before and no longer covers must be repainted by whatever lies
        // behind. A window 100 wide moved 30 to the right exposes a strip 30 wide; a hidden one
        // exposes its entire old area.
        if (!oldArea.empty()) {
            Region exposed = oldArea;
            exposed.subtract(newArea);
            invalidateScreenArea(exposed, w);
        }
    }
    if (!nowVisible) discardUpdates(w);

    wp.x = nr.left;
    wp.y = nr.top;
    wp.cx = nr.right - nr.left;
    wp.cy = nr.bottom - nr.top;
    // A state change leaves kNoClientSize clear even if the client size is equal, so
    // windowPosChanged still sends WM_SIZE and the window learns its new SIZE_ kind.
    wp.flags = flags | ((clientSized || stateChanged) ? 0 : kNoClientSize) | (clientMoved ? 0 : kNoClientMove);
    sendTo(w, WM_WINDOWPOSCHANGED, 0, reinterpret_cast<LPARAM>(&wp));
    if (!(w = findWindow(h))) return true;

    // Capture and focus leave the hidden window before another is activated. Moving the focus can
    // run handlers, hence the fresh lookup and the test that this window is still the active one.
    if ((flags & SWP_HIDEWINDOW) && wasVisible) {
        releaseCaptureIn(w);
        moveFocusOutOf(w);
        if ((w = findWindow(h)) && state().active == h) activateNext(w);
    } else if (!(flags & SWP_NOACTIVATE) && nowVisible) {
        if (!isChildStyle(w)) activateWindow(w, WA_ACTIVE);
        else sendTo(w, WM_CHILDACTIVATE, 0, 0);
    }
    return true;
}

// DefWindowProc's WM_WINDOWPOSCHANGED: WM_SIZE and WM_MOVE as the client area changed.
void windowPosChanged(Window* w, const WINDOWPOS& wp) {
    HWND h = w->handle;
    if (!(wp.flags & kNoClientSize)) {
        sendTo(w, WM_SIZE, sizeKind(w),
               MAKELPARAM(static_cast<WORD>(w->client.right - w->client.left),
                          static_cast<WORD>(w->client.bottom - w->client.top)));
        if (!(w = findWindow(h))) return;
    }
    // Coordinates travel as 16-bit words, so a client left of -4 is sent as 0xFFFC and must be
    // read back as a signed value.
    if (!(wp.flags & kNoClientMove))
        sendTo(w, WM_MOVE, 0, MAKELPARAM(static_cast<WORD>(w->client.left), static_cast<WORD>(w->client.top)));
}

void sendMinMaxInfo(Window* w, MINMAXINFO& info) {
    SIZE ps = parentClientSize(w);
    NcLayout l = ncLayout(w, localWindowRect(w));
    int b = l.frame;
    // The defaults make the maximised window larger than the parent's client area by its frame on
    // each side, which pushes the frame out of view. With a client area of 640 by 480 and a frame
    // of 4, the size is 648 by 488 at -4,-4. The window may then overwrite these values.
    info.ptMaxSize = POINT{ps.cx + 2 * b, ps.cy + 2 * b};
    info.ptMaxPosition = POINT{-b, -b};
    info.ptMinTrackSize = POINT{GetSystemMetrics(SM_CXMINTRACK), GetSystemMetrics(SM_CYMINTRACK)};
    info.ptMaxTrackSize = POINT{GetSystemMetrics(SM_CXSCREEN) + 2 * b, GetSystemMetrics(SM_CYSCREEN) + 2 * b};
    sendTo(w, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
}

RECT maximizedRect(Window* w) {
    MINMAXINFO mm{};
    // This sends a message, so callers must look the window up again before using it.
    sendMinMaxInfo(w, mm);
    return RECT{mm.ptMaxPosition.x, mm.ptMaxPosition.y, mm.ptMaxPosition.x + mm.ptMaxSize.x,
                mm.ptMaxPosition.y + mm.ptMaxSize.y};
}

POINT nextIconPosition(Window* parent, const Window* except) {
    int height = parent->client.bottom - parent->client.top;
    int width = parent->client.right - parent->client.left;
    // At least one column is kept, so a parent narrower than one slot still stacks its icons
    // upwards. A width of 640 with a spacing of 75 gives 8 columns.
    int columns = std::max(1, width / GetSystemMetrics(SM_CXICONSPACING));
    for (int row = 0; row < 64; ++row) {
        for (int col = 0; col < columns; ++col) {
            POINT p = iconSlotOrigin(col, row, height);
            RECT slot = iconRect(p);
            bool taken = false;
            for (HWND h : parent->children) {
                Window* c = findWindow(h);
                if (!c || c == except || !(c->style & WS_MINIMIZE) || !(c->style & WS_VISIBLE)) continue;
                RECT r = c->rect;
                // The comparisons are strict, so icons that merely touch do not block each other.
                // Any overlap takes the slot, even by an icon that stands off the grid.
                if (r.left < slot.right && r.right > slot.left && r.top < slot.bottom && r.bottom > slot.top)
                    taken = true;
            }
            if (!taken) return p;
        }
    }
    // When all the slots tried are taken, the first one is reused and icons overlap.
    return iconSlotOrigin(0, 0, height);
}

void minimizeWindow(Window* w) {
    if (w->style & WS_MINIMIZE) return;
    HWND h = w->handle;
    // For a maximised window the present rectangle is not the normal one, so the value saved by
    // maximizeWindow is kept, and restoreMaximized records which state the icon should return to.
    if (!(w->style & WS_MAXIMIZE)) w->normalRect = w->rect;
    w->restoreMaximized = (w->style & WS_MAXIMIZE) != 0;
    POINT pos = nextIconPosition(findWindow(w->parent), w);
    if (w->hasIconPos) {
        // Back to the icon's old place when it is still free.
        POINT old = w->iconPos;
        RECT r = iconRect(old);
        bool free = true;
        // Hidden icons block the old place too, unlike in nextIconPosition, which passes over
        // them.
        for (HWND s : findWindow(w->parent)->children) {
            Window* c = findWindow(s);
            if (!c || c == w || !(c->style & WS_MINIMIZE)) continue;
            if (c->rect.left < r.right && c->rect.right > r.left && c->rect.top < r.bottom && c->rect.bottom > r.top)
                free = false;
        }
        if (free) pos = old;
    }
    w->iconPos = pos;
    w->hasIconPos = true;
    // The focus leaves the subtree before the window becomes an icon: a child takes it itself, a
    // top-level window gives it up. SetFocus can run handlers, so the window is looked up again
    // afterwards.
    if (state().focus && isInSubtree(w, findWindow(state().focus))) {
        if (isChildStyle(w)) SetFocus(h);
        else SetFocus(HWND());
    }
    if (!(w = findWindow(h))) return;
    w->style = (w->style | WS_MINIMIZE) & ~WS_MAXIMIZE;
    noteGeometryChange();
    ++state().iconicChanges;
    // The style bits are set before this call because the client area and the kind of WM_SIZE are
    // worked out from them. The title is created afterwards, once the icon is in place.
    setWindowPos(w, HWND(), iconRect(pos), SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED, true);
    if ((w = findWindow(h))) createIconTitle(w);
}

void maximizeWindow(Window* w) {
    if (w->style & WS_MAXIMIZE) return;
    HWND h = w->handle;
    // Coming from an icon, the present rectangle is the icon's, so the normal rectangle saved on
    // minimising stays.
    if (!(w->style & WS_MINIMIZE)) w->normalRect = w->rect;
    destroyIconTitle(w);
    w->style = (w->style | WS_MAXIMIZE) & ~WS_MINIMIZE;
    noteGeometryChange();
    ++state().iconicChanges;
    RECT r = maximizedRect(w);
    if (!(w = findWindow(h))) return;
    setWindowPos(w, HWND(), r, SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED, true);
}

void restoreWindow(Window* w) {
    if (!(w->style & (WS_MINIMIZE | WS_MAXIMIZE))) return;
    // A window that was maximised, then minimised, returns to maximised first; the flag is cleared
    // so that the next restore reaches normalRect.
    if ((w->style & WS_MINIMIZE) && w->restoreMaximized) {
        w->restoreMaximized = false;
        maximizeWindow(w);  // keeps the normal placement saved before the window was maximised
        return;
    }
    destroyIconTitle(w);
    w->style &= ~(WS_MINIMIZE | WS_MAXIMIZE);
    noteGeometryChange();
    ++state().iconicChanges;
    setWindowPos(w, HWND(), w->normalRect, SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED, true);
}

void desktopResized(int width, int height) {
    Window* desk = desktopWindow();
    if (width <= 0 || height <= 0) return;
    if (desk->rect.right == width && desk->rect.bottom == height) return;
    desk->rect = desk->client = desk->normalRect = RECT{0, 0, width, height};
    noteGeometryChange();
    invalidateWhole(desk);
    for (HWND h : childHandles(desk)) {
        Window* w = findWindow(h);
        if (!w || w->foreign) continue;
        // Maximised windows are fitted to the new desktop size; other windows that are not icons
        // keep their place.
        if (w->style & WS_MAXIMIZE) {
            RECT r = maximizedRect(w);
            if ((w = findWindow(h))) setWindowPos(w, HWND(), r, SWP_NOZORDER | SWP_NOACTIVATE);
        }
    }
    // Icon rows are counted from the bottom, so a new height moves their slots.
    ArrangeIconicWindows(HWND());
}

}  // namespace user

using namespace user;

BOOL ShowWindow(HWND hwnd, int command) {
    Window* w = findWindow(hwnd);
    if (w && w->foreign) return showMirroredWindow(hwnd, command);
    if (!w || isDesktop(w)) return FALSE;
    // The result is the window's own visible bit before the call, whatever its ancestors' state.
    BOOL wasVisible = (w->style & WS_VISIBLE) ? TRUE : FALSE;
    bool top = !isChildStyle(w);
    switch (command) {
    case SW_HIDE:
        if (!wasVisible) return FALSE;
        sendTo(w, WM_SHOWWINDOW, FALSE, 0);
        if ((w = findWindow(hwnd)))
            setWindowPos(w, HWND(), w->rect, SWP_HIDEWINDOW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        break;
    case SW_SHOWMINIMIZED:
    case SW_MINIMIZE:
    case SW_SHOWMINNOACTIVE:
        if (!announceShow(hwnd)) return wasVisible;
        // The state changes before the window is shown, so a hidden window appears directly as an
        // icon. The other state commands below keep the same order.
        minimizeWindow(findWindow(hwnd));
        showNow(hwnd, command == SW_SHOWMINIMIZED);
        if (command == SW_MINIMIZE && top && state().active == hwnd)
            if (Window* m = findWindow(hwnd)) activateNext(m);
        break;
    case SW_SHOWMAXIMIZED:
        if (!announceShow(hwnd)) return wasVisible;
        maximizeWindow(findWindow(hwnd));
        showNow(hwnd, true);
        break;
    case SW_SHOWNORMAL:
    case SW_RESTORE:
    case SW_SHOWNOACTIVATE:
        if (!announceShow(hwnd)) return wasVisible;
        restoreWindow(findWindow(hwnd));
        showNow(hwnd, command != SW_SHOWNOACTIVATE);
        break;
    case SW_SHOW:
    case SW_SHOWNA:
        if (!announceShow(hwnd)) return wasVisible;
        showNow(hwnd, command == SW_SHOW);
        break;
    default: return wasVisible;
    }
    if (top) syncHostMinimized();
    return wasVisible;
}

BOOL MoveWindow(HWND hwnd, int x, int y, int width, int height, BOOL repaint) {
    return SetWindowPos(hwnd, HWND(), x, y, width, height,
                        SWP_NOZORDER | SWP_NOACTIVATE | (repaint ? 0 : SWP_NOREDRAW));
}

BOOL SetWindowPos(HWND hwnd, HWND insertAfter, int x, int y, int cx, int cy, UINT flags) {
    Window* w = findWindow(hwnd);
    if (!w || isDesktop(w)) return FALSE;
    // Placed behind itself, the window would be taken out of the list, not be found there and so
    // end up at the back; keeping the order avoids that.
    if (insertAfter == hwnd) flags |= SWP_NOZORDER;
    return setWindowPos(w, insertAfter, RECT{x, y, x + cx, y + cy}, flags) ? TRUE : FALSE;
}

// SWP_NOACTIVATE is absent, so a visible top-level window is also activated.
BOOL BringWindowToTop(HWND hwnd) { return SetWindowPos(hwnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE); }

BOOL GetWindowPlacement(HWND hwnd, WINDOWPLACEMENT* p) {
    Window* w = findWindow(hwnd);
    if (!w || !p) return FALSE;
    p->length = sizeof(WINDOWPLACEMENT);
    p->flags = w->restoreMaximized ? 2 : 0;
    p->showCmd = (w->style & WS_MINIMIZE)   ? SW_SHOWMINIMIZED
                 : (w->style & WS_MAXIMIZE) ? SW_SHOWMAXIMIZED
                                            : SW_SHOWNORMAL;
    // Hidden takes precedence over the minimised and maximised states, so those cannot be read
    // from showCmd while the window is hidden.
    if (!(w->style & WS_VISIBLE)) p->showCmd = SW_HIDE;
    p->ptMinPosition = w->hasIconPos ? w->iconPos : POINT{-1, -1};
    p->ptMaxPosition = POINT{-1, -1};
    // normalRect is up to date only while the window is minimised or maximised; otherwise the
    // present rectangle is the normal one.
    p->rcNormalPosition = (w->style & (WS_MINIMIZE | WS_MAXIMIZE)) ? w->normalRect : w->rect;
    return TRUE;
}

BOOL SetWindowPlacement(HWND hwnd, const WINDOWPLACEMENT* p) {
    Window* w = findWindow(hwnd);
    if (!w || !p) return FALSE;
    // The pair -1,-1 means no icon position, as GetWindowPlacement reports it, and leaves the
    // stored one alone.
    if (p->ptMinPosition.x != -1 || p->ptMinPosition.y != -1) {
        w->iconPos = p->ptMinPosition;
        w->hasIconPos = true;
    }
    w->normalRect = p->rcNormalPosition;
    // An ordinary window moves at once, so that if ShowWindow then minimises or maximises it, the
    // rectangle saved is the new one. An icon or a maximised window takes up normalRect when it is
    // restored.
    if (!(w->style & (WS_MINIMIZE | WS_MAXIMIZE))) {
        RECT r = p->rcNormalPosition;
        setWindowPos(w, HWND(), r, SWP_NOZORDER | SWP_NOACTIVATE);
    }
    ShowWindow(hwnd, static_cast<int>(p->showCmd));
    return TRUE;
}

UINT ArrangeIconicWindows(HWND parent) {
    Window* p = parent ? findWindow(parent) : desktopWindow();
    if (!p) return 0;
    // Plain pointers serve for sorting and moving aside, where no window is sent a message. The
    // second loop does send messages, so it goes by handle and skips windows that have gone.
    std::vector<Window*> icons;
    for (HWND h : p->children)
        if (Window* c = findWindow(h); c && (c->style & WS_MINIMIZE) && !c->foreign) icons.push_back(c);
    // Keep the present reading order: bottom row first, left to right.
    std::stable_sort(icons.begin(), icons.end(), [](Window* a, Window* b) {
        if (a->rect.top != b->rect.top) return a->rect.top > b->rect.top;
        return a->rect.left < b->rect.left;
    });
    std::vector<HWND> handles;
    for (Window* c : icons) {
        // Out of the way while the slots are handed out; the client area moves along, since the
        // move back only shifts it by the distance the window travels.
        int dx = -32000 - c->rect.left, dy = -32000 - c->rect.top;
        c->rect = RECT{c->rect.left + dx, c->rect.top + dy, c->rect.right + dx, c->rect.bottom + dy};
        c->client = RECT{c->client.left + dx, c->client.top + dy, c->client.right + dx, c->client.bottom + dy};
        handles.push_back(c->handle);
    }
    noteGeometryChange();
    for (HWND h : handles) {
        Window* c = findWindow(h);
        if (!c) continue;
        // Icons not yet placed are still far off screen, so only those already handed a slot count
        // as taken, and the slots fill up in the sorted order.
        POINT pos = nextIconPosition(p, c);
        c->iconPos = pos;
        c->hasIconPos = true;
        setWindowPos(c, HWND(),
                     RECT{pos.x, pos.y, pos.x + GetSystemMetrics(SM_CXICON), pos.y + GetSystemMetrics(SM_CYICON)},
                     SWP_NOZORDER | SWP_NOACTIVATE);
    }
    return static_cast<UINT>(GetSystemMetrics(SM_CYICONSPACING));
}

void GetClientRect(HWND hwnd, RECT* rect) {
    if (!rect) return;
    Window* w = findWindow(hwnd);
    *rect = w ? RECT{0, 0, w->client.right - w->client.left, w->client.bottom - w->client.top} : RECT{};
}

void GetWindowRect(HWND hwnd, RECT* rect) {
    if (!rect) return;
    Window* w = findWindow(hwnd);
    *rect = w ? screenWindowRect(w) : RECT{};
}

void ClientToScreen(HWND hwnd, POINT* point) {
    Window* w = findWindow(hwnd);
    if (!w || !point) return;
    POINT o = clientOrigin(w);
    point->x += o.x;
    point->y += o.y;
}

void ScreenToClient(HWND hwnd, POINT* point) {
    Window* w = findWindow(hwnd);
    if (!w || !point) return;
    POINT o = clientOrigin(w);
    point->x -= o.x;
    point->y -= o.y;
}

void MapWindowPoints(HWND from, HWND to, POINT* points, UINT count) {
    // A null or unknown handle counts as the screen, with origin 0,0. From an origin of 100,50 to
    // one of 30,20, the point 5,5 becomes 75,35.
    POINT a = from ? (findWindow(from) ? clientOrigin(findWindow(from)) : POINT{}) : POINT{};
    POINT b = to ? (findWindow(to) ? clientOrigin(findWindow(to)) : POINT{}) : POINT{};
    for (UINT i = 0; points && i < count; ++i) {
        points[i].x += a.x - b.x;
        points[i].y += a.y - b.y;
    }
}

HWND WindowFromPoint(POINT point) {
    Window* desk = desktopWindow();
    for (HWND h : desk->children) {
        Window* w = findWindow(h);
        if (!w || !reallyVisible(w) || !contains(screenWindowRect(w), point)) continue;
        // Descend into the enabled visible children under the point.
        for (;;) {
            // A point on the frame or caption belongs to this window, so the search goes down only
            // from inside the client area.
            if (!contains(screenClientRect(w), point)) break;
            Window* next = nullptr;
            for (HWND c : w->children) {
                Window* cw = findWindow(c);
                if (cw && reallyVisible(cw) && contains(screenWindowRect(cw), point)) {
                    next = cw;
                    break;
                }
            }
            // Only the frontmost visible child counts: if it is disabled, the point goes to its
            // parent, not to a sibling behind it.
            if (!next || (next->style & WS_DISABLED)) break;
            w = next;
        }
        return w->handle;
    }
    return desk->handle;
}

HWND ChildWindowFromPoint(HWND parent, POINT point) {
    Window* p = findWindow(parent);
    if (!p) return HWND();
    // The point is in the parent's client coordinates, as are the children's rectangles, so both
    // compare directly. Outside the client area the result is null; inside it but on no child, the
    // parent itself.
    RECT client{0, 0, p->client.right - p->client.left, p->client.bottom - p->client.top};
    if (!contains(client, point)) return HWND();
    for (HWND c : p->children) {
        Window* cw = findWindow(c);
        if (cw && contains(cw->rect, point)) return c;  // hidden and disabled children count, as in Windows
    }
    return parent;
}

BOOL IsWindowVisible(HWND hwnd) {
    Window* w = findWindow(hwnd);
    if (!w) return FALSE;
    // Foreign windows too: a foreign child shows while it and its foreign ancestors do.
    for (; w && !isDesktop(w); w = findWindow(w->parent))
        if (!(w->style & WS_VISIBLE)) return FALSE;
    // The desktop ends a complete chain of visible ancestors. If the chain breaks off before it, w
    // is null and the window counts as not visible.
    return w ? TRUE : FALSE;
}

BOOL IsIconic(HWND hwnd) {
    Window* w = findWindow(hwnd);
    return (w && (w->style & WS_MINIMIZE)) ? TRUE : FALSE;
}

BOOL IsZoomed(HWND hwnd) {
    Window* w = findWindow(hwnd);
    return (w && (w->style & WS_MAXIMIZE)) ? TRUE : FALSE;
}
