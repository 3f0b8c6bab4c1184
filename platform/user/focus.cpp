// Keyboard focus, activation of top-level windows, mouse capture and enabling.
#include "platform/user/internal.h"

namespace user {

namespace {

// Moves activation and focus by changing the shared state first and sending the messages
// afterwards. Window procedures run inside those sends and may destroy windows or activate others,
// so handles are kept across a send and looked up again with findWindow. SetFocus activates the
// target's top-level window before it sets the focus, and activateWindow clears a focus that lies
// outside the new active window. Disabling a window takes capture and focus from its whole
// subtree.
WORD iconicFlag(const Window* w) { return (w && (w->style & WS_MINIMIZE)) ? 1 : 0; }

void broadcastActivateApp(BOOL active) {
    // Each handle is looked up just before its send, since an earlier recipient may have destroyed
    // that window.
    for (HWND h : childHandles(desktopWindow())) {
        Window* w = findWindow(h);
        if (w && !w->foreign && !w->destroying) sendTo(w, WM_ACTIVATEAPP, static_cast<WPARAM>(active), 0);
    }
}

bool canTakeActivation(const Window* w, const Window* leaving) {
    if (!w || w->foreign || w->destroying || w->isIconTitle) return false;
    if (!(w->style & WS_VISIBLE) || (w->style & WS_DISABLED)) return false;
    if (leaving && (w == leaving || isInSubtree(leaving, w))) return false;
    if (leaving && leaving->destroying && w->owner == leaving->handle) return false;
    return true;
}

}  // namespace

void activateWindow(Window* w, WPARAM how) {
    auto& s = state();
    if (w && (w->foreign || isChildStyle(w) || isDesktop(w))) return;
    HWND newH = w ? w->handle : HWND();
    HWND oldH = s.active;
    if (w) {
        // The activated window comes to the front (with its owned windows) before any message.
        setWindowPos(w, HWND_TOP, w->rect, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        if (!(w = findWindow(newH))) return;
    }
    // An already active window is still raised above, but gets no messages.
    if (newH == oldH) return;
    // Set before any message, so that a procedure calling SetFocus on a child of the new window
    // finds it active and does not activate it again.
    s.active = newH;
    if (Window* old = findWindow(oldH)) {
        sendTo(old, WM_NCACTIVATE, FALSE, 0);
        if ((old = findWindow(oldH))) sendTo(old, WM_ACTIVATE, WA_INACTIVE, MAKELPARAM(newH.value, iconicFlag(old)));
    }
    // The nested call has sent its own messages; going on would announce an activation that no
    // longer holds.
    if (s.active != newH) return;  // a procedure activated another window meanwhile
    if (!newH) {
        if (s.appActive) {
            s.appActive = false;
            broadcastActivateApp(FALSE);
        }
        if (s.focus) SetFocus(HWND());
        return;
    }
    if (!s.appActive) {
        s.appActive = true;
        broadcastActivateApp(TRUE);
    }
    if (!(w = findWindow(newH))) return;
    sendTo(w, WM_NCACTIVATE, TRUE, 0);
    if (!(w = findWindow(newH))) return;
    sendTo(w, WM_ACTIVATE, how, MAKELPARAM(oldH.value, iconicFlag(w)));
    // The focus never stays behind in the window that lost the activation.
    if (s.active == newH && s.focus) {
        Window* f = findWindow(s.focus);
        Window* nw = findWindow(newH);
        if (!f || !nw || !isInSubtree(nw, f)) SetFocus(HWND());
    }
}

void activateNext(Window* leaving) {
    HWND leavingH = leaving ? leaving->handle : HWND();
    if (leaving) {
        Window* owner = findWindow(leaving->owner);
        if (canTakeActivation(owner, leaving)) {
            activateWindow(owner, WA_ACTIVE);
            return;
        }
    }
    Window* desk = desktopWindow();
    // The first pass passes over minimised windows and the second accepts them, so an icon becomes
    // active only when no open window can.
    for (int pass = 0; pass < 2; ++pass) {
        for (HWND h : desk->children) {
            Window* w = findWindow(h);
            leaving = findWindow(leavingH);
            if (!canTakeActivation(w, leaving)) continue;
            if (pass == 0 && (w->style & WS_MINIMIZE)) continue;
            // This may reorder desk->children while the loop walks it, so the return must follow
            // directly.
            activateWindow(w, WA_ACTIVE);
            return;
        }
    }
    activateWindow(nullptr, WA_INACTIVE);
}

// For a child the focus goes to the nearest ancestor that is not being destroyed; a top-level
// root, or a child whose only such ancestor is the desktop, leaves no focus.
void moveFocusOutOf(Window* root) {
    auto& s = state();
    Window* f = findWindow(s.focus);
    if (!f || !isInSubtree(root, f)) return;
    if (isChildStyle(root)) {
        Window* p = findWindow(root->parent);
        while (p && p->destroying && isChildStyle(p)) p = findWindow(p->parent);
        if (p && !p->destroying && !isDesktop(p)) {
            SetFocus(p->handle);
            return;
        }
    }
    SetFocus(HWND());
}

void releaseCaptureIn(Window* root) {
    Window* c = findWindow(state().capture);
    if (c && isInSubtree(root, c)) state().capture = HWND();
}

}  // namespace user

using namespace user;

HWND SetFocus(HWND hwnd) {
    auto& s = state();
    HWND old = s.focus;
    if (!hwnd) {
        if (old) {
            s.focus = HWND();
            if (Window* o = findWindow(old)) sendTo(o, WM_KILLFOCUS, 0, 0);
        }
        return old;
    }
    Window* w = findWindow(hwnd);
    if (!w || w->foreign || isDesktop(w) || w->destroying) return HWND();
    Window* top = topLevelOf(w);
    if (top && s.active != top->handle) {
        activateWindow(top, WA_ACTIVE);
        if (!findWindow(hwnd)) return old;
    }
    // The activation may already have given this window the focus, and then nothing is left to
    // send.
    if (s.focus == hwnd) return old;
    // Read again because the activation may have moved the focus; `old` stays the value to return.
    HWND prev = s.focus;
    s.focus = hwnd;
    if (Window* p = findWindow(prev)) sendTo(p, WM_KILLFOCUS, hwnd.value, 0);
    // The WM_KILLFOCUS procedure may have moved the focus elsewhere, and then WM_SETFOCUS would be
    // untrue.
    if (s.focus == hwnd)
        if ((w = findWindow(hwnd))) sendTo(w, WM_SETFOCUS, prev.value, 0);
    return old;
}

HWND GetFocus() { return state().focus; }

HWND SetActiveWindow(HWND hwnd) {
    HWND old = state().active;
    Window* w = findWindow(hwnd);
    if (!w || isChildStyle(w) || isDesktop(w) || w->foreign) return HWND();
    activateWindow(w, WA_ACTIVE);
    return old;
}

HWND GetActiveWindow() { return state().active; }

HWND SetCapture(HWND hwnd) {
    HWND old = state().capture;
    Window* w = findWindow(hwnd);
    // A null, unknown or foreign window ends the capture.
    state().capture = (w && !w->foreign) ? hwnd : HWND();
    return old;
}

void ReleaseCapture() { state().capture = HWND(); }

HWND GetCapture() { return state().capture; }

BOOL EnableWindow(HWND hwnd, BOOL enable) {
    Window* w = findWindow(hwnd);
    if (!w) return FALSE;
    BOOL wasDisabled = (w->style & WS_DISABLED) ? TRUE : FALSE;
    if (enable && wasDisabled) {
        w->style &= ~WS_DISABLED;
        sendTo(w, WM_ENABLE, TRUE, 0);
    } else if (!enable && !wasDisabled) {
        w->style |= WS_DISABLED;
        releaseCaptureIn(w);
        if (Window* f = findWindow(state().focus); f && isInSubtree(w, f)) SetFocus(HWND());
        // Taking the focus away sends WM_KILLFOCUS, which may have destroyed the window.
        if ((w = findWindow(hwnd))) sendTo(w, WM_ENABLE, FALSE, 0);
    }
    return wasDisabled;
}

BOOL IsWindowEnabled(HWND hwnd) {
    Window* w = findWindow(hwnd);
    return (w && !(w->style & WS_DISABLED)) ? TRUE : FALSE;
}
