// The part of the EDIT control that its single-line and multi-line fields share.
#include "platform/user/edit_common.h"

namespace user::edit {

// Follows focus, caret and mouse drag for an edit field and answers messages that need no layout
// of their own, calling the field's virtual methods where drawing or text changes are involved.
// Messages enter through handleCommon, which routes focus and button messages to the handlers
// here. The focus handlers notify the parent last, since it may destroy the control in response.
void EditCommon::onSetFocus() {
    focused = true;
    CreateCaret(hwnd, HBITMAP(), 0, fontHeight);
    placeCaret();
    ShowCaret(hwnd);
    // Without ES_NOHIDESEL a selection shows only while focused, so it has to be redrawn now.
    if (t.hasSelection() && !(style & ES_NOHIDESEL)) repaint();
    controls::notifyParent(hwnd, EN_SETFOCUS);
}

void EditCommon::onKillFocus() {
    // Cleared first, so the repaint below draws the field as unfocused.
    focused = false;
    if (tracking) {
        tracking = false;
        // Another window may hold the capture by now, and it keeps it.
        if (GetCapture() == hwnd) ReleaseCapture();
    }
    DestroyCaret();
    if (t.hasSelection() && !(style & ES_NOHIDESEL)) repaint();
    controls::notifyParent(hwnd, EN_KILLFOCUS);
}

void EditCommon::onButtonUp() {
    if (!tracking) return;
    tracking = false;
    if (GetCapture() == hwnd) ReleaseCapture();
}

// The zeroed result answers the cases that set none; on false the caller goes on to its own
// messages.
bool EditCommon::handleCommon(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    result = 0;
    switch (message) {
    case WM_ERASEBKGND: result = 1; return true;  // WM_PAINT fills with the WM_CTLCOLOR brush
    case WM_ENABLE: InvalidateRect(hwnd, nullptr, FALSE); return true;
    case WM_SETFOCUS: onSetFocus(); return true;
    case WM_KILLFOCUS: onKillFocus(); return true;
    case WM_LBUTTONUP:
    case WM_CANCELMODE: onButtonUp(); return true;
    case WM_GETTEXT: result = copyText(t.text, wParam, reinterpret_cast<LPSTR>(lParam)); return true;
    case WM_GETTEXTLENGTH: result = static_cast<LRESULT>(t.text.size()); return true;
    case WM_GETFONT: result = font.value; return true;
    case WM_CUT: cut(); return true;
    case WM_COPY: copy(); return true;
    case WM_PASTE: paste(); return true;
    case WM_CLEAR: clear(); return true;
    case WM_UNDO:
    case EM_UNDO:
        undo();
        result = t.canUndo ? TRUE : FALSE;
        return true;
    case EM_CANUNDO: result = t.canUndo ? TRUE : FALSE; return true;
    case EM_EMPTYUNDOBUFFER: t.canUndo = false; return true;
    case EM_GETMODIFY: result = modified ? TRUE : FALSE; return true;
    case EM_SETMODIFY: modified = wParam != 0; return true;
    case WM_NCDESTROY:
        if (GetCapture() == hwnd) ReleaseCapture();
        result = DefWindowProc(hwnd, message, wParam, lParam);
        return true;
    default: return false;
    }
}

}  // namespace user::edit
