// The keyboard interface of dialogs: IsDialogMessage with Tab, the arrows in groups, Enter, Esc
// and access letters; the tab and group order of controls.
#include <vector>

#include "platform/user/dialog_internal.h"
#include "platform/win16/charset.h"

namespace dialogs {

namespace {

std::vector<HWND> controlsOf(HWND dialog) {
    std::vector<HWND> list;
    for (HWND c = GetWindow(dialog, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) list.push_back(c);
    return list;
}

DWORD styleOf(HWND w) { return static_cast<DWORD>(GetWindowLong(w, GWL_STYLE)); }

int indexOf(const std::vector<HWND>& list, HWND w) {
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i] == w) return static_cast<int>(i);
    return -1;
}

bool shiftDown() { return (GetKeyState(VK_SHIFT) & 0x8000) != 0; }

bool isPushButton(LRESULT code) { return (code & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)) != 0; }

bool isButtonLike(LRESULT code) { return (code & (DLGC_BUTTON | DLGC_RADIOBUTTON)) || isPushButton(code); }

// Presses a push button from the keyboard (Enter, Esc): WM_COMMAND with its id, unless the button
// exists and is disabled.
void pressCommand(HWND dialog, int id) {
    HWND control = GetDlgItem(dialog, id);
    if (control && !IsWindowEnabled(control)) {
        MessageBeep(0);
        return;
    }
    SendMessage(dialog, WM_COMMAND, static_cast<WPARAM>(id), MAKELONG(control.value, BN_CLICKED));
}

// The checked radio button of the control's group, or the control itself.
HWND checkedRadioOfGroup(HWND dialog, HWND control) {
    if (!(dialogCode(control) & DLGC_RADIOBUTTON) || SendMessage(control, BM_GETCHECK, 0, 0)) return control;
    for (HWND c = GetNextDlgGroupItem(dialog, control, FALSE); c && c != control;
         c = GetNextDlgGroupItem(dialog, c, FALSE)) {
        if ((dialogCode(c) & DLGC_RADIOBUTTON) && SendMessage(c, BM_GETCHECK, 0, 0)) return c;
    }
    return control;
}

void onTab(HWND dialog, HWND focus) {
    HWND next = GetNextDlgTabItem(dialog, focus, shiftDown());
    if (!next) return;
    // Into a group of radio buttons the focus goes to the checked one.
    setDialogFocus(dialog, checkedRadioOfGroup(dialog, next));
}

void onArrow(HWND dialog, HWND focus, int vk) {
    if (!focus) return;
    HWND next = GetNextDlgGroupItem(dialog, focus, vk == VK_LEFT || vk == VK_UP);
    if (!next || next == focus) return;
    setDialogFocus(dialog, next);
    if (IsWindow(next) && GetFocus() == next && (dialogCode(next) & DLGC_RADIOBUTTON))
        SendMessage(next, kButtonClick, 0, 0);
}

void onReturn(HWND dialog, HWND focus) {
    if (focus && isPushButton(dialogCode(focus))) {
        pressCommand(dialog, GetDlgCtrlID(focus));
        return;
    }
    LRESULT def = SendMessage(dialog, DM_GETDEFID, 0, 0);
    pressCommand(dialog, HIWORD(def) == DC_HASDEFID ? LOWORD(def) : IDOK);
}

// The control after a label that its access letter moves to: the next one that takes the
// keyboard and is no label itself.
HWND controlAfterLabel(const std::vector<HWND>& controls, int label) {
    int n = static_cast<int>(controls.size());
    for (int step = 1; step < n; ++step) {
        HWND c = controls[static_cast<size_t>((label + step) % n)];
        if (takesKeyboard(c) && !(dialogCode(c) & DLGC_STATIC)) return c;
    }
    return HWND();
}

// The access letter `ch`: the controls after the focused one are searched first, so that the
// same letter typed again moves on. Returns whether a control had it.
bool onAccessLetter(HWND dialog, HWND focus, char ch) {
    char wanted = accessLetter(std::string("&") + ch);
    if (!wanted) return false;
    std::vector<HWND> controls = controlsOf(dialog);
    int n = static_cast<int>(controls.size());
    int start = indexOf(controls, focus);
    for (int step = 1; step <= n; ++step) {
        int i = (start + step + n) % n;
        HWND c = controls[static_cast<size_t>(i)];
        if (!takesKeyboard(c)) continue;
        LRESULT code = dialogCode(c);
        bool label = (code & DLGC_STATIC) != 0;
        if (!label && !isButtonLike(code)) continue;
        if (label && (styleOf(c) & SS_NOPREFIX)) continue;
        if (accessLetter(windowText(c)) != wanted) continue;
        if (label) {
            if (HWND next = controlAfterLabel(controls, i)) setDialogFocus(dialog, next);
        } else {
            setDialogFocus(dialog, c);
            if (IsWindow(c)) SendMessage(c, kButtonClick, 0, 0);
        }
        return true;
    }
    return false;
}

// Keys the dialog manager takes; false for the ones that go to the control.
bool onKeyDown(HWND dialog, HWND focus, MSG& msg) {
    LRESULT code = focus ? dialogCode(focus, &msg) : 0;
    if (code & DLGC_WANTALLKEYS) return false;
    int vk = static_cast<int>(msg.wParam);
    switch (vk) {
    case VK_TAB:
        if (code & DLGC_WANTTAB) return false;
        onTab(dialog, focus);
        return true;
    case VK_LEFT:
    case VK_RIGHT:
    case VK_UP:
    case VK_DOWN:
        if (code & DLGC_WANTARROWS) return false;
        onArrow(dialog, focus, vk);
        return true;
    case VK_RETURN: onReturn(dialog, focus); return true;
    case VK_ESCAPE: pressCommand(dialog, IDCANCEL); return true;
    default: return false;
    }
}

void dispatch(MSG& msg) {
    TranslateMessage(&msg);
    DispatchMessage(&msg);
}

}  // namespace

char accessLetter(const std::string& text) {
    for (size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != '&') continue;
        if (text[i + 1] == '&') {
            ++i;
            continue;
        }
        char c[2] = {text[i + 1], 0};
        AnsiUpper(c);
        return c[0];
    }
    return 0;
}

std::string windowText(HWND window) {
    int n = GetWindowTextLength(window);
    std::string text(static_cast<size_t>(n) + 1, '\0');
    text.resize(static_cast<size_t>(GetWindowText(window, text.data(), n + 1)));
    return text;
}

}  // namespace dialogs

using namespace dialogs;

BOOL IsDialogMessage(HWND dialog, MSG* msg) {
    if (!msg || !IsWindow(dialog) || (msg->hwnd != dialog && !IsChild(dialog, msg->hwnd))) return FALSE;
    HWND focus = dialogChildOf(dialog, GetFocus());
    HWND focusBefore = GetFocus();
    bool handled = false;
    switch (msg->message) {
    case WM_KEYDOWN: handled = onKeyDown(dialog, focus, *msg); break;
    case WM_SYSKEYDOWN:
        // Without a focus keys come as system keys; without Alt they are still dialog keys.
        if (!focus && !(msg->lParam & (1 << 29))) handled = onKeyDown(dialog, focus, *msg);
        break;
    case WM_CHAR:
        // Without Alt a letter is an access letter only where the control does not want it; the
        // space bar belongs to the focused button.
        if (msg->wParam != ' ' && !(dialogCode(focus ? focus : msg->hwnd, msg) & (DLGC_WANTCHARS | DLGC_WANTALLKEYS))) {
            char ch = static_cast<char>(msg->wParam);
            handled = onAccessLetter(dialog, focus, ch);
            if (!handled && static_cast<unsigned char>(ch) > ' ') {
                MessageBeep(0);
                handled = true;
            }
        }
        break;
    case WM_SYSCHAR: handled = onAccessLetter(dialog, focus, static_cast<char>(msg->wParam)); break;
    default: break;
    }
    if (!handled) dispatch(*msg);
    // A click or a procedure moved the focus: the default push button follows it.
    if (IsWindow(dialog) && GetFocus() != focusBefore && IsChild(dialog, GetFocus()))
        updateDefaultButton(dialog, GetFocus());
    return TRUE;
}

HWND GetNextDlgTabItem(HWND dialog, HWND control, BOOL previous) {
    std::vector<HWND> controls = controlsOf(dialog);
    int n = static_cast<int>(controls.size());
    if (n == 0) return HWND();
    HWND from = dialogChildOf(dialog, control);
    int start = indexOf(controls, from);
    if (start < 0) start = previous ? 0 : n - 1;  // so that the first step reaches the first (last) one
    for (int step = 1; step <= n; ++step) {
        int i = previous ? (start - step + 2 * n) % n : (start + step) % n;
        HWND c = controls[static_cast<size_t>(i)];
        if ((styleOf(c) & WS_TABSTOP) && takesKeyboard(c)) return c;
    }
    return from;
}

HWND GetNextDlgGroupItem(HWND dialog, HWND control, BOOL previous) {
    std::vector<HWND> controls = controlsOf(dialog);
    HWND from = dialogChildOf(dialog, control);
    int at = indexOf(controls, from);
    if (at < 0) return HWND();
    int first = at;
    while (first > 0 && !(styleOf(controls[static_cast<size_t>(first)]) & WS_GROUP)) --first;
    int end = at + 1;
    while (end < static_cast<int>(controls.size()) && !(styleOf(controls[static_cast<size_t>(end)]) & WS_GROUP)) ++end;
    int size = end - first;
    for (int step = 1; step < size; ++step) {
        int offset = previous ? (at - first - step + 2 * size) % size : (at - first + step) % size;
        HWND c = controls[static_cast<size_t>(first + offset)];
        if (takesKeyboard(c)) return c;
    }
    return from;
}
