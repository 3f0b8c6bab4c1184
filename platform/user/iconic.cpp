// The system's own window classes: the desktop ("#32769") and the title windows of minimised
// windows ("#32772"). A minimised window shows as its class icon (32 x 32) with its title in a
// small window of its own below it, owned by the minimised window, as in Windows 3.1. The title
// window's own text is empty; it shows its owner's.
#include <algorithm>

#include "platform/user/internal.h"
#include "platform/win16/gdi.h"

namespace user {

namespace {

// Shows a minimised window's title in a separate small window and turns clicks there into caption
// clicks on the minimised one. createIconTitle links the pair both ways, through `iconTitle` and
// `owner`, and painting and mouse handling follow the `owner` link and draw or forward nothing
// when it is broken. The size is measured from the owner's text in positionIconTitle, so that must
// run again after the text, position or minimised state changes.
Window* ownerOfTitle(HWND title) {
    Window* t = findWindow(title);
    return t ? findWindow(t->owner) : nullptr;
}

bool ownerLooksActive(const Window* owner) {
    if (!owner) return false;
    // activateWindow refuses child windows, so a child is never `active` and its own caption flag
    // decides.
    return isChildStyle(owner) ? owner->ncActive : state().active == owner->handle;
}

LRESULT titleMouse(HWND hwnd, UINT message, LPARAM lParam) {
    Window* owner = ownerOfTitle(hwnd);
    if (!owner) return 0;
    // Kept because SetActiveWindow sends messages that may destroy the owner.
    HWND oh = owner->handle;
    POINT p = MAKEPOINT(lParam);
    ClientToScreen(hwnd, &p);
    if (!isChildStyle(owner)) SetActiveWindow(oh);
    UINT nc = message == WM_LBUTTONDBLCLK ? WM_NCLBUTTONDBLCLK : WM_NCLBUTTONDOWN;
    SendMessage(oh, nc, HTCAPTION, MAKELPARAM(static_cast<WORD>(p.x), static_cast<WORD>(p.y)));
    return 0;
}

void paintTitle(HWND hwnd) {
    PAINTSTRUCT ps;
    // BeginPaint and EndPaint run even without an owner; otherwise the area would stay invalid and
    // WM_PAINT would keep coming.
    HDC dc = BeginPaint(hwnd, &ps);
    Window* t = findWindow(hwnd);
    Window* owner = ownerOfTitle(hwnd);
    if (t && owner) {
        RECT r{0, 0, t->client.right - t->client.left, t->client.bottom - t->client.top};
        bool active = ownerLooksActive(owner);
        Window* p = findWindow(t->parent);
        // A system colour index plus one stands for a brush; the added one keeps index 0 apart
        // from a null brush.
        HBRUSH back = active                                ? HBRUSH(COLOR_ACTIVECAPTION + 1)
                      : (p && p->cls && p->cls->background) ? p->cls->background
                                                            : HBRUSH(COLOR_APPWORKSPACE + 1);
        FillRect(dc, &r, back);
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, GetSysColor(active ? COLOR_CAPTIONTEXT : COLOR_WINDOWTEXT));
        // These margins match the 4 and 2 pixels that positionIconTitle adds to the measured text.
        RECT text{r.left + 2, r.top + 1, r.right - 2, r.bottom};
        DrawText(dc, owner->text.c_str(), -1, &text, DT_CENTER | DT_WORDBREAK | DT_NOPREFIX);
    }
    EndPaint(hwnd, &ps);
}

WORD registerSystemClass(const char* name, WNDPROC proc, UINT style, HBRUSH background) {
    WNDCLASS wc;
    wc.style = style;
    wc.lpfnWndProc = proc;
    wc.hCursor = LoadCursor(HINSTANCE(), IDC_ARROW);
    wc.hbrBackground = background;
    wc.lpszClassName = name;
    return registerClassInternal(wc);
}

}  // namespace

LRESULT desktopProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    // DefWindowProc would destroy the desktop window here.
    case WM_CLOSE: return 0;
    case WM_NCHITTEST: return HTCLIENT;
    default: return DefWindowProc(hwnd, message, wParam, lParam);
    }
}

LRESULT iconTitleProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    // Makes the whole window client area, so presses reach titleMouse as client messages.
    case WM_NCHITTEST: return HTCLIENT;
    // The title itself must not become active; titleMouse activates a top-level owner instead.
    case WM_MOUSEACTIVATE: return MA_NOACTIVATE;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: return titleMouse(hwnd, message, lParam);
    case WM_ERASEBKGND: return 1;
    case WM_PAINT: paintTitle(hwnd); return 0;
    default: return DefWindowProc(hwnd, message, wParam, lParam);
    }
}

void registerDesktopClasses() {
    registerSystemClass("#32769", desktopProc, 0, HBRUSH(COLOR_BACKGROUND + 1));
    // Without CS_DBLCLKS a second press would arrive as another WM_LBUTTONDOWN and never as a
    // double click.
    registerSystemClass("#32772", iconTitleProc, CS_DBLCLKS, HBRUSH());
}

void createIconTitle(Window* w) {
    if (!w || w->iconTitle || !w->cls) return;
    HWND h = w->handle;
    bool child = isChildStyle(w);
    // The title window has no text of its own (it paints its owner's), so that a look for
    // windows with a title does not find it.
    HWND t = CreateWindowEx(WS_EX_NOPARENTNOTIFY, "#32772", "", (child ? WS_CHILD : WS_POPUP) | WS_CLIPSIBLINGS, 0, 0,
                            0, 0, child ? w->parent : h, HMENU(), w->instance, nullptr);
    // Creating the window runs procedures, so both windows are looked up afresh.
    Window* tw = findWindow(t);
    if (!(w = findWindow(h)) || !tw) return;
    tw->isIconTitle = true;
    // A child's title is created as its sibling, so this link has to be set by hand.
    tw->owner = h;
    w->iconTitle = t;
    positionIconTitle(w);
}

void destroyIconTitle(Window* w) {
    if (!w || !w->iconTitle) return;
    HWND t = w->iconTitle;
    // Cleared first, so that a nested call during DestroyWindow finds nothing to destroy.
    w->iconTitle = HWND();
    DestroyWindow(t);
}

void positionIconTitle(Window* w) {
    Window* t = findWindow(w->iconTitle);
    if (!t) return;
    int spacing = GetSystemMetrics(SM_CXICONSPACING);
    RECT text{0, 0, spacing - 6, 0};
    HDC ic = CreateIC("DISPLAY", nullptr, nullptr, nullptr);
    if (!w->text.empty())
        DrawText(ic, w->text.c_str(), -1, &text, DT_CALCRECT | DT_CENTER | DT_WORDBREAK | DT_NOPREFIX);
    DeleteDC(ic);
    // Without text the rectangle keeps its starting width, so 0 is forced, which hides the window
    // below.
    int width = w->text.empty() ? 0 : std::min(spacing - 2, static_cast<int>(text.right - text.left) + 4);
    int height = text.bottom - text.top + 2;
    int cx = (w->rect.left + w->rect.right) / 2;
    // Centred under the icon: for an icon from x 100 to 132 and text 40 wide, the width is 44 and
    // the title runs from 94 to 138.
    RECT r{cx - width / 2, w->rect.bottom + 2, cx - width / 2 + width, w->rect.bottom + 2 + height};
    bool show = (w->style & WS_VISIBLE) && (w->style & WS_MINIMIZE) && width > 0;
    setWindowPos(t, HWND(), r, SWP_NOZORDER | SWP_NOACTIVATE | (show ? SWP_SHOWWINDOW : SWP_HIDEWINDOW));
}

void paintIcon(Window* w, HDC dc) {
    if (w->cls && w->cls->icon) DrawIcon(dc, 0, 0, w->cls->icon);
}

}  // namespace user
