// Input: display events become keyboard and mouse messages; key state; mouse routing (capture,
// hit testing, activation by click, double clicks, disabled windows); the host window's resize,
// minimise, restore and close.
#include <cstdlib>

#include "platform/display/display.h"
#include "platform/dos/host_details.h"
#include "platform/gdi/surface.h"
#include "platform/user/internal.h"

namespace user {

namespace {

// Turns display events into changes of the shared input state and into queued messages. pullInput
// takes one event and handleInput passes it to the handler for its type; key and mouse handlers
// update the state before they choose a target, so the message flags already reflect the event.
// Hit testing, cursor and activation messages are sent at once and may destroy windows, so the
// mouse path keeps handles and looks them up again. The resulting key and mouse messages go out
// through postInput.
bool keyDown(int vk) { return (state().keys[vk & 0xFF] & 0x80) != 0; }

// The right and bottom edges lie outside: a rectangle from 0 to 10 holds 9 but not 10.
bool contains(const RECT& r, POINT p) { return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom; }

bool skipped(const std::vector<HWND>& skip, const Window* w) {
    for (HWND h : skip)
        if (h == w->handle) return true;
    return false;
}

// The deepest window under a screen point that takes mouse input, and whether its top-level
// window is disabled (then the top-level window itself is returned).
Window* deepestAt(POINT p, const std::vector<HWND>& skip, bool& disabledTop) {
    disabledTop = false;
    Window* desk = desktopWindow();
    // The first match wins, so the order of `children` decides between overlapping windows.
    for (HWND h : desk->children) {
        Window* w = findWindow(h);
        if (!w || w->foreign || !reallyVisible(w) || skipped(skip, w) || !contains(screenWindowRect(w), p)) continue;
        if (w->style & WS_DISABLED) {
            disabledTop = true;
            return w;
        }
        for (;;) {
            // A point on the caption, border or scroll bars belongs to this window, not to a
            // child.
            if (!contains(screenClientRect(w), p)) break;
            Window* next = nullptr;
            for (HWND c : w->children) {
                Window* cw = findWindow(c);
                if (cw && reallyVisible(cw) && !skipped(skip, cw) && contains(screenWindowRect(cw), p)) {
                    next = cw;
                    break;
                }
            }
            // A disabled child leaves the input to its parent.
            if (!next || (next->style & WS_DISABLED)) break;
            w = next;
        }
        return w;
    }
    return desk;
}

// The window a mouse event goes to and its hit-test code (WM_NCHITTEST; HTTRANSPARENT passes
// the point on to the windows below).
Window* windowAt(POINT p, LRESULT& hit) {
    std::vector<HWND> skip;
    // Each HTTRANSPARENT answer adds a window to `skip` and starts the search again from the top;
    // after 16 such answers the event is dropped.
    for (int attempt = 0; attempt < 16; ++attempt) {
        bool disabledTop = false;
        Window* w = deepestAt(p, skip, disabledTop);
        if (!w) return nullptr;
        if (disabledTop) {
            // The disabled window is not asked; onMouse sends WM_SETCURSOR with this code and then
            // stops.
            hit = HTERROR;
            return w;
        }
        HWND h = w->handle;
        hit = sendTo(w, WM_NCHITTEST, 0, MAKELPARAM(static_cast<WORD>(p.x), static_cast<WORD>(p.y)));
        if (!(w = findWindow(h))) return nullptr;
        if (hit != HTTRANSPARENT || isDesktop(w)) return w;
        skip.push_back(h);
    }
    return nullptr;
}

// The defaults describe a mouse move, which mouseMessages returns unchanged.
struct MouseMessages {
    UINT client = WM_MOUSEMOVE;
    UINT nc = WM_NCMOUSEMOVE;
    bool down = false;
};

MouseMessages mouseMessages(const InputEvent& ev) {
    MouseMessages m;
    if (ev.type == InputEvent::Type::MouseMove) return m;
    bool down = ev.type == InputEvent::Type::ButtonDown;
    m.down = down;
    switch (ev.button) {
    case InputEvent::Right:
        m.client = down ? WM_RBUTTONDOWN : WM_RBUTTONUP;
        m.nc = down ? WM_NCRBUTTONDOWN : WM_NCRBUTTONUP;
        break;
    case InputEvent::Middle:
        m.client = down ? WM_MBUTTONDOWN : WM_MBUTTONUP;
        m.nc = down ? WM_NCMBUTTONDOWN : WM_NCMBUTTONUP;
        break;
    default:
        m.client = down ? WM_LBUTTONDOWN : WM_LBUTTONUP;
        m.nc = down ? WM_NCLBUTTONDOWN : WM_NCLBUTTONUP;
        break;
    }
    return m;
}

int buttonKey(int button) {
    switch (button) {
    case InputEvent::Right: return VK_RBUTTON;
    case InputEvent::Middle: return VK_MBUTTON;
    default: return VK_LBUTTON;
    }
}

LPARAM clientPoint(const Window* w, POINT screen) {
    POINT o = clientOrigin(w);
    // The casts keep the low 16 bits, so points left of or above the client area survive: screen x
    // 97 with origin 100 gives -3, carried as 0xFFFD and read back as a signed word. This happens
    // under capture.
    return MAKELPARAM(static_cast<WORD>(screen.x - o.x), static_cast<WORD>(screen.y - o.y));
}

// WM_PARENTNOTIFY for a button press in a child window, up the chain of parents.
void notifyButtonDown(HWND child, UINT id, POINT screen) {
    Window* w = findWindow(child);
    // The climb ends at the first window with WS_EX_NOPARENTNOTIFY, at a top-level window or below
    // the desktop. Each parent gets the point in its own client coordinates.
    while (w && isChildStyle(w) && !(w->exStyle & WS_EX_NOPARENTNOTIFY)) {
        Window* p = findWindow(w->parent);
        if (!p || isDesktop(p)) break;
        HWND ph = p->handle;
        sendTo(p, WM_PARENTNOTIFY, id, clientPoint(p, screen));
        w = findWindow(ph);
    }
}

// Whether this press completes a double click; records it otherwise.
bool isDoubleClick(Window* w, UINT id, POINT p, bool allowed) {
    auto& s = state();
    DWORD t = now();
    // The metrics give the full width and height of the area, so half applies to each side: 4
    // allows 2 pixels either way.
    int tolX = GetSystemMetrics(SM_CXDOUBLECLK) / 2, tolY = GetSystemMetrics(SM_CYDOUBLECLK) / 2;
    // Comparing the message id keeps a left press followed by a right one, or a client press
    // followed by a caption one, from pairing. The unsigned time difference stays right when the
    // clock wraps. A press that is not `allowed` is still recorded below.
    bool dbl = allowed && s.lastClickMessage == id && s.lastClickWindow == w->handle &&
               t - s.lastClickTime <= s.doubleClickTime && std::abs(p.x - s.lastClickPos.x) <= tolX &&
               std::abs(p.y - s.lastClickPos.y) <= tolY;
    if (dbl) {
        s.lastClickMessage = 0;  // a third press starts anew
        return true;
    }
    s.lastClickMessage = id;
    s.lastClickWindow = w->handle;
    s.lastClickTime = t;
    s.lastClickPos = p;
    return false;
}

void onMouse(const InputEvent& ev) {
    auto& s = state();
    POINT p{ev.x, ev.y};
    s.cursor = p;
    MouseMessages mm = mouseMessages(ev);
    if (ev.type == InputEvent::Type::ButtonDown) {
        // Done before mouseKeyFlags is read, so a press message includes its own button and a
        // release message does not.
        setKeyDown(buttonKey(ev.button), true);
        s.altAlone = false;
    } else if (ev.type == InputEvent::Type::ButtonUp) {
        setKeyDown(buttonKey(ev.button), false);
    }

    // The capturing window gets client messages wherever the point is, with no hit test, cursor
    // message, activation or double click.
    if (Window* c = findWindow(s.capture)) {
        postInput(makeMessage(c->handle, mm.client, mouseKeyFlags(), clientPoint(c, p)));
        return;
    }
    LRESULT hit = HTNOWHERE;
    Window* w = windowAt(p, hit);
    if (!w) return;
    HWND h = w->handle;
    UINT id = hit == HTCLIENT ? mm.client : mm.nc;
    sendTo(w, WM_SETCURSOR, h.value, MAKELPARAM(static_cast<WORD>(hit), static_cast<WORD>(id)));
    if (hit == HTERROR || !(w = findWindow(h))) return;

    if (mm.down) {
        Window* top = topLevelOf(w);
        // A press on the active window itself skips the question, but one on its child still asks.
        if (top && h != s.active) {
            HWND topH = top->handle;
            LRESULT r =
                sendTo(w, WM_MOUSEACTIVATE, topH.value, MAKELPARAM(static_cast<WORD>(hit), static_cast<WORD>(id)));
            // An answer of 0 counts as MA_ACTIVATE.
            if (r == MA_ACTIVATE || r == MA_ACTIVATEANDEAT || r == 0) {
                if ((top = findWindow(topH)) && s.active != topH) activateWindow(top, WA_CLICKACTIVE);
            }
            // The press is swallowed here, though the key state already shows the button as down.
            if (r == MA_ACTIVATEANDEAT || r == MA_NOACTIVATEANDEAT) return;
            if (!(w = findWindow(h))) return;
        }
        // Outside the client area double clicks need no class style; inside it the class must have
        // CS_DBLCLKS.
        bool allowed = hit != HTCLIENT || (w->cls && (w->cls->style & CS_DBLCLKS));
        if (isDoubleClick(w, id, p, allowed)) {
            // WM_LBUTTONDOWN 0x201 becomes 0x203, and the same gap holds for the other buttons and
            // the nonclient messages.
            id += 2;  // ...DOWN -> ...DBLCLK
        } else if (hit == HTCLIENT) {
            notifyButtonDown(h, id, p);
            if (!(w = findWindow(h))) return;
        }
    }
    // Client messages carry key flags and a client point; nonclient ones carry the hit code and
    // the screen point.
    if (hit == HTCLIENT) postInput(makeMessage(h, id, mouseKeyFlags(), clientPoint(w, p)));
    else
        postInput(
            makeMessage(h, id, static_cast<WPARAM>(hit), MAKELPARAM(static_cast<WORD>(p.x), static_cast<WORD>(p.y))));
}

// A wheel turn becomes line scrolling for the nearest enabled window, from the pointer upwards,
// that has WS_VSCROLL. A wheel value of 2 posts six SB_LINEUP and then one SB_ENDSCROLL. Without
// such a window the turn is dropped.
void onWheel(const InputEvent& ev) {
    POINT p{ev.x, ev.y};
    state().cursor = p;
    bool disabledTop = false;
    Window* w = deepestAt(p, {}, disabledTop);
    if (disabledTop) return;
    while (w && !isDesktop(w) && !((w->style & WS_VSCROLL) && enabledForInput(w))) w = findWindow(w->parent);
    if (!w || isDesktop(w) || ev.wheel == 0) return;
    WPARAM code = ev.wheel > 0 ? SB_LINEUP : SB_LINEDOWN;
    int lines = 3 * std::abs(ev.wheel);
    for (int i = 0; i < lines; ++i) postInput(makeMessage(w->handle, WM_VSCROLL, code, 0));
    postInput(makeMessage(w->handle, WM_VSCROLL, SB_ENDSCROLL, 0));
}

void onKey(const InputEvent& ev, bool down) {
    auto& s = state();
    int vk = ev.vk & 0xFF;
    // Must be read before setKeyDown overwrites it; it tells a repeat from a first press.
    bool wasDown = keyDown(vk);
    setKeyDown(vk, down);
    // Pressing Alt sets the flag, its repeats keep it and pressing another key clears it, so after
    // Alt+F it is false. Releases leave it alone.
    if (down) s.altAlone = (vk == VK_MENU) ? (wasDown ? s.altAlone : true) : false;
    Window* target = findWindow(s.focus);
    bool noFocus = target == nullptr;
    if (!target) target = findWindow(s.active);
    if (!target || !enabledForInput(target)) return;
    bool alt = keyDown(VK_MENU), ctrl = keyDown(VK_CONTROL);
    // Ctrl+Alt together stays an ordinary key. The test for VK_MENU itself is needed on release,
    // when `alt` is already false. Without a focus window the active window gets every key as a
    // system key.
    bool sys = noFocus || vk == VK_F10 || vk == VK_MENU || (alt && !ctrl);
    UINT id = down ? (sys ? WM_SYSKEYDOWN : WM_KEYDOWN) : (sys ? WM_SYSKEYUP : WM_KEYUP);
    // Low word: repeat count 1. Bit 24 marks an extended key, 29 Alt held, 30 the key was down
    // before, 31 a release. The character is packed from bit 16 on presses only. Releasing a plain
    // key without Alt gives 0xC0000001.
    DWORD bits = 1u | (static_cast<DWORD>(down ? ev.ch : 0) << 16) | (ev.extended ? 1u << 24 : 0) |
                 (alt ? 1u << 29 : 0) | (wasDown ? 1u << 30 : 0) | (down ? 0 : 1u << 31);
    postInput(makeMessage(target->handle, id, static_cast<WPARAM>(vk), static_cast<LPARAM>(static_cast<LONG>(bits))));
}

void onChar(const InputEvent& ev) {
    auto& s = state();
    Window* target = findWindow(s.focus);
    bool noFocus = target == nullptr;
    if (!target) target = findWindow(s.active);
    // With neither focus nor active window, a disabled target or character 0, nothing is posted.
    if (!target || !enabledForInput(target) || !ev.ch) return;
    postInput(makeMessage(target->handle, noFocus ? WM_SYSCHAR : WM_CHAR, ev.ch, 1));
}

// The first captioned top-level window on the screen (the frame of the program).
Window* firstFrame(bool iconicOnly) {
    for (HWND h : desktopWindow()->children) {
        Window* w = findWindow(h);
        if (!w || w->foreign || w->isIconTitle || !(w->style & WS_VISIBLE)) continue;
        // WS_CAPTION consists of two style bits, so the whole mask is compared; a window with only
        // a border does not count.
        if ((w->style & WS_CAPTION) != WS_CAPTION) continue;
        if (iconicOnly && !(w->style & WS_MINIMIZE)) continue;
        return w;
    }
    return nullptr;
}

void onHostMinimize() {
    Window* w = topLevelOf(findWindow(state().active));
    if (!w) w = firstFrame(false);
    if (!w || (w->style & WS_MINIMIZE)) return;
    // Remembered so that onHostRestore brings back this window and not just the first minimised
    // one.
    state().hostMinimized = w->handle;
    sendTo(w, WM_SYSCOMMAND, SC_MINIMIZE, 0);
}

void onHostRestore() {
    Window* w = findWindow(state().hostMinimized);
    // Falls back to the first minimised frame when the remembered window is gone or already
    // restored.
    if (!w || !(w->style & WS_MINIMIZE)) w = firstFrame(true);
    state().hostMinimized = HWND();
    if (w && (w->style & WS_MINIMIZE)) sendTo(w, WM_SYSCOMMAND, SC_RESTORE, 0);
}

// The host window's close box: WM_CLOSE to the first top-level window with a system menu that
// takes input (a modal dialog before the frame it disables), else to the first one at all.
void onHostQuit() {
    Window* any = nullptr;
    for (HWND h : desktopWindow()->children) {
        Window* w = findWindow(h);
        if (!w || w->foreign || !(w->style & WS_SYSMENU)) continue;
        // Kept as the fallback for when each candidate is hidden or disabled.
        if (!any) any = w;
        if ((w->style & WS_VISIBLE) && !(w->style & WS_DISABLED)) {
            PostMessage(h, WM_CLOSE, 0, 0);
            return;
        }
    }
    if (any) PostMessage(any->handle, WM_CLOSE, 0, 0);
}

void handleInput(const InputEvent& ev) {
    dos::noteHostChange();  // the user may have changed files from outside before this
    using T = InputEvent::Type;
    switch (ev.type) {
    case T::KeyDown: onKey(ev, true); break;
    case T::KeyUp: onKey(ev, false); break;
    case T::Char: onChar(ev); break;
    case T::MouseMove:
    case T::ButtonDown:
    case T::ButtonUp: onMouse(ev); break;
    case T::Wheel: onWheel(ev); break;
    case T::Resize: {
        Surface& surface = screenSurface();
        // The surface gets its new size before desktopResized runs, and an unchanged size leaves
        // it alone.
        if (surface.width != ev.width || surface.height != ev.height) surface.resize(ev.width, ev.height);
        desktopResized(ev.width, ev.height);
        break;
    }
    case T::Minimize: onHostMinimize(); break;
    case T::Restore: onHostRestore(); break;
    case T::Quit: onHostQuit(); break;
    case T::None: break;
    }
}

}  // namespace

void screenSize(int& width, int& height) {
    if (Display* d = currentDisplay()) {
        width = d->width();
        height = d->height();
    } else {
        width = 640;
        height = 480;
    }
}

// Handles at most one event; false means that there is no display or that it delivered no event.
bool pullInput(uint32_t waitMs) {
    Display* d = currentDisplay();
    if (!d) return false;
    InputEvent ev;
    if (!d->nextEvent(ev, waitMs)) return false;
    state().runEnded = false;  // input came after all
    handleInput(ev);
    return true;
}

// Drops what the input state remembers of this handle, so that a later window with the same value
// inherits neither capture nor half a double click.
void forgetWindowInput(HWND hwnd) {
    auto& s = state();
    if (s.lastClickWindow == hwnd) s.lastClickMessage = 0;
    if (s.capture == hwnd) s.capture = HWND();
    if (s.hostMinimized == hwnd) s.hostMinimized = HWND();
}

void setKeyDown(int vk, bool down) {
    BYTE& k = state().keys[vk & 0xFF];
    if (down) {
        // The toggle bit flips on a fresh press only, not on repeats. From 0x00, press and release
        // give 0x81 and 0x01, and the next pair 0x80 and 0x00.
        if (!(k & 0x80)) k ^= 0x01;
        k |= 0x80;
    } else {
        k &= static_cast<BYTE>(~0x80);
    }
}

WPARAM mouseKeyFlags() {
    WPARAM f = 0;
    if (keyDown(VK_LBUTTON)) f |= MK_LBUTTON;
    if (keyDown(VK_RBUTTON)) f |= MK_RBUTTON;
    if (keyDown(VK_MBUTTON)) f |= MK_MBUTTON;
    if (keyDown(VK_SHIFT)) f |= MK_SHIFT;
    if (keyDown(VK_CONTROL)) f |= MK_CONTROL;
    return f;
}

}  // namespace user

using namespace user;

int16_t GetKeyState(int vk) {
    BYTE k = state().keys[vk & 0xFF];
    // A held key gives a negative result through bit 15; bit 0 is the toggle state, which
    // GetAsyncKeyState leaves out.
    return static_cast<int16_t>(((k & 0x80) ? 0x8000 : 0) | (k & 0x01));
}

int16_t GetAsyncKeyState(int vk) { return static_cast<int16_t>((state().keys[vk & 0xFF] & 0x80) ? 0x8000 : 0); }

void GetCursorPos(POINT* point) {
    if (point) *point = state().cursor;
}

// Only stores the position: no mouse message follows, and the next mouse event overwrites it.
void SetCursorPos(int x, int y) { state().cursor = POINT{x, y}; }

UINT GetDoubleClickTime() { return state().doubleClickTime; }

// 0 restores the default of 500 ms.
void SetDoubleClickTime(UINT ms) { state().doubleClickTime = ms ? ms : 500; }
