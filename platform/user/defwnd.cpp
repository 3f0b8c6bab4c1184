// DefWindowProc: the default behaviour of every message, as a dispatcher of small handlers.
#include <algorithm>
#include <cstring>

#include "platform/user/hooks.h"
#include "platform/user/internal.h"
#include "platform/win16/gdi.h"

// The hooks are returned by reference, so one set by any caller is seen by later ones;
// onSysCommand reads trackMenu from here.
UserHooks& userHooks() {
    static UserHooks hooks;
    return hooks;
}

namespace user {

namespace {

bool isButtonDown(UINT m) {
    return m == WM_LBUTTONDOWN || m == WM_RBUTTONDOWN || m == WM_MBUTTONDOWN || m == WM_NCLBUTTONDOWN ||
           m == WM_NCRBUTTONDOWN || m == WM_NCMBUTTONDOWN;
}

// A system colour brush for WM_CTLCOLOR, made once per colour for the whole run.
HBRUSH sysColorBrush(int color) {
    // Indexed directly by colour number, so color must lie between 0 and COLOR_BTNHIGHLIGHT. The
    // brushes are shared between calls, and a caller must not delete one.
    static HBRUSH brushes[COLOR_BTNHIGHLIGHT + 1];
    HBRUSH& b = brushes[color];
    if (!b) b = CreateSolidBrush(GetSysColor(color));
    return b;
}

LRESULT onNcCreate(Window* w, const CREATESTRUCT* cs) {
    if (cs && cs->lpszName) w->text = cs->lpszName;
    // FALSE in answer to WM_NCCREATE would stop the creation of the window.
    return TRUE;
}

LRESULT onSetText(Window* w, LPCSTR text) {
    w->text = text ? text : "";
    // WS_CAPTION consists of two bits, WS_BORDER and WS_DLGFRAME. Testing for nonzero alone would
    // also accept a window that only has a border.
    if ((w->style & WS_CAPTION) == WS_CAPTION) paintCaption(w);
    // The title of an icon is a window of its own, so it is placed again for the new text and
    // repainted.
    if (Window* t = findWindow(w->iconTitle)) {
        positionIconTitle(w);
        invalidateWhole(t);
    }
    return TRUE;
}

LRESULT onGetText(Window* w, WPARAM size, LPSTR buffer) {
    if (!buffer || size == 0) return 0;
    // One byte is kept for the terminator: with size 5 and the text "Notepad", four characters are
    // copied and 4 is returned. The check for size 0 above keeps the subtraction from wrapping
    // round.
    size_t n = std::min(w->text.size(), static_cast<size_t>(size) - 1);
    std::memcpy(buffer, w->text.data(), n);
    buffer[n] = 0;
    return static_cast<LRESULT>(n);
}

LRESULT onPaint(HWND hwnd, bool icon) {
    PAINTSTRUCT ps;
    // The BeginPaint and EndPaint pair is needed even when nothing is drawn: it validates the
    // update region, without which WM_PAINT would keep coming.
    HDC dc = BeginPaint(hwnd, &ps);
    // BeginPaint can send messages to the window, so it is looked up by handle only afterwards.
    if (icon)
        if (Window* w = findWindow(hwnd)) paintIcon(w, dc);
    EndPaint(hwnd, &ps);
    return 0;
}

LRESULT onEraseBackground(Window* w, HDC dc) {
    // Returning 0 reports that the background has not been erased.
    if (!w->cls || !w->cls->background) return 0;
    // The drawing coordinates start at the client area's own corner, so only its size counts: left
    // 10 and right 110 give 0 to 100.
    RECT r{0, 0, w->client.right - w->client.left, w->client.bottom - w->client.top};
    FillRect(dc, &r, w->cls->background);
    return 1;
}

// The background of an icon is the background of what lies behind it.
LRESULT onIconEraseBackground(Window* w, HDC dc) {
    Window* p = findWindow(w->parent);
    HBRUSH b = (p && p->cls && p->cls->background) ? p->cls->background : HBRUSH(COLOR_APPWORKSPACE + 1);
    RECT r{0, 0, w->client.right - w->client.left, w->client.bottom - w->client.top};
    FillRect(dc, &r, b);
    return 1;
}

// The answer to WM_CTLCOLOR has two parts: the text and background colours set in dc, and the
// background brush returned as a handle value. For scroll bars only the brush is supplied.
LRESULT onCtlColor(HDC dc, WORD kind) {
    if (kind == CTLCOLOR_SCROLLBAR) return static_cast<LRESULT>(sysColorBrush(COLOR_SCROLLBAR).value);
    SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
    SetBkColor(dc, GetSysColor(COLOR_WINDOW));
    return static_cast<LRESULT>(sysColorBrush(COLOR_WINDOW).value);
}

LRESULT onSetCursor(Window* w, WPARAM wParam, LPARAM lParam) {
    // The parent is asked first, and a nonzero answer means that it has dealt with the cursor. In
    // nested children the question climbs further as each parent reaches this default.
    if (isChildStyle(w)) {
        if (sendTo(findWindow(w->parent), WM_SETCURSOR, wParam, lParam)) return TRUE;
        // The parent's handler may have destroyed this window, so the pointer is fetched again
        // before use.
        if (!(w = findWindow(w->handle))) return TRUE;
    }
    // The hit code is signed: HTERROR is -2 and arrives as 0xFFFE, which would match no case
    // without the sign extension.
    LRESULT hit = static_cast<int16_t>(LOWORD(lParam));
    LPCSTR shape = IDC_ARROW;
    switch (hit) {
    case HTERROR:
        // The high word holds the mouse message that led here, so the beep comes on a button press
        // and not on mere movement. The arrow is set in both cases.
        if (isButtonDown(HIWORD(lParam))) MessageBeep(0);
        break;
    case HTCLIENT:
        if (!w->cls || !w->cls->cursor) return FALSE;  // the window sets its cursor itself
        SetCursor(w->cls->cursor);
        return TRUE;
    case HTLEFT:
    case HTRIGHT: shape = IDC_SIZEWE; break;
    case HTTOP:
    case HTBOTTOM: shape = IDC_SIZENS; break;
    case HTTOPLEFT:
    case HTBOTTOMRIGHT: shape = IDC_SIZENWSE; break;
    case HTTOPRIGHT:
    case HTBOTTOMLEFT: shape = IDC_SIZENESW; break;
    default: break;
    }
    SetCursor(LoadCursor(HINSTANCE(), shape));
    return TRUE;
}

// A nonzero answer from the parent is final, so a parent can refuse activation for its children.
LRESULT onMouseActivate(Window* w, WPARAM wParam, LPARAM lParam) {
    if (isChildStyle(w))
        if (LRESULT r = sendTo(findWindow(w->parent), WM_MOUSEACTIVATE, wParam, lParam)) return r;
    return MA_ACTIVATE;
}

// The top-level window that owns the keyboard interface (menu bar, system commands).
HWND commandWindow(Window* w) {
    Window* t = topLevelOf(w);
    return t ? t->handle : w->handle;
}

LRESULT onNcLButtonDown(Window* w, LRESULT hit, LPARAM lParam) {
    HWND h = w->handle;
    // A child window with a caption (an MDI child) comes to the front of its siblings.
    if (isChildStyle(w) && (w->style & WS_CAPTION) == WS_CAPTION && hit != HTCLIENT) {
        // Changing the order can run window procedures that destroy this window, hence the new
        // lookup through the saved handle.
        setWindowPos(w, HWND_TOP, w->rect, SWP_NOMOVE | SWP_NOSIZE);
        if (!(w = findWindow(h))) return 0;
    }
    switch (hit) {
    // The low four bits of a system command carry the hit code. onSysCommand masks them off to
    // find the command and takes a nonzero value as a sign of the mouse.
    case HTCAPTION: SendMessage(h, WM_SYSCOMMAND, SC_MOVE | HTCAPTION, lParam); break;
    case HTSYSMENU:
        if (w->style & WS_SYSMENU) SendMessage(h, WM_SYSCOMMAND, SC_MOUSEMENU | HTSYSMENU, lParam);
        break;
    case HTMENU: SendMessage(h, WM_SYSCOMMAND, SC_MOUSEMENU, lParam); break;
    case HTMINBUTTON:
        if (trackBox(w, hit)) SendMessage(h, WM_SYSCOMMAND, SC_MINIMIZE, lParam);
        break;
    case HTMAXBUTTON:
        if (trackBox(w, hit)) SendMessage(h, WM_SYSCOMMAND, IsZoomed(h) ? SC_RESTORE : SC_MAXIMIZE, lParam);
        break;
    case HTVSCROLL: SendMessage(h, WM_SYSCOMMAND, SC_VSCROLL | HTVSCROLL, lParam); break;
    case HTHSCROLL: SendMessage(h, WM_SYSCOMMAND, SC_HSCROLL | HTHSCROLL, lParam); break;
    case HTGROWBOX:
        // The grow box acts as the bottom right corner: 17 - 10 + 1 gives 8, which onSysCommand
        // turns back into HTBOTTOMRIGHT.
        if (w->style & WS_THICKFRAME) SendMessage(h, WM_SYSCOMMAND, SC_SIZE + (HTBOTTOMRIGHT - HTLEFT + 1), lParam);
        break;
    default:
        // The border codes 10 to 17 become 1 to 8, so HTTOP (12) is sent as 3. Adding 1 keeps
        // HTLEFT from becoming 0, which would look like a keyboard command.
        if (hit >= HTLEFT && hit <= HTBOTTOMRIGHT)
            SendMessage(h, WM_SYSCOMMAND, SC_SIZE + static_cast<WPARAM>(hit - HTLEFT + 1), lParam);
        break;
    }
    return 0;
}

LRESULT onNcLButtonDblClk(Window* w, LRESULT hit, LPARAM lParam) {
    HWND h = w->handle;
    // Quick clicks on a scroll bar each scroll.
    if (hit == HTVSCROLL || hit == HTHSCROLL) return onNcLButtonDown(w, hit, lParam);
    // This test comes first so that a double click on an icon restores it whichever part was hit.
    if (w->style & WS_MINIMIZE) {
        SendMessage(h, WM_SYSCOMMAND, SC_RESTORE, lParam);
    } else if (hit == HTCAPTION && (w->style & WS_MAXIMIZEBOX)) {
        SendMessage(h, WM_SYSCOMMAND, (w->style & WS_MAXIMIZE) ? SC_RESTORE : SC_MAXIMIZE, lParam);
    } else if (hit == HTSYSMENU && (w->style & WS_SYSMENU)) {
        SendMessage(h, WM_SYSCOMMAND, SC_CLOSE, lParam);
    }
    return 0;
}

// SC_NEXTWINDOW / SC_PREVWINDOW among the top-level windows.
void switchTopLevel(Window* w, bool next) {
    // The handles are collected before the order changes, so list[1] still means the second window
    // after SetWindowPos has moved the active one. Owned, hidden and disabled windows, icon titles
    // and foreign windows are passed over.
    std::vector<HWND> list;
    for (HWND h : desktopWindow()->children) {
        Window* c = findWindow(h);
        if (c && !c->foreign && !c->isIconTitle && (c->style & WS_VISIBLE) && !(c->style & WS_DISABLED) && !c->owner)
            list.push_back(h);
    }
    // With fewer than two candidates there is nothing to switch to, and list[1] would not exist.
    if (list.size() < 2) return;
    if (next) {
        // The active window goes to the bottom; the one below it becomes active.
        SetWindowPos(w->handle, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        SetActiveWindow(list[1]);
    } else {
        SetActiveWindow(list.back());
    }
}

LRESULT onSysCommand(Window* w, WPARAM wParam, LPARAM lParam) {
    HWND h = w->handle;
    // For example, SC_SIZE + 8 gives the command SC_SIZE with byMouse true, and below the hit code
    // 10 + 8 - 1 = 17, HTBOTTOMRIGHT.
    WPARAM cmd = wParam & 0xFFF0;
    // Screen coordinates can be negative, so both words are sign-extended.
    POINT pt{static_cast<int16_t>(LOWORD(lParam)), static_cast<int16_t>(HIWORD(lParam))};
    bool byMouse = (wParam & 0x000F) != 0;
    // From the keyboard (the system menu), mouse moves count from where the pointer is now.
    if (!byMouse && (cmd == SC_MOVE || cmd == SC_SIZE)) GetCursorPos(&pt);
    switch (cmd) {
    case SC_MOVE: trackMoveSize(w, HTCAPTION, pt); break;
    case SC_SIZE: {
        // A keyboard command names no border, so HTNOWHERE is passed on.
        LRESULT hit = byMouse ? HTLEFT + static_cast<LRESULT>(wParam & 0x000F) - 1 : HTNOWHERE;
        if (w->style & WS_THICKFRAME) trackMoveSize(w, hit, pt);
        break;
    }
    case SC_MINIMIZE: ShowWindow(h, SW_MINIMIZE); break;
    case SC_MAXIMIZE: ShowWindow(h, SW_SHOWMAXIMIZED); break;
    case SC_RESTORE: ShowWindow(h, SW_RESTORE); break;
    case SC_CLOSE: SendMessage(h, WM_CLOSE, 0, 0); break;
    case SC_NEXTWINDOW:
    case SC_PREVWINDOW:
        if (!isChildStyle(w)) switchTopLevel(w, cmd == SC_NEXTWINDOW);
        break;
    case SC_VSCROLL: trackScrollBar(w, SB_VERT, pt); break;
    case SC_HSCROLL: trackScrollBar(w, SB_HORZ, pt); break;
    case SC_KEYMENU:
    case SC_MOUSEMENU:
        // The hook is optional; while none is set, the menu commands do nothing. It gets the whole
        // wParam, including the low bits.
        if (auto& hook = userHooks().trackMenu) hook(h, wParam, lParam);
        break;
    case SC_ARRANGE: ArrangeIconicWindows(HWND()); break;
    default: break;
    }
    return 0;
}

LRESULT onSysKeyDown(Window* w, WPARAM vk, LPARAM lParam) {
    // Bit 29 is set while Alt is down. System key messages also arrive without Alt when no window
    // has the focus, so it has to be tested.
    bool alt = (lParam & (1 << 29)) != 0;
    if (vk == static_cast<WPARAM>(VK_F4) && alt) SendMessage(commandWindow(w), WM_SYSCOMMAND, SC_CLOSE, 0);
    return 0;
}

LRESULT onSysKeyUp(Window* w, WPARAM vk) {
    auto& s = state();
    // F10 opens the menu whenever it is released, Alt only if altAlone is still set. The flag is
    // cleared before the command is sent, so the next release starts afresh.
    bool menuKey = vk == static_cast<WPARAM>(VK_F10) || (vk == static_cast<WPARAM>(VK_MENU) && s.altAlone);
    s.altAlone = false;
    if (menuKey) SendMessage(commandWindow(w), WM_SYSCOMMAND, SC_KEYMENU, 0);
    return 0;
}

LRESULT onSysChar(Window* w, WPARAM ch, LPARAM lParam) {
    bool alt = (lParam & (1 << 29)) != 0;
    if (!alt || ch == '\t' || ch == 27) return 0;
    // Without this, the release of Alt after an access key would send a second SC_KEYMENU from
    // onSysKeyUp.
    state().altAlone = false;
    SendMessage(commandWindow(w), WM_SYSCOMMAND, SC_KEYMENU, static_cast<LPARAM>(ch));
    return 0;
}

LRESULT onNcActivate(Window* w, WPARAM active) {
    w->ncActive = active != 0;
    // A minimized window shows its title in the separate icon title window, so that is repainted
    // instead of the caption.
    if (w->style & WS_MINIMIZE) {
        if (Window* t = findWindow(w->iconTitle)) invalidateWhole(t);
    } else {
        paintCaption(w);
    }
    return TRUE;
}

}  // namespace

}  // namespace user

using namespace user;

LRESULT DefWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    Window* w = findWindow(hwnd);
    // The handlers below use w without testing it and rely on this check.
    if (!w) return 0;
    switch (message) {
    case WM_NCCREATE: return onNcCreate(w, reinterpret_cast<const CREATESTRUCT*>(lParam));
    case WM_NCCALCSIZE: {
        RECT* r = reinterpret_cast<RECT*>(lParam);
        // The rectangle is replaced in place: the window rectangle comes in and the client
        // rectangle goes out.
        if (r) *r = defaultClientRect(w, *r);
        return 0;
    }
    case WM_NCHITTEST: return ncHitTest(w, MAKEPOINT(lParam));
    case WM_NCPAINT: paintNonClient(w); return 0;
    case WM_NCACTIVATE: return onNcActivate(w, wParam);
    case WM_ACTIVATE:
        // A minimized window has no client area to type into, so it does not get the focus.
        if (LOWORD(wParam) != WA_INACTIVE && !(w->style & WS_MINIMIZE)) SetFocus(hwnd);
        return 0;
    case WM_SETTEXT: return onSetText(w, reinterpret_cast<LPCSTR>(lParam));
    case WM_GETTEXT: return onGetText(w, wParam, reinterpret_cast<LPSTR>(lParam));
    case WM_GETTEXTLENGTH: return static_cast<LRESULT>(w->text.size());
    case WM_PAINT: return onPaint(hwnd, false);
    case WM_PAINTICON: return onPaint(hwnd, true);
    case WM_ERASEBKGND: return onEraseBackground(w, HDC(static_cast<WORD>(wParam)));
    case WM_ICONERASEBKGND: return onIconEraseBackground(w, HDC(static_cast<WORD>(wParam)));
    case WM_CTLCOLOR: return onCtlColor(HDC(static_cast<WORD>(wParam)), HIWORD(lParam));
    case WM_CLOSE: DestroyWindow(hwnd); return 0;
    case WM_QUERYENDSESSION:
    case WM_QUERYOPEN: return TRUE;
    case WM_SETCURSOR: return onSetCursor(w, wParam, lParam);
    case WM_MOUSEACTIVATE: return onMouseActivate(w, wParam, lParam);
    case WM_WINDOWPOSCHANGED:
        if (lParam) windowPosChanged(w, *reinterpret_cast<const WINDOWPOS*>(lParam));
        return 0;
    case WM_NCLBUTTONDOWN: return onNcLButtonDown(w, static_cast<LRESULT>(wParam), lParam);
    case WM_NCLBUTTONDBLCLK: return onNcLButtonDblClk(w, static_cast<LRESULT>(wParam), lParam);
    case WM_SYSCOMMAND: return onSysCommand(w, wParam, lParam);
    case WM_SYSKEYDOWN: return onSysKeyDown(w, wParam, lParam);
    case WM_SYSKEYUP: return onSysKeyUp(w, wParam);
    case WM_SYSCHAR: return onSysChar(w, wParam, lParam);
    case WM_SETREDRAW:
        // As in Windows: drawing stops by taking the visible bit away without any repainting;
        // the window invalidates itself when it switches drawing on again.
        if (wParam) w->style |= WS_VISIBLE;
        else w->style &= ~WS_VISIBLE;
        // The style bit is changed directly here and not through ShowWindow, so the change has to
        // be reported separately.
        noteGeometryChange();
        return 0;
    case WM_CANCELMODE:
        // Only this window's own capture is released; another window's stays.
        if (state().capture == hwnd) ReleaseCapture();
        return 0;
    case WM_VKEYTOITEM:
    // -1 tells the list box to carry out its own default action for the key; 0 would be taken as
    // an item index.
    case WM_CHARTOITEM: return -1;
    case WM_QUERYDRAGICON: return w->cls ? static_cast<LRESULT>(w->cls->icon.value) : 0;
    default: return 0;
    }
}
