// Stand-ins for the panel window's side of its contract with the file list (its state handle and
// lock, and the short-info line), so that the list's tests run inside hosts of their own. They
// are weak: the panel window's definitions take their place wherever those are linked.
#include "panels/panel_window.h"

__attribute__((weak)) HLOCAL panelStateHandle(HWND panel) {
    return HLOCAL(GetWindowWord(panel, PANEL_WORD_STATE));
}

__attribute__((weak)) HWND panelList(HWND panel) {
    return HWND(GetWindowWord(panel, PANEL_WORD_LIST));
}

__attribute__((weak)) LockedPanelState::LockedPanelState(HLOCAL handle) : handle_(handle) {
    if (handle_) state_ = static_cast<PanelState*>(LocalLock(handle_));
}

__attribute__((weak)) LockedPanelState::~LockedPanelState() {
    if (state_) LocalUnlock(handle_);
}

// The hosts of the list's tests have no short-info line.
__attribute__((weak)) void DrawShortInfo(HWND) {}
