// The BUTTON control: push buttons, default push buttons, check boxes (2- and 3-state, plain and
// automatic), radio buttons (plain and automatic) and group boxes. Mouse and space bar press it,
// a release over it clicks it (BN_CLICKED to the parent); BM_ messages read and set its state.
#include "platform/user/dialog_internal.h"
#include "platform/user/hooks.h"
#include "platform/user/internal.h"

namespace dialogs {

namespace {

// Runs a button as a small state machine over one word in the window's extra bytes, which holds
// the check value, the focus, the pushed look and whether the mouse or the space bar began the
// press. buttonProc hands each message to a handler, and the handlers alter the word through
// changeState, which repaints when needed. A press sets its bits, a release clears them and calls
// click, and losing the focus clears them without a click. Messages sent on the way can destroy
// the window, so code that goes on afterwards tests it first.
constexpr int kButtonExtra = 2;  // the state word

WORD stateOf(HWND b) { return GetWindowWord(b, 0); }
void setState(HWND b, WORD s) { SetWindowWord(b, 0, s); }
DWORD kindOf(HWND b) { return buttonKind(static_cast<DWORD>(GetWindowLong(b, GWL_STYLE))); }

bool isCheckable(DWORD kind) {
    switch (kind) {
    case BS_CHECKBOX:
    case BS_AUTOCHECKBOX:
    case BS_RADIOBUTTON:
    case BS_AUTORADIOBUTTON:
    case BS_3STATE:
    case BS_AUTO3STATE: return true;
    default: return false;
    }
}

bool isThreeState(DWORD kind) { return kind == BS_3STATE || kind == BS_AUTO3STATE; }

// Nothing is erased, since painting covers the whole button; UpdateWindow makes the new look
// appear before the call returns.
void redraw(HWND b) {
    InvalidateRect(b, nullptr, FALSE);
    UpdateWindow(b);
}

// Changes the state bits in `mask` to `bits`; repaints when the look changed.
void changeState(HWND b, WORD mask, WORD bits) {
    WORD old = stateOf(b);
    // Bits outside the mask keep their value, so a caller can change the check without disturbing
    // a press or the focus.
    WORD now = static_cast<WORD>((old & ~mask) | (bits & mask));
    if (now == old) return;
    setState(b, now);
    // The exclusive or leaves the bits that changed. The mouse-down and space-down marks are not
    // in this set, as they alone do not alter the look.
    if ((old ^ now) & (kButtonCheckMask | kButtonPushed | kButtonFocus)) redraw(b);
}

// An automatic radio button that is clicked unchecks the other radio buttons of its group (the
// siblings from the last WS_GROUP before it up to the next one).
void uncheckGroupSiblings(HWND b) {
    HWND parent = GetParent(b);
    HWND first = b;
    // With siblings A (WS_GROUP), B, C, D (WS_GROUP), a click on C walks back to A, unchecks A and
    // B if they are radio buttons, and stops at D. Without any WS_GROUP before it, the walk starts
    // at the first sibling.
    while (!(GetWindowLong(first, GWL_STYLE) & WS_GROUP)) {
        HWND prev = GetWindow(first, GW_HWNDPREV);
        if (!prev) break;
        first = prev;
    }
    for (HWND c = first; c; c = GetWindow(c, GW_HWNDNEXT)) {
        if (c != first && (GetWindowLong(c, GWL_STYLE) & WS_GROUP)) break;
        if (c != b && (dialogCode(c) & DLGC_RADIOBUTTON)) SendMessage(c, BM_SETCHECK, BST_UNCHECKED, 0);
        // BM_SETCHECK runs the sibling's window procedure, which may close the whole dialog; the
        // walk must not go on then.
        if (!IsWindow(parent)) return;
    }
}

// A click: automatic buttons change their check state, then the parent hears BN_CLICKED.
void click(HWND b) {
    DWORD kind = kindOf(b);
    WORD check = stateOf(b) & kButtonCheckMask;
    // The change goes through BM_SETCHECK rather than changeState, so a subclassed button sees it
    // too. Kinds that are not automatic only notify, and the parent sets their check.
    switch (kind) {
    case BS_AUTOCHECKBOX: SendMessage(b, BM_SETCHECK, check ? BST_UNCHECKED : BST_CHECKED, 0); break;
    // Goes round 0, 1, 2 and back to 0.
    case BS_AUTO3STATE: SendMessage(b, BM_SETCHECK, (check + 1) % 3, 0); break;
    case BS_AUTORADIOBUTTON:
        SendMessage(b, BM_SETCHECK, BST_CHECKED, 0);
        if (IsWindow(b)) uncheckGroupSiblings(b);
        break;
    default: break;
    }
    if (!IsWindow(b)) return;
    HWND parent = GetParent(b);
    if (parent) SendMessage(parent, WM_COMMAND, static_cast<WPARAM>(GetDlgCtrlID(b)), MAKELONG(b.value, BN_CLICKED));
}

// Check boxes fall to the default and report a plain button. uncheckGroupSiblings relies on the
// DLGC_RADIOBUTTON bit to tell radio buttons from other controls in the group.
LRESULT onGetDlgCode(HWND b) {
    switch (kindOf(b)) {
    case BS_PUSHBUTTON: return DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON;
    case BS_DEFPUSHBUTTON: return DLGC_BUTTON | DLGC_DEFPUSHBUTTON;
    case BS_RADIOBUTTON:
    case BS_AUTORADIOBUTTON: return DLGC_BUTTON | DLGC_RADIOBUTTON;
    case BS_GROUPBOX: return DLGC_STATIC;
    default: return DLGC_BUTTON;
    }
}

LRESULT onPaint(HWND b) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(b, &ps);
    paintButton(b, dc, stateOf(b));
    EndPaint(b, &ps);
    return 0;
}

LRESULT onMouseDown(HWND b) {
    if (kindOf(b) == BS_GROUPBOX) return 0;
    SetCapture(b);
    // Taking the focus runs handlers of other windows, which may destroy this one, hence the test
    // before the state is touched.
    if (GetFocus() != b) SetFocus(b);
    if (!IsWindow(b)) return 0;
    changeState(b, kButtonMouseDown | kButtonPushed, kButtonMouseDown | kButtonPushed);
    return 0;
}

// While the mouse press lasts, the pushed look follows the pointer: dragging off the button lifts
// it, and coming back pushes it again. onMouseUp clicks only if it is pushed at that moment.
LRESULT onMouseMove(HWND b, LPARAM lParam) {
    if (!(stateOf(b) & kButtonMouseDown)) return 0;
    RECT r;
    GetClientRect(b, &r);
    changeState(b, kButtonPushed, PtInRect(&r, MAKEPOINT(lParam)) ? kButtonPushed : 0);
    return 0;
}

LRESULT onMouseUp(HWND b) {
    // This copy is needed because changeState clears the pushed bit before it decides on the
    // click. The click comes last, since the parent may destroy the button in answer.
    WORD s = stateOf(b);
    if (!(s & kButtonMouseDown)) return 0;
    if (GetCapture() == b) ReleaseCapture();
    changeState(b, kButtonMouseDown | kButtonPushed, 0);
    if (s & kButtonPushed) click(b);
    return 0;
}

LRESULT onKeyDown(HWND b, WPARAM vk, LPARAM lParam) {
    // Bit 30 of lParam is set when the key was already down, so holding the space bar starts only
    // one press.
    bool repeat = (lParam & (1 << 30)) != 0;
    if (vk != static_cast<WPARAM>(VK_SPACE) || repeat || kindOf(b) == BS_GROUPBOX) return 0;
    // A mouse press under way keeps the space bar from starting a second one.
    if (!(stateOf(b) & kButtonMouseDown))
        changeState(b, kButtonSpaceDown | kButtonPushed, kButtonSpaceDown | kButtonPushed);
    return 0;
}

LRESULT onKeyUp(HWND b, WPARAM vk) {
    WORD s = stateOf(b);
    if (vk != static_cast<WPARAM>(VK_SPACE) || !(s & kButtonSpaceDown)) return 0;
    changeState(b, kButtonSpaceDown | kButtonPushed, 0);
    if (s & kButtonPushed) click(b);
    return 0;
}

// Losing the focus (or the capture) lets go of a press without clicking.
void cancelPress(HWND b) {
    // The capture is released only if this button still holds it; another window may have taken it
    // meanwhile.
    if ((stateOf(b) & kButtonMouseDown) && GetCapture() == b) ReleaseCapture();
    changeState(b, kButtonMouseDown | kButtonSpaceDown | kButtonPushed, 0);
}

LRESULT onSetCheck(HWND b, WPARAM check) {
    DWORD kind = kindOf(b);
    if (!isCheckable(kind)) return 0;
    // A three-state button keeps 0, 1 and 2 and takes anything larger as 1; the other kinds store
    // 1 for any value but 0. So 2 stays 2 on BS_3STATE and becomes 1 on BS_CHECKBOX.
    WORD value = static_cast<WORD>(isThreeState(kind) ? (check > 2 ? 1 : check) : (check ? 1 : 0));
    changeState(b, kButtonCheckMask, value);
    return 0;
}

LRESULT onGetCheck(HWND b) { return isCheckable(kindOf(b)) ? (stateOf(b) & kButtonCheckMask) : 0; }

LRESULT onSetStyle(HWND b, WPARAM style, LPARAM repaint) {
    DWORD old = static_cast<DWORD>(GetWindowLong(b, GWL_STYLE));
    // Only the low four style bits, which hold the kind, are replaced; flags such as WS_GROUP
    // stay.
    SetWindowLong(b, GWL_STYLE, static_cast<LONG_PTR>((old & ~0x0Fu) | buttonKind(static_cast<DWORD>(style))));
    if (repaint) redraw(b);
    return 0;
}

LRESULT onSetText(HWND b, LPARAM text) {
    // The default procedure stores the text first, so the repaint shows the new one.
    LRESULT r = DefWindowProc(b, WM_SETTEXT, 0, text);
    redraw(b);
    return r;
}

// A group box lies over the controls it frames: it is transparent, so they show through it.
LRESULT onCreate(HWND b) {
    if (kindOf(b) == BS_GROUPBOX) SetWindowLong(b, GWL_EXSTYLE, GetWindowLong(b, GWL_EXSTYLE) | WS_EX_TRANSPARENT);
    return 0;
}

LRESULT buttonProc(HWND b, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE: return onCreate(b);
    case WM_GETDLGCODE: return onGetDlgCode(b);
    // HTTRANSPARENT passes the mouse on to the windows beneath, so the controls inside a group box
    // can be clicked.
    case WM_NCHITTEST: return kindOf(b) == BS_GROUPBOX ? HTTRANSPARENT : DefWindowProc(b, message, wParam, lParam);
    case WM_ERASEBKGND: return 1;  // WM_PAINT paints every pixel
    case WM_PAINT: return onPaint(b);
    case WM_SETTEXT: return onSetText(b, lParam);
    case WM_ENABLE: redraw(b); return 0;
    case WM_SETFOCUS: changeState(b, kButtonFocus, kButtonFocus); return 0;
    case WM_KILLFOCUS:
        cancelPress(b);
        changeState(b, kButtonFocus, 0);
        return 0;
    case WM_CANCELMODE: cancelPress(b); return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: return onMouseDown(b);
    case WM_MOUSEMOVE: return onMouseMove(b, lParam);
    case WM_LBUTTONUP: return onMouseUp(b);
    case WM_KEYDOWN: return onKeyDown(b, wParam, lParam);
    case WM_KEYUP: return onKeyUp(b, wParam);
    case BM_GETCHECK: return onGetCheck(b);
    case BM_SETCHECK: return onSetCheck(b, wParam);
    // The marks for what began a press are internal and are left out of the answer.
    case BM_GETSTATE: return stateOf(b) & (kButtonCheckMask | kButtonPushed | kButtonFocus);
    // Changes the look alone: without a mouse-down or space-down mark, a later release does not
    // click.
    case BM_SETSTATE: changeState(b, kButtonPushed, wParam ? kButtonPushed : 0); return 0;
    case BM_SETSTYLE: return onSetStyle(b, wParam, lParam);
    case kButtonClick: click(b); return 0;
    default: return DefWindowProc(b, message, wParam, lParam);
    }
}

const char* kindName(DWORD kind) {
    switch (kind) {
    case BS_PUSHBUTTON: return "pushbutton";
    case BS_DEFPUSHBUTTON: return "defpushbutton";
    case BS_CHECKBOX: return "checkbox";
    case BS_AUTOCHECKBOX: return "autocheckbox";
    case BS_RADIOBUTTON: return "radiobutton";
    case BS_3STATE: return "3state";
    case BS_AUTO3STATE: return "auto3state";
    case BS_GROUPBOX: return "groupbox";
    case BS_AUTORADIOBUTTON: return "autoradiobutton";
    default: return "other";
    }
}

// "style=autocheckbox check=1" in the window dump.
std::string dumpButton(HWND b) {
    return std::string("style=") + kindName(kindOf(b)) + " check=" + std::to_string(stateOf(b) & kButtonCheckMask);
}

}  // namespace

void registerButtonClass() {
    WNDCLASS wc;
    wc.lpfnWndProc = buttonProc;
    // Reserves the extra bytes that stateOf and setState use at offset 0; without them the state
    // would have no place.
    wc.cbWndExtra = kButtonExtra;
    wc.hCursor = LoadCursor(HINSTANCE(), IDC_ARROW);
    wc.lpszClassName = kButtonClass;
    user::registerClassInternal(wc);
    registerDumpHook(kButtonClass, dumpButton);
}

}  // namespace dialogs
