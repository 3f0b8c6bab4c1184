// Moving and sizing by mouse or keyboard (SC_MOVE, SC_SIZE) and the pressed minimise/maximise
// boxes. Moving and sizing show an inverted outline, as wide as the sizing frame, on the screen;
// the window moves when the button is released (or Enter is pressed); Esc cancels. Arrow keys
// move the outline (or the chosen edge) by 8 pixels.
#include <algorithm>

#include "platform/user/internal.h"
#include "platform/user/modal.h"
#include "platform/win16/gdi.h"

namespace user {

namespace {

// Runs two modal loops, trackMoveSize for dragging or sizing a window and trackBox for a pressed
// minimise or maximise box. Each captures the mouse, pulls messages itself and looks its window up
// again by handle on every turn, because a dispatched message may have destroyed it. While
// trackMoveSize loops, tracked computes the new rectangle and outline inverts it on the screen DC;
// the window itself is placed once, at the end. trackBox only reports whether the button came up
// over the box. A quit message ends either loop and is posted again for the loop outside.
constexpr int kKeyStep = 8;

void invertStrip(HDC dc, int x, int y, int w, int h) {
    if (w > 0 && h > 0) PatBlt(dc, x, y, w, h, DSTINVERT);
}

// The tracking outline; drawing it twice restores the screen.
void outline(HDC dc, const RECT& r, int t) {
    int w = r.right - r.left, h = r.bottom - r.top;
    // Opposite strips would meet or overlap here, and a pixel inverted twice looks untouched, so
    // the whole area is inverted once. With t = 4 this covers rectangles up to 8 wide or high.
    if (w <= 2 * t || h <= 2 * t) {
        invertStrip(dc, r.left, r.top, w, h);
        return;
    }
    invertStrip(dc, r.left, r.top, w, t);
    invertStrip(dc, r.left, r.bottom - t, w, t);
    // The side strips leave out the top and bottom t rows, so no corner is inverted twice.
    invertStrip(dc, r.left, r.top + t, t, h - 2 * t);
    invertStrip(dc, r.right - t, r.top + t, t, h - 2 * t);
}

// The rectangle after the pointer moved by (dx, dy) with the part `hit` held.
RECT tracked(const RECT& orig, LRESULT hit, int dx, int dy, const MINMAXINFO& mm) {
    RECT r = orig;
    if (hit == HTCAPTION) return RECT{r.left + dx, r.top + dy, r.right + dx, r.bottom + dy};
    bool left = hit == HTLEFT || hit == HTTOPLEFT || hit == HTBOTTOMLEFT;
    bool right = hit == HTRIGHT || hit == HTTOPRIGHT || hit == HTBOTTOMRIGHT;
    bool top = hit == HTTOP || hit == HTTOPLEFT || hit == HTTOPRIGHT;
    bool bottom = hit == HTBOTTOM || hit == HTBOTTOMLEFT || hit == HTBOTTOMRIGHT;
    // The maximum is raised to the minimum if it is smaller, since std::clamp needs its low bound
    // not above its high one.
    int minW = mm.ptMinTrackSize.x, maxW = std::max(minW, static_cast<int>(mm.ptMaxTrackSize.x));
    int minH = mm.ptMinTrackSize.y, maxH = std::max(minH, static_cast<int>(mm.ptMaxTrackSize.y));
    // The opposite edge stays put. With left 100, right 300, minW 50 and dx 200, the left edge
    // would reach 300 but stops at 250.
    if (left) r.left = std::clamp(orig.left + dx, orig.right - maxW, orig.right - minW);
    if (right) r.right = std::clamp(orig.right + dx, orig.left + minW, orig.left + maxW);
    if (top) r.top = std::clamp(orig.top + dy, orig.bottom - maxH, orig.bottom - minH);
    if (bottom) r.bottom = std::clamp(orig.bottom + dy, orig.top + minH, orig.top + maxH);
    return r;
}

// A keyboard sizing starts without an edge: the first arrow key chooses it.
LRESULT edgeForKey(int vk) {
    switch (vk) {
    case VK_LEFT: return HTLEFT;
    case VK_RIGHT: return HTRIGHT;
    case VK_UP: return HTTOP;
    case VK_DOWN: return HTBOTTOM;
    // HTNOWHERE is 0, so trackMoveSize can use the result as a test for an arrow key.
    default: return HTNOWHERE;
    }
}

}  // namespace

void trackMoveSize(Window* w, LRESULT hit, POINT screen) {
    // A maximised window can be neither moved nor sized here, and a minimised one only moved.
    if (!w || (w->style & WS_MAXIMIZE)) return;
    bool moving = hit == HTCAPTION;
    if ((w->style & WS_MINIMIZE) && !moving) return;
    HWND h = w->handle;
    MINMAXINFO mm{};
    if (!moving) {
        sendMinMaxInfo(w, mm);
        // Asking for the size limits can run the window's own procedure, so the pointer is fetched
        // again.
        if (!(w = findWindow(h))) return;
    }
    // Each new rectangle is computed from orig, not from cur, so pulling past a size limit and
    // back leaves no drift.
    RECT orig = screenWindowRect(w), cur = orig;
    int thick = (w->style & WS_MINIMIZE) ? 1 : GetSystemMetrics(SM_CXFRAME);
    POINT start = screen, pointer = screen;
    int keyDx = 0, keyDy = 0;

    ModalScope scope(h, std::string(moving ? "moving " : "sizing ") + describeWindow(h));
    SetCapture(h);
    HDC dc = screenDC();
    bool shown = false;
    // Every change of cur sits between two toggles: the first erases the old outline, the second
    // draws the new one.
    auto toggle = [&] {
        outline(dc, cur, thick);
        shown = !shown;
    };
    toggle();
    bool accept = false, quit = false;
    MSG m;
    for (;;) {
        if (!GetMessage(&m, HWND(), 0, 0)) {
            quit = true;
            break;
        }
        Window* x = findWindow(h);
        if (!x) break;
        bool mouse = m.message >= WM_MOUSEFIRST && m.message <= WM_MOUSELAST;
        if (mouse && m.hwnd == h && (m.message == WM_MOUSEMOVE || m.message == WM_LBUTTONUP)) {
            // The message carries client coordinates; adding the client origin makes them
            // comparable with start, which is in screen coordinates.
            POINT o = clientOrigin(x);
            POINT c = MAKEPOINT(m.lParam);
            pointer = POINT{c.x + o.x, c.y + o.y};
            RECT next = hit == HTNOWHERE
                            ? cur
                            : tracked(orig, hit, pointer.x - start.x + keyDx, pointer.y - start.y + keyDy, mm);
            if (next != cur) {
                toggle();
                cur = next;
                toggle();
            }
            if (m.message == WM_LBUTTONUP) {
                accept = true;
                break;
            }
            continue;
        }
        if (mouse) continue;
        if (m.message == WM_KEYDOWN) {
            int vk = static_cast<int>(m.wParam);
            if (vk == VK_ESCAPE) break;
            if (vk == VK_RETURN) {
                accept = true;
                break;
            }
            if (LRESULT e = edgeForKey(vk)) {
                // The first arrow both picks the edge and moves it: VK_RIGHT sets HTRIGHT and
                // widens by 8. A later VK_UP changes keyDy, which tracked ignores for that edge.
                if (hit == HTNOWHERE) hit = e;
                if (vk == VK_LEFT) keyDx -= kKeyStep;
                if (vk == VK_RIGHT) keyDx += kKeyStep;
                if (vk == VK_UP) keyDy -= kKeyStep;
                if (vk == VK_DOWN) keyDy += kKeyStep;
                RECT next = tracked(orig, hit, pointer.x - start.x + keyDx, pointer.y - start.y + keyDy, mm);
                if (next != cur) {
                    toggle();
                    cur = next;
                    toggle();
                }
            }
            continue;
        }
        if (m.message == WM_KEYUP || m.message == WM_CHAR || m.message == WM_SYSKEYDOWN || m.message == WM_SYSKEYUP)
            continue;
        // Anything else runs normally, with the outline taken off the screen meanwhile.
        if (shown) toggle();
        TranslateMessage(&m);
        DispatchMessage(&m);
        // The outline is already off and shown is false here, so the cleanup below doesn't invert
        // it back on.
        if (!findWindow(h)) break;
        toggle();
    }
    if (shown) toggle();
    releaseDC(dc);
    if (GetCapture() == h) ReleaseCapture();
    if (quit) {
        PostQuitMessage(static_cast<int>(m.wParam));
        return;
    }
    w = findWindow(h);
    if (!w || !accept || cur == orig) return;
    // cur is in screen coordinates, but setWindowPos takes the parent's client coordinates: with
    // the parent's origin at x 50, a left edge of 120 becomes 70.
    POINT po = clientOrigin(findWindow(w->parent));
    RECT r{cur.left - po.x, cur.top - po.y, cur.right - po.x, cur.bottom - po.y};
    if (w->style & WS_MINIMIZE) {
        w->iconPos = POINT{r.left, r.top};
        w->hasIconPos = true;
    }
    setWindowPos(w, HWND(), r, SWP_NOZORDER | SWP_NOACTIVATE);
}

bool trackBox(Window* w, LRESULT hit) {
    HWND h = w->handle;
    SetCapture(h);
    setPressedBox(w, hit);
    ModalScope scope(
        h, std::string(hit == HTMINBUTTON ? "the minimize box of " : "the maximize box of ") + describeWindow(h));
    bool inside = true, released = false, quit = false;
    MSG m;
    for (;;) {
        if (!GetMessage(&m, HWND(), 0, 0)) {
            quit = true;
            break;
        }
        Window* x = findWindow(h);
        // Losing the capture counts as a cancel, because released stays false.
        if (!x || GetCapture() != h) break;
        if (m.hwnd == h && (m.message == WM_MOUSEMOVE || m.message == WM_LBUTTONUP)) {
            POINT o = clientOrigin(x);
            POINT c = MAKEPOINT(m.lParam);
            // Sliding off the box shows it unpressed and sliding back presses it again; only the
            // position at release decides the result.
            inside = ncHitTest(x, POINT{c.x + o.x, c.y + o.y}) == hit;
            setPressedBox(x, inside ? hit : HTNOWHERE);
            if (m.message == WM_LBUTTONUP) {
                released = true;
                break;
            }
            continue;
        }
        if (m.message >= WM_MOUSEFIRST && m.message <= WM_MOUSELAST) continue;
        if (m.message == WM_KEYDOWN && m.wParam == static_cast<WPARAM>(VK_ESCAPE)) break;
        TranslateMessage(&m);
        DispatchMessage(&m);
    }
    if (GetCapture() == h) ReleaseCapture();
    if (Window* x = findWindow(h)) setPressedBox(x, HTNOWHERE);
    if (quit) PostQuitMessage(static_cast<int>(m.wParam));
    return released && inside && !quit;
}

}  // namespace user
