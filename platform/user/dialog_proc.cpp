// DefDlgProc: the dialog procedure first, then the default behaviour of dialogs (the focus kept
// and given back across activation, the default push button, the background, Close as Cancel).
#include "platform/user/dialog_internal.h"
#include "platform/win16/editlist.h"

namespace dialogs {

namespace {

// Messages whose result is the dialog procedure's return value itself.
bool returnsValue(UINT message) {
    switch (message) {
    case WM_CTLCOLOR:
    case WM_INITDIALOG:
    case WM_VKEYTOITEM:
    case WM_CHARTOITEM:
    case WM_COMPAREITEM:
    case WM_QUERYDRAGICON: return true;
    default: return false;
    }
}

// Takes a WM_GETDLGCODE reply: either bit marks a push button, default or plain, and the 0 that
// dialogCode gives for a dead window counts as none.
bool isPushButton(LRESULT code) { return (code & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)) != 0; }

// Focus outside the dialog leaves the earlier focusSave in place, so a second save after the focus
// has gone does not wipe it.
void saveFocus(HWND dialog, DialogState& state) {
    HWND focus = GetFocus();
    if (focus && IsChild(dialog, focus)) state.focusSave = focus;
}

LRESULT onEraseBackground(HWND dialog, HDC dc) {
    // Sent to the dialog rather than handled here, so its own procedure can choose the brush; a
    // zero reply falls back to the DefWindowProc brush.
    HBRUSH brush =
        HBRUSH(static_cast<WORD>(SendMessage(dialog, WM_CTLCOLOR, dc.value, MAKELONG(dialog.value, CTLCOLOR_DLG))));
    if (!brush)
        brush = HBRUSH(
            static_cast<WORD>(DefWindowProc(dialog, WM_CTLCOLOR, dc.value, MAKELONG(dialog.value, CTLCOLOR_DLG))));
    RECT r;
    GetClientRect(dialog, &r);
    FillRect(dc, &r, brush);
    return 1;
}

LRESULT onActivate(HWND dialog, DialogState& state, WPARAM how) {
    if (LOWORD(how) == WA_INACTIVE) saveFocus(dialog, state);
    else if (!IsIconic(dialog)) restoreDialogFocus(dialog);
    return 0;
}

LRESULT onShowWindow(HWND dialog, DialogState& state, WPARAM show, LPARAM lParam) {
    // Must come before the default handling, while the focus is still on a control of the dialog.
    if (!show) saveFocus(dialog, state);
    return DefWindowProc(dialog, WM_SHOWWINDOW, show, lParam);
}

// Close (the system menu, Alt+F4) is the Cancel button, unless that button is disabled.
LRESULT onClose(HWND dialog) {
    HWND cancel = GetDlgItem(dialog, IDCANCEL);
    // A dialog with no Cancel button still gets IDCANCEL, with a zero control handle.
    if (cancel && !IsWindowEnabled(cancel)) {
        MessageBeep(0);
        return 0;
    }
    // Posted, not sent: the dialog handles the command only after WM_CLOSE has returned.
    PostMessage(dialog, WM_COMMAND, IDCANCEL, MAKELONG(cancel.value, BN_CLICKED));
    return 0;
}

LRESULT onGetDefId(const DialogState& state) { return state.defId ? MAKELONG(state.defId, DC_HASDEFID) : 0; }

LRESULT onSetDefId(HWND dialog, DialogState& state, WPARAM id) {
    state.defId = static_cast<WORD>(id);
    HWND focus = GetFocus();
    // Focus outside the dialog is passed as null, which gives the default look to the defId
    // button.
    updateDefaultButton(dialog, (focus && IsChild(dialog, focus)) ? focus : HWND());
    return TRUE;
}

// WM_NEXTDLGCTL: LOWORD(lParam) set = wParam is the control; otherwise wParam 0 = the next tab
// stop, else the previous one.
LRESULT onNextDlgCtl(HWND dialog, WPARAM wParam, LPARAM lParam) {
    HWND target;
    if (LOWORD(lParam)) target = HWND(static_cast<WORD>(wParam));
    else target = GetNextDlgTabItem(dialog, dialogChildOf(dialog, GetFocus()), wParam != 0);
    // Also stops a handle given in wParam from moving the focus out of the dialog.
    if (target && IsChild(dialog, target)) setDialogFocus(dialog, target);
    return 0;
}

LRESULT defaultDialogMessage(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    auto state = dialogState(dialog);
    if (!state) return DefWindowProc(dialog, message, wParam, lParam);
    switch (message) {
    case WM_ERASEBKGND: return onEraseBackground(dialog, HDC(static_cast<WORD>(wParam)));
    case WM_ACTIVATE: return onActivate(dialog, *state, wParam);
    case WM_SETFOCUS: restoreDialogFocus(dialog); return 0;
    case WM_SHOWWINDOW: return onShowWindow(dialog, *state, wParam, lParam);
    case WM_CLOSE: return onClose(dialog);
    case DM_GETDEFID: return onGetDefId(*state);
    case DM_SETDEFID: return onSetDefId(dialog, *state, wParam);
    case WM_NEXTDLGCTL: return onNextDlgCtl(dialog, wParam, lParam);
    case WM_NCDESTROY: releaseDialogState(dialog); return DefWindowProc(dialog, message, wParam, lParam);
    default: return DefWindowProc(dialog, message, wParam, lParam);
    }
}

}  // namespace

// Climbs from a nested window to the dialog's direct child: for the edit field inside a combo box
// it gives the combo box. A window without WS_CHILD ends the climb, since its GetParent would be
// an owner. The dialog itself, or a window outside it, gives null.
HWND dialogChildOf(HWND dialog, HWND window) {
    while (window && window != dialog) {
        HWND parent = (GetWindowLong(window, GWL_STYLE) & WS_CHILD) ? GetParent(window) : HWND();
        if (parent == dialog) return window;
        window = parent;
    }
    return HWND();
}

LRESULT dialogCode(HWND control, const MSG* msg) {
    if (!IsWindow(control)) return 0;
    return SendMessage(control, WM_GETDLGCODE, 0, reinterpret_cast<LPARAM>(msg));
}

// Looks at the control's own style bits only, so a control of a hidden dialog can still pass.
bool takesKeyboard(HWND control) {
    DWORD style = static_cast<DWORD>(GetWindowLong(control, GWL_STYLE));
    return IsWindow(control) && (style & WS_VISIBLE) && !(style & WS_DISABLED);
}

void setDialogFocus(HWND dialog, HWND control) {
    if (!IsWindow(control)) return;
    SetFocus(control);
    // SetFocus runs focus handlers, which may destroy the control.
    if (!IsWindow(control)) return;
    if (dialogCode(control) & DLGC_HASSETSEL) SendMessage(control, EM_SETSEL, 0, MAKELONG(0, 0x7FFF));
    // Asks for the focus again because those handlers may have moved it elsewhere.
    if (IsWindow(dialog)) updateDefaultButton(dialog, GetFocus());
}

void updateDefaultButton(HWND dialog, HWND focus) {
    auto state = dialogState(dialog);
    if (!state) return;
    HWND focusChild = dialogChildOf(dialog, focus);
    bool focusOnPush = focusChild && isPushButton(dialogCode(focusChild));
    for (HWND c = GetWindow(dialog, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) {
        LRESULT code = dialogCode(c);
        if (!isPushButton(code)) continue;
        // A focused push button takes the default look; otherwise the defId button has it. With
        // defId 1, focus on button 2 makes 2 the default and 1 plain; focus on an edit field turns
        // that back.
        bool shouldBeDefault = focusOnPush ? c == focusChild : GetDlgCtrlID(c) == state->defId && state->defId != 0;
        bool isDefault = (code & DLGC_DEFPUSHBUTTON) != 0;
        if (shouldBeDefault != isDefault)
            SendMessage(c, BM_SETSTYLE, shouldBeDefault ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON, TRUE);
        // The messages sent above can end the dialog, and the walk must not go on then.
        if (!IsWindow(dialog)) return;
    }
}

void restoreDialogFocus(HWND dialog) {
    auto state = dialogState(dialog);
    if (!state || state->initializing) return;
    HWND target = state->focusSave;
    if (!target || !IsChild(dialog, target) || !takesKeyboard(target)) {
        // The saved control is gone, hidden or disabled, so the first tab stop is used, with its
        // text selected by setDialogFocus. Without a tab stop the focus stays where it is.
        target = GetNextDlgTabItem(dialog, HWND(), FALSE);
        if (target) {
            setDialogFocus(dialog, target);
            return;
        }
    }
    if (target && GetFocus() != target) {
        // Plain SetFocus, unlike setDialogFocus, leaves the user's selection in a returning edit
        // field as it was.
        SetFocus(target);
        if (IsWindow(dialog)) updateDefaultButton(dialog, GetFocus());
    }
}

}  // namespace dialogs

using namespace dialogs;

LRESULT DefDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    if (auto state = dialogState(dialog); state && state->proc) {
        BOOL answer = state->proc(dialog, message, wParam, lParam);
        if (returnsValue(message)) {
            // Zero means "not handled" and goes on to the default, except for WM_INITDIALOG, where
            // FALSE is itself an answer.
            if (answer || message == WM_INITDIALOG) return answer;
        } else if (answer && message != WM_NCDESTROY) {
            return answer;
        }
        // The dialog procedure may have destroyed the dialog, leaving nothing for the default
        // handling to work on.
        if (!IsWindow(dialog)) return 0;
    }
    return defaultDialogMessage(dialog, message, wParam, lParam);
}
