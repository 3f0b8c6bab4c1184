// The panel window (class "ZANCHILD", ZEBFLWNDPROC): an MDI child that shows one directory
// through its file list control and owns the PanelState behind it.
#pragma once

#include "core/listing_records.h"
#include "core/panel_messages.h"
#include "core/shared_ops.h"
#include "platform/win16.h"

// Window words of a panel (the class has 12 extra bytes).
// PANEL_WORD_STATE (core/shared_ops.h): HLOCAL of its PanelState, 0 when it has none
constexpr int PANEL_WORD_LIST = 2;  // its file list control
constexpr int PANEL_EXTRA_BYTES = 12;

// The control id of a panel's file list.
constexpr int PANEL_LIST_ID = 1;

// Registers class "ZANCHILD"; false when it cannot be registered.
bool RegisterPanelClass(HINSTANCE instance);
LRESULT ZEBFLWNDPROC(HWND panel, UINT message, WPARAM wParam, LPARAM lParam);

// The state handle and the list of a panel window (0 when it has none).
HLOCAL panelStateHandle(HWND panel);
HWND panelList(HWND panel);

// Locks a panel's PanelState for the duration of a handler; null when the panel has no state.
class LockedPanelState {
public:
    explicit LockedPanelState(HLOCAL handle);
    explicit LockedPanelState(HWND panel) : LockedPanelState(panelStateHandle(panel)) {}
    ~LockedPanelState();
    LockedPanelState(const LockedPanelState&) = delete;
    LockedPanelState& operator=(const LockedPanelState&) = delete;
    PanelState* get() const { return state_; }
    PanelState* operator->() const { return state_; }
    explicit operator bool() const { return state_ != nullptr; }

private:
    HLOCAL handle_;
    PanelState* state_ = nullptr;
};

// The operations the command dispatcher offers on the active panel: to the root of its drive, and
// up one level. Both put the cursor on the directory just left.
void goToRoot(HWND panel);
void goUpOneLevel(HWND panel);

// Draws the panel's short-info line (the selection's size and count) when DISP_SHORTINFO is on.
// The file list calls it after every change of the selection.
void DrawShortInfo(HWND panel);
