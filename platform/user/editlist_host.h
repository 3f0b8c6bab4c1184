// What the EDIT and LISTBOX controls share: the control's state object, kept alive while a
// message that uses it runs (a notification to the parent may destroy the control),
// notifications to the parent, WM_CTLCOLOR, and font metrics.
// Platform-internal.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/win16/editlist.h"
#include "platform/win16/gdi.h"
#include "platform/win16/user.h"

namespace user::controls {

// The base of every control's state. `destroyed` turns true at WM_NCDESTROY; code that sent a
// message to another window checks it before it touches the state again.
struct ControlState {
    explicit ControlState(HWND window) : hwnd(window) {}
    virtual ~ControlState() = default;
    ControlState(const ControlState&) = delete;
    ControlState& operator=(const ControlState&) = delete;

    HWND hwnd;
    bool destroyed = false;
    int busy = 0;  // messages of this control now running
};

// The states of the controls, by window. The table owns them, so that a state ends with the run
// even when its window is never destroyed.
void attachState(HWND hwnd, std::unique_ptr<ControlState> state);
ControlState* findState(HWND hwnd);
// Takes the state off its window; it is deleted when no message of the control runs any more.
void detachState(HWND hwnd);
// Deletes a detached state whose last message returned.
void releaseState(ControlState* state);

// Runs `handler(state)` for a message of a control whose state is a T; without a state (before
// WM_NCCREATE, after WM_NCDESTROY) the message goes to DefWindowProc. At WM_NCDESTROY the state
// is taken off the window and deleted when the outermost running message returns.
template <class T, class Handler>
LRESULT dispatchControl(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, Handler&& handler) {
    auto* state = static_cast<T*>(findState(hwnd));
    if (!state) return DefWindowProc(hwnd, message, wParam, lParam);
    state->busy++;
    if (message == WM_NCDESTROY) detachState(hwnd);
    LRESULT result = handler(*state);
    if (--state->busy == 0 && state->destroyed) releaseState(state);
    return result;
}

// A 16-bit index carried in a message parameter (-1 stays -1).
inline int indexParam(uintptr_t value) { return static_cast<int16_t>(value & 0xFFFF); }

// WM_COMMAND to the parent: wParam the control id, lParam MAKELONG(control, code).
inline void notifyParent(HWND control, WORD code) {
    HWND parent = GetParent(control);
    if (!parent) return;
    SendMessage(parent, WM_COMMAND, GetWindowWord(control, GWW_ID), MAKELONG(control.value, code));
}

// Asks the parent for the colours of `kind` (CTLCOLOR_EDIT, CTLCOLOR_LISTBOX): it sets the DC's
// text and background colours and returns the background brush. A parent that gives no brush
// gets the default (the window colours).
inline HBRUSH controlColors(HWND control, HDC dc, WORD kind) {
    LPARAM l = MAKELONG(control.value, kind);
    HWND parent = GetParent(control);
    LRESULT brush = parent ? SendMessage(parent, WM_CTLCOLOR, dc.value, l) : 0;
    if (!brush) brush = DefWindowProc(control, WM_CTLCOLOR, dc.value, l);
    return HBRUSH(static_cast<WORD>(brush));
}

// The metrics of a font (0 = the system font).
inline TEXTMETRIC fontMetrics(HFONT font) {
    TEXTMETRIC tm;
    HDC ic = CreateIC("DISPLAY", nullptr, nullptr, nullptr);
    if (font) SelectObject(ic, font);
    GetTextMetrics(ic, &tm);
    DeleteDC(ic);
    return tm;
}

}  // namespace user::controls
