// The caret: one for the whole screen, owned by one window, drawn by inverting its rectangle and
// blinking on a platform timer while it is shown.
#include "platform/user/internal.h"
#include "platform/win16/gdi.h"

namespace user {

namespace {

// Inverting the same pixels twice restores them, so one call draws the caret and the next removes
// it; drawn tells which state the screen is in. Position, size and gray must not change while
// drawn is true, or the second call would miss the pixels of the first.
void invertCaret() {
    Caret& c = state().caret;
    Window* o = findWindow(c.owner);
    if (!o || !reallyVisible(o)) {
        // Nothing is inverted here, so the flag is cleared too; otherwise a later erase would draw
        // a caret instead of removing one.
        c.drawn = false;
        return;
    }
    HDC dc = windowDC(o, false);
    if (c.gray) {
        // Every other pixel, so the caret reads as grey on any background.
        for (int y = c.y; y < c.y + c.height; ++y)
            for (int x = c.x + ((y - c.y) & 1); x < c.x + c.width; x += 2) PatBlt(dc, x, y, 1, 1, DSTINVERT);
    } else {
        RECT r{c.x, c.y, c.x + c.width, c.y + c.height};
        InvertRect(dc, &r);
    }
    releaseDC(dc);
    c.drawn = !c.drawn;
}

void erase() {
    if (state().caret.drawn) invertCaret();
}

void blink() {
    Caret& c = state().caret;
    if (c.hideCount == 0) invertCaret();
}

// The old timer goes first so that only one runs. Called after a draw, this gives the caret a full
// interval before it blinks.
void restartBlink() {
    Caret& c = state().caret;
    if (c.timer) killSystemTimer(c.timer);
    c.timer = setSystemTimer(c.owner, state().caretBlinkTime, blink);
}

}  // namespace

void hideCaretFor(Window* w) {
    if (w && state().caret.owner == w->handle) HideCaret(w->handle);
}

void showCaretFor(Window* w) {
    if (w && state().caret.owner == w->handle) ShowCaret(w->handle);
}

void eraseCaretIn(Window* root) {
    Window* o = findWindow(state().caret.owner);
    if (o && isInSubtree(root, o)) erase();
}

void destroyCaretIn(Window* root) {
    Window* o = findWindow(state().caret.owner);
    if (o && isInSubtree(root, o)) DestroyCaret();
}

}  // namespace user

using namespace user;

void CreateCaret(HWND hwnd, HBITMAP bitmap, int width, int height) {
    if (!findWindow(hwnd)) return;
    DestroyCaret();
    Caret& c = state().caret;
    c.owner = hwnd;
    c.width = width > 0 ? width : GetSystemMetrics(SM_CXBORDER);
    c.height = height > 0 ? height : GetSystemMetrics(SM_CYBORDER);
    c.gray = bitmap.value == 1;
    c.x = c.y = 0;
    // A new caret starts hidden: the timer already runs, but blink does nothing until one
    // ShowCaret brings the count to 0.
    c.hideCount = 1;
    c.drawn = false;
    restartBlink();
}

void DestroyCaret() {
    Caret& c = state().caret;
    if (!c.owner) return;
    erase();
    if (c.timer) killSystemTimer(c.timer);
    // The reset must follow erase, which still needs the old owner and rectangle.
    c = Caret{};
}

void ShowCaret(HWND hwnd) {
    Caret& c = state().caret;
    if (!c.owner || (hwnd && hwnd != c.owner) || c.hideCount == 0) return;
    // Hiding nests: after two HideCaret calls on a shown caret the count is 2, and only the second
    // ShowCaret draws it.
    if (--c.hideCount == 0) {
        invertCaret();
        restartBlink();
    }
}

void HideCaret(HWND hwnd) {
    Caret& c = state().caret;
    if (!c.owner || (hwnd && hwnd != c.owner)) return;
    if (c.hideCount++ == 0) erase();
}

void SetCaretPos(int x, int y) {
    Caret& c = state().caret;
    if (!c.owner || (c.x == x && c.y == y)) return;
    // Erasing must use the old position, so it comes before x and y change.
    erase();
    c.x = x;
    c.y = y;
    if (c.hideCount == 0) {
        invertCaret();
        restartBlink();
    }
}

void GetCaretPos(POINT* point) {
    if (point) *point = POINT{state().caret.x, state().caret.y};
}

void SetCaretBlinkTime(UINT ms) {
    state().caretBlinkTime = ms ? ms : 530;
    // A running timer keeps its old interval, so it is replaced.
    if (state().caret.owner) restartBlink();
}

UINT GetCaretBlinkTime() { return state().caretBlinkTime; }
