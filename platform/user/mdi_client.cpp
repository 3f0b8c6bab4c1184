// The MDI client window: its class, its records, its procedure (a dispatcher of the WM_MDI
// messages), creating, destroying, activating and cycling children, and click activation.
#include "platform/user/mdi_client.h"

#include <algorithm>
#include <cstdio>
#include <map>

#include "platform/automation.h"
#include "platform/user/hooks.h"
#include "platform/user/internal.h"
#include "platform/win16/gdi.h"

namespace user::mdi {

namespace {

// Keeps one record per MDI client window, keyed by its handle, and turns the client's messages
// into changes to that record, the child windows, the frame and the window menu. Messages enter
// through clientProc, which passes them to the handlers; activation runs through activateChild and
// the maximised state through syncMaximized. WM_CREATE has to come first, because the handlers do
// nothing without a record, and the record lasts until WM_NCDESTROY. A child's id gives its place
// in the record's list, so ids and list must change together.
std::map<WORD, ClientState>& clients() {
    static std::map<WORD, ClientState> c;
    return c;
}

// Children keep ids from the first id on, in creation order, without gaps.
void renumber(ClientState& c) {
    // Must follow a removal from the list, since isListed finds a child by its id. With first id
    // 100 and children A, B, C, removing B moves C from 102 to 101; left at 102, C would count as
    // unlisted.
    for (size_t i = 0; i < c.children.size(); ++i)
        if (Window* w = findWindow(c.children[i])) w->id = static_cast<WORD>(c.firstId + i);
}

// Drops children that no longer exist or were moved elsewhere; looks only when some window was
// destroyed or moved since the last look.
void prune(ClientState& c) {
    if (c.prunedAt == state().treeChanges) return;
    c.prunedAt = state().treeChanges;
    auto gone = [&](HWND h) {
        Window* w = findWindow(h);
        // A window in the middle of its destruction can still be found, so its flag is tested as
        // well as the lookup.
        return !w || w->destroying || w->parent != c.client;
    };
    const size_t before = c.children.size();
    c.children.erase(std::remove_if(c.children.begin(), c.children.end(), gone), c.children.end());
    if (c.children.size() != before) renumber(c);
    if (c.active && gone(c.active)) c.active = HWND();
    if (c.maximized && gone(c.maximized)) c.maximized = HWND();
}

HWND frameOf(HWND client) { return GetParent(client); }

// Decides whether a newly active child gets an active caption and the focus: only when the
// top-level window above the client is the active window.
bool frameIsActive(HWND client) {
    Window* top = topLevelOf(findWindow(client));
    return top && GetActiveWindow() == top->handle;
}

// A child has left the client (WM_MDIDESTROY, or destroyed directly): its record goes, its
// merge is undone, and when it was active the next child in z-order is activated, maximised in
// its place when it was maximised.
void forgetChild(HWND client, HWND child, bool activateNext) {
    ClientState* c = clientState(client);
    // An unlisted child ends the call here. When onMdiDestroy has already dropped the child, a
    // WM_DESTROY notice from DestroyWindow therefore does not run the steps a second time.
    if (!c || !isListed(*c, child)) return;
    bool wasActive = c->active == child, wasMax = c->maximized == child;
    HWND next;
    // The successor is picked before any message goes out, while the z-order still holds the
    // child. Hidden children are not in that order, so they are not chosen.
    if (wasActive)
        for (HWND h : childrenInZOrder(client))
            if (h != child) {
                next = h;
                break;
            }
    if (wasMax) {
        c->maximized = HWND();
        unmergeFrame(client);
    }
    if (wasActive) {
        // Cleared before the messages, so that a procedure asking for the active child no longer
        // gets this one, and activating the successor later sends it no second deactivation.
        if ((c = clientState(client))) c->active = HWND();
        SendMessage(child, WM_NCACTIVATE, FALSE, 0);
        SendMessage(child, WM_MDIACTIVATE, FALSE, MAKELONG(next.value, child.value));
    }
    if (!(c = clientState(client))) return;
    c->children.erase(std::remove(c->children.begin(), c->children.end(), child), c->children.end());
    // Has to come before activateChild, which rejects a child whose id does not match its place in
    // the list.
    renumber(*c);
    if (activateNext && IsWindow(next)) {
        activateChild(client, next);
        // The maximised handle was cleared above, so activateChild has no maximised state to hand
        // over; the successor is maximised explicitly.
        if (wasMax && IsWindow(next)) {
            ShowWindow(next, SW_SHOWMAXIMIZED);
            syncMaximized(client, next);
        }
    }
    rebuildWindowList(client);
    scheduleScrollUpdate(client);
}

// ----- handlers

LRESULT onCreate(HWND client, const CREATESTRUCT* cs) {
    ClientState c;
    c.client = client;
    // Without creation parameters the first id stays 0 and the children are numbered from there.
    if (cs && cs->lpCreateParams) {
        const auto* ccs = static_cast<const CLIENTCREATESTRUCT*>(cs->lpCreateParams);
        c.windowMenu = ccs->hWindowMenu;
        c.firstId = ccs->idFirstChild;
    }
    clients()[client.value] = c;
    // The scroll bars show only while children lie outside the client area.
    SetScrollRange(client, SB_HORZ, 0, 0, FALSE);
    SetScrollRange(client, SB_VERT, 0, 0, FALSE);
    return 0;
}

LRESULT onMdiCreate(HWND client, const MDICREATESTRUCT* mcs) {
    ClientState* c = clientState(client);
    if (!c || !mcs || !mcs->szClass) return 0;
    // Dead children are dropped first so that the count gives the next free id: first id 100 and
    // three live children give 103.
    prune(*c);
    // The child is created hidden and in normal size, because syncMaximized and activateChild
    // ignore it until it is listed, which happens after CreateWindowEx returns. The minimise and
    // maximise bits removed here are read again from mcs->style below.
    DWORD style = (static_cast<DWORD>(mcs->style) & ~(WS_POPUP | WS_VISIBLE | WS_MINIMIZE | WS_MAXIMIZE)) | WS_CHILD |
                  WS_CLIPSIBLINGS | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;
    RECT r = defaultChildRect(client, *mcs);
    UINT id = c->firstId + static_cast<UINT>(c->children.size());
    HWND child = CreateWindowEx(0, mcs->szClass, mcs->szTitle, style, r.left, r.top, r.right - r.left, r.bottom - r.top,
                                client, HMENU(static_cast<WORD>(id)), mcs->hOwner, const_cast<MDICREATESTRUCT*>(mcs));
    if (!child || !(c = clientState(client))) return 0;
    prune(*c);
    c->children.push_back(child);
    // Procedures that ran during creation may have added or destroyed siblings, so the id is set
    // again from the final place. If one of three siblings went meanwhile, 103 becomes 102.
    if (Window* w = findWindow(child)) w->id = static_cast<WORD>(c->firstId + c->children.size() - 1);
    windowListAdded(client, child);
    // A child created while another is maximised opens maximised.
    bool maximize = (mcs->style & WS_MAXIMIZE) || (c->maximized && IsWindow(c->maximized));
    if (maximize) ShowWindow(child, SW_SHOWMAXIMIZED);
    else if (mcs->style & WS_MINIMIZE) ShowWindow(child, SW_SHOWMINNOACTIVE);
    else ShowWindow(child, SW_SHOWNOACTIVATE);
    if (!IsWindow(child)) return 0;
    // Comes before activateChild: once the record names this child as the maximised one,
    // activateChild skips its own handover from the previous child.
    syncMaximized(client, child);
    activateChild(client, child);
    scheduleScrollUpdate(client);
    return IsWindow(child) ? static_cast<LRESULT>(child.value) : 0;
}

LRESULT onMdiDestroy(HWND client, HWND child) {
    ClientState* c = clientState(client);
    if (!c || !isListed(*c, child)) return 0;
    // The child goes before the next one is activated, so that the new active child sees only
    // the children that remain.
    bool wasActive = c->active == child, wasMax = c->maximized == child;
    HWND next;
    if (wasActive)
        for (HWND h : childrenInZOrder(client))
            if (h != child) {
                next = h;
                break;
            }
    forgetChild(client, child, false);
    DestroyWindow(child);
    if (wasActive && IsWindow(next)) {
        activateChild(client, next);
        if (wasMax && IsWindow(next)) {
            ShowWindow(next, SW_SHOWMAXIMIZED);
            syncMaximized(client, next);
        }
        rebuildWindowList(client);
    }
    return 0;
}

LRESULT onMdiNext(HWND client, HWND child, bool previous) {
    ClientState* c = clientState(client);
    if (!c) return 0;
    // A null child means the active one.
    HWND cur = child ? child : c->active;
    std::vector<HWND> order;
    // Disabled children are passed over, but the starting child stays in even when disabled,
    // because its position is needed below.
    for (HWND h : childrenInZOrder(client))
        if (h == cur || IsWindowEnabled(h)) order.push_back(h);
    auto it = std::find(order.begin(), order.end(), cur);
    if (order.size() < 2 || it == order.end()) return 0;
    size_t i = static_cast<size_t>(it - order.begin()), n = order.size();
    // Wraps at both ends. With three children and i = 0, next gives 1 and previous gives (0 + 3 -
    // 1) % 3 = 2; adding n first keeps the unsigned value from going below zero.
    HWND target = order[previous ? (i + n - 1) % n : (i + 1) % n];
    // Next: the child that was active goes to the bottom, so that repeated presses visit every
    // child in turn; previous brings the bottom child up.
    if (!previous) SetWindowPos(cur, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    activateChild(client, target);
    return 0;
}

LRESULT onGetActive(HWND client) {
    ClientState* c = clientState(client);
    if (!c) return 0;
    prune(*c);
    // The high word is 1 only when the active child is itself the maximised one; the low word
    // carries its handle.
    WORD zoomed = (c->active && c->active == c->maximized) ? 1 : 0;
    return MAKELONG(c->active.value, zoomed);
}

LRESULT onMaximize(HWND client, HWND child, bool maximize) {
    ClientState* c = clientState(client);
    if (!c || !isListed(*c, child)) return 0;
    ShowWindow(child, maximize ? SW_SHOWMAXIMIZED : SW_RESTORE);
    syncMaximized(client, child);
    if (maximize) activateChild(client, child);
    return 0;
}

LRESULT onSetMenu(HWND client, bool refreshOnly, HMENU frameMenu, HMENU windowMenu) {
    ClientState* c = clientState(client);
    if (!c) return 0;
    HWND frame = frameOf(client);
    HMENU old = GetMenu(frame);
    if (!refreshOnly) {
        if (windowMenu && windowMenu != c->windowMenu) {
            // The list is taken out while the record still names the old menu; after the
            // assignment it would be looked for in the new one.
            removeWindowList(client);
            if ((c = clientState(client))) c->windowMenu = windowMenu;
        }
        if (frameMenu && frameMenu != old) {
            HWND merged = c ? c->maximized : HWND();
            // The boxes leave the old bar before the frame gets its new menu.
            if (merged) unmergeFrame(client);
            SetMenu(frame, frameMenu);
            if (merged && (c = clientState(client))) {
                // syncMaximized merges only on a change, so the handle is cleared to make it merge
                // the same child into the new bar.
                c->maximized = HWND();
                syncMaximized(client, merged);
            }
        }
    }
    rebuildWindowList(client);
    return static_cast<LRESULT>(old.value);
}

// A press in a child (or on an icon's title) activates that child; the first child in z-order
// whose rectangle holds the point counts.
void onChildPress(HWND client, POINT p) {
    ClientState* c = clientState(client);
    Window* cw = findWindow(client);
    if (!c || !cw) return;
    for (HWND h : childHandles(cw)) {
        Window* w = findWindow(h);
        if (!w || !(w->style & WS_VISIBLE)) continue;
        // Right and bottom edges lie outside: for a rectangle from 0 to 100, x = 99 hits and x =
        // 100 misses.
        if (p.x < w->rect.left || p.x >= w->rect.right || p.y < w->rect.top || p.y >= w->rect.bottom) continue;
        // An icon's title is a window of its own; its owner is the child to activate.
        HWND child = w->isIconTitle ? w->owner : h;
        if (isListed(*c, child) && child != c->active) activateChild(client, child);
        // The search ends at the first window hit, even if nothing was activated, so a press never
        // reaches a child lying underneath.
        return;
    }
}

LRESULT onParentNotify(HWND client, WPARAM wParam, LPARAM lParam) {
    // The low word of wParam names the event. For a press lParam holds the point, for a
    // destruction its low word holds the child's handle.
    switch (LOWORD(wParam)) {
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN: onChildPress(client, MAKEPOINT(lParam)); break;
    case WM_DESTROY: forgetChild(client, HWND(LOWORD(lParam)), true); break;
    default: break;
    }
    return 0;
}

LRESULT onSize(HWND client) {
    ClientState* c = clientState(client);
    if (!c) return 0;
    prune(*c);
    if (Window* m = findWindow(c->maximized)) {
        HWND h = m->handle;
        RECT r = maximizedRect(m);
        // Only the handle is kept across maximizedRect; the window is looked up again before it is
        // moved.
        if ((m = findWindow(h))) setWindowPos(m, HWND(), r, SWP_NOZORDER | SWP_NOACTIVATE);
    }
    arrangeIcons(client);
    scheduleScrollUpdate(client);
    return 0;
}

LRESULT onSetFocus(HWND client) {
    ClientState* c = clientState(client);
    if (c && IsWindow(c->active)) SetFocus(c->active);
    return 0;
}

LRESULT onDestroy(HWND client) {
    ClientState* c = clientState(client);
    if (!c) return 0;
    // The frame and the window menu can outlive the client, so the boxes, the composed title and
    // the list are taken out while the record still exists.
    if (c->maximized) {
        c->maximized = HWND();
        unmergeFrame(client);
    }
    removeWindowList(client);
    return 0;
}

LRESULT clientProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE: return onCreate(hwnd, reinterpret_cast<const CREATESTRUCT*>(lParam));
    case WM_MDICREATE: return onMdiCreate(hwnd, reinterpret_cast<const MDICREATESTRUCT*>(lParam));
    case WM_MDIDESTROY: return onMdiDestroy(hwnd, HWND(static_cast<WORD>(wParam)));
    // Sent to the client, this message asks for an activation; activateChild sends the same
    // message to the children to tell them about one.
    case WM_MDIACTIVATE: activateChild(hwnd, HWND(static_cast<WORD>(wParam))); return 0;
    case WM_MDINEXT: return onMdiNext(hwnd, HWND(static_cast<WORD>(wParam)), lParam != 0);
    case WM_MDIGETACTIVE: return onGetActive(hwnd);
    case WM_MDIMAXIMIZE: return onMaximize(hwnd, HWND(static_cast<WORD>(wParam)), true);
    case WM_MDIRESTORE: return onMaximize(hwnd, HWND(static_cast<WORD>(wParam)), false);
    case WM_MDITILE: tileChildren(hwnd, wParam); return TRUE;
    case WM_MDICASCADE: cascadeChildren(hwnd, wParam); return TRUE;
    case WM_MDIICONARRANGE: arrangeIcons(hwnd); return 0;
    case WM_MDISETMENU: return onSetMenu(hwnd, wParam != 0, HMENU(LOWORD(lParam)), HMENU(HIWORD(lParam)));
    case WM_PARENTNOTIFY: return onParentNotify(hwnd, wParam, lParam);
    case WM_SETFOCUS: return onSetFocus(hwnd);
    case WM_SIZE: return onSize(hwnd);
    case WM_HSCROLL: scrollChildren(hwnd, SB_HORZ, wParam, lParam); return 0;
    case WM_VSCROLL: scrollChildren(hwnd, SB_VERT, wParam, lParam); return 0;
    case kUpdateScroll: updateScrollBars(hwnd); return 0;
    case WM_DESTROY: return onDestroy(hwnd);
    // The record goes with the last message, so the handlers that run earlier in the destruction
    // can still use it.
    case WM_NCDESTROY: clients().erase(hwnd.value); return DefWindowProc(hwnd, message, wParam, lParam);
    default: return DefWindowProc(hwnd, message, wParam, lParam);
    }
}

std::string dumpClient(HWND client) {
    ClientState* c = clientState(client);
    if (!c) return {};
    prune(*c);
    char text[64];
    std::snprintf(text, sizeof text, "activeChild=%04x maximizedChild=%04x children=%zu", c->active.value,
                  c->maximized.value, c->children.size());
    return text;
}

}  // namespace

ClientState* clientState(HWND client) {
    auto it = clients().find(client.value);
    // The pointer refers into a std::map, so adding or erasing other clients leaves it valid; it
    // dies only with this client's own entry.
    if (it == clients().end() || !IsWindow(client)) return nullptr;
    return &it->second;
}

ClientState* clientOfChild(HWND child) {
    Window* w = findWindow(child);
    // Only a window with the child style is looked up through its parent.
    if (!w || !isChildStyle(w)) return nullptr;
    ClientState* c = clientState(w->parent);
    return (c && isListed(*c, child)) ? c : nullptr;
}

bool isListed(const ClientState& c, HWND child) {
    const Window* w = findWindow(child);
    // Ids below the first one are refused before the subtraction, which would otherwise wrap. With
    // first id 100, id 102 leads to index 2, and the handle stored there must match.
    if (!w || w->id < c.firstId) return false;
    const size_t index = w->id - c.firstId;
    return index < c.children.size() && c.children[index] == child;
}

std::vector<HWND> childrenInZOrder(HWND client) {
    std::vector<HWND> out;
    ClientState* c = clientState(client);
    Window* cw = findWindow(client);
    if (!c || !cw) return out;
    // The client's own child list supplies the order; the test against the record filters out
    // windows such as icon titles. The result is a copy, so callers may send messages while
    // walking it.
    for (HWND h : cw->children) {
        Window* w = findWindow(h);
        if (w && !w->destroying && (w->style & WS_VISIBLE) && isListed(*c, h)) out.push_back(h);
    }
    return out;
}

void activateChild(HWND client, HWND child) {
    ClientState* c = clientState(client);
    if (!c) return;
    prune(*c);
    // Returning when the child is already active ends the recursion: SetFocus below can come back
    // here through the child's WM_SETFOCUS. A null child is allowed and leaves no child active.
    if (child == c->active || (child && !isListed(*c, child))) return;
    HWND old = c->active;
    // The maximised state follows the activation; an icon that becomes active stays an icon and
    // the maximised child is restored, so that only the active child is ever maximised.
    if (child && c->maximized && c->maximized != child) {
        HWND was = c->maximized;
        if (!IsIconic(child)) {
            ShowWindow(child, SW_SHOWMAXIMIZED);
            syncMaximized(client, child);
        }
        // For an icon this step undoes the merge, as the record still names the old child.
        // Otherwise the record already names the new one and the merge stays.
        if (IsWindow(was)) {
            ShowWindow(was, SW_SHOWNOACTIVATE);
            syncMaximized(client, was);
        }
    }
    if (!(c = clientState(client))) return;
    // Recorded before the messages go out, so procedures that call back in see the new state.
    c->active = child;
    if (IsWindow(child)) SetWindowPos(child, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    // Both children get the same pair, the activated one in the low word and the deactivated one
    // in the high word; wParam tells each which side it is on.
    LPARAM pair = MAKELONG(child.value, old.value);
    if (IsWindow(old)) {
        SendMessage(old, WM_NCACTIVATE, FALSE, 0);
        SendMessage(old, WM_MDIACTIVATE, FALSE, pair);
    }
    if (IsWindow(child)) {
        SendMessage(child, WM_NCACTIVATE, frameIsActive(client) ? TRUE : FALSE, 0);
        SendMessage(child, WM_MDIACTIVATE, TRUE, pair);
    }
    windowListActivated(client, old, child);
    // Checked again because a procedure may have activated another child or destroyed this one
    // during the messages above.
    if ((c = clientState(client)) && c->active == child && IsWindow(child) && frameIsActive(client)) SetFocus(child);
}

}  // namespace user::mdi

namespace user {

void registerMdiClientClass() {
    WNDCLASS wc;
    wc.lpfnWndProc = mdi::clientProc;
    wc.hCursor = LoadCursor(HINSTANCE(), IDC_ARROW);
    // A system colour index plus one stands in for a brush handle in a window class.
    wc.hbrBackground = HBRUSH(COLOR_APPWORKSPACE + 1);
    wc.lpszClassName = "MDIClient";
    registerClassInternal(wc);
    registerDumpHook("MDIClient", mdi::dumpClient);
}

}  // namespace user
