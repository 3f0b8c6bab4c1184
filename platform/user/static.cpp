// The STATIC control: text labels (left, centred, right, simple, unwrapped), icons, and filled or
// framed rectangles. Labels and icons paint on the parent's CTLCOLOR_STATIC brush; the mouse
// passes through every static to the window below.
#include <cstdlib>

#include "platform/user/dialog_internal.h"
#include "platform/user/internal.h"

namespace dialogs {

namespace {

constexpr int kStaticExtra = 2;  // the icon handle

DWORD kindOf(HWND s) { return static_cast<DWORD>(GetWindowLong(s, GWL_STYLE)) & 0x0F; }
HICON iconOf(HWND s) { return HICON(GetWindowWord(s, 0)); }

// An icon named by the static's text: "#20" is resource 20 of the module, or the system icon of
// that number (IDI_); any other text is a resource name.
HICON loadNamedIcon(HWND s, const std::string& name) {
    HINSTANCE instance = HINSTANCE(GetWindowWord(s, GWW_HINSTANCE));
    if (name.size() > 1 && name[0] == '#') {
        WORD id = static_cast<WORD>(std::atoi(name.c_str() + 1));
        HICON icon = instance ? LoadIcon(instance, MAKEINTRESOURCE(id)) : HICON();
        return icon ? icon : LoadIcon(HINSTANCE(), MAKEINTRESOURCE(id));
    }
    return (instance && !name.empty()) ? LoadIcon(instance, name.c_str()) : HICON();
}

void sizeToIcon(HWND s) {
    SetWindowPos(s, HWND(), 0, 0, GetSystemMetrics(SM_CXICON), GetSystemMetrics(SM_CYICON),
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

LRESULT onCreate(HWND s) {
    if (kindOf(s) != SS_ICON) return 0;
    SetWindowWord(s, 0, loadNamedIcon(s, windowText(s)).value);
    sizeToIcon(s);
    return 0;
}

UINT textFormat(DWORD style) {
    UINT prefix = (style & SS_NOPREFIX) ? DT_NOPREFIX : 0;
    switch (style & 0x0F) {
    case SS_CENTER: return DT_CENTER | DT_WORDBREAK | DT_EXPANDTABS | prefix;
    case SS_RIGHT: return DT_RIGHT | DT_WORDBREAK | DT_EXPANDTABS | prefix;
    case SS_SIMPLE: return DT_LEFT | DT_SINGLELINE | prefix;
    case SS_LEFTNOWORDWRAP: return DT_LEFT | DT_EXPANDTABS | prefix;
    default: return DT_LEFT | DT_WORDBREAK | DT_EXPANDTABS | prefix;
    }
}

void paintText(HWND s, HDC dc, const RECT& r) {
    FillRect(dc, &r, controlBrush(s, dc, CTLCOLOR_STATIC));
    std::string text = windowText(s);
    if (text.empty()) return;
    DWORD style = static_cast<DWORD>(GetWindowLong(s, GWL_STYLE));
    if (!IsWindowEnabled(s)) SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
    SetBkMode(dc, TRANSPARENT);
    RECT area = r;
    DrawText(dc, text.c_str(), -1, &area, textFormat(style));
}

void paintShape(HDC dc, const RECT& r, DWORD kind) {
    int color = COLOR_WINDOWFRAME;
    if (kind == SS_GRAYRECT || kind == SS_GRAYFRAME) color = COLOR_BACKGROUND;
    if (kind == SS_WHITERECT || kind == SS_WHITEFRAME) color = COLOR_WINDOW;
    if (kind >= SS_BLACKFRAME) FrameRect(dc, &r, HBRUSH(color + 1));
    else FillRect(dc, &r, HBRUSH(color + 1));
}

LRESULT onPaint(HWND s) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(s, &ps);
    RECT r;
    GetClientRect(s, &r);
    DWORD kind = kindOf(s);
    if (kind == SS_ICON) {
        FillRect(dc, &r, controlBrush(s, dc, CTLCOLOR_STATIC));
        if (HICON icon = iconOf(s); icon && IsWindow(s)) DrawIcon(dc, 0, 0, icon);
    } else if (kind >= SS_BLACKRECT && kind <= SS_WHITEFRAME) {
        paintShape(dc, r, kind);
    } else {
        paintText(s, dc, r);
    }
    EndPaint(s, &ps);
    return 0;
}

LRESULT onSetIcon(HWND s, WPARAM icon) {
    HICON old = iconOf(s);
    SetWindowWord(s, 0, static_cast<WORD>(icon));
    InvalidateRect(s, nullptr, FALSE);
    return static_cast<LRESULT>(old.value);
}

// A label shows its new text at once, painted through a DC of its own: nothing is invalidated, so
// what of it is visible is worked out once (a progress window sets two labels for every file).
LRESULT onSetText(HWND s, LPARAM text) {
    LRESULT r = DefWindowProc(s, WM_SETTEXT, 0, text);
    const DWORD kind = kindOf(s);
    if (kind == SS_ICON || (kind >= SS_BLACKRECT && kind <= SS_WHITEFRAME)) {
        InvalidateRect(s, nullptr, FALSE);
        UpdateWindow(s);
    } else if (IsWindowVisible(s)) {
        HDC dc = GetDC(s);
        RECT area;
        GetClientRect(s, &area);
        paintText(s, dc, area);
        ReleaseDC(s, dc);
    }
    return r;
}

LRESULT staticProc(HWND s, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE: return onCreate(s);
    case WM_GETDLGCODE: return DLGC_STATIC;
    case WM_NCHITTEST: return HTTRANSPARENT;
    case WM_ERASEBKGND: return 1;  // WM_PAINT paints every pixel
    case WM_PAINT: return onPaint(s);
    case WM_SETTEXT: return onSetText(s, lParam);
    case WM_ENABLE: InvalidateRect(s, nullptr, FALSE); return 0;
    case STM_SETICON: return onSetIcon(s, wParam);
    case STM_GETICON: return static_cast<LRESULT>(iconOf(s).value);
    default: return DefWindowProc(s, message, wParam, lParam);
    }
}

}  // namespace

void registerStaticClass() {
    WNDCLASS wc;
    wc.lpfnWndProc = staticProc;
    wc.cbWndExtra = kStaticExtra;
    wc.hCursor = LoadCursor(HINSTANCE(), IDC_ARROW);
    wc.lpszClassName = kStaticClass;
    user::registerClassInternal(wc);
}

}  // namespace dialogs
