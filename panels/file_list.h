// The file list control (class "ZANLIST", ZEBLISTWNDPROC): the rows of a panel's listing, its
// keyboard and mouse surface, and the drag of a selection onto another panel.
//
// The control keeps no data of its own: everything lives in its parent panel's PanelState (found
// through the panel's window words) and in the application-wide drag state below.
#pragma once

#include "platform/win16.h"

// Registers class "ZANLIST"; false when it cannot be registered.
bool RegisterFileListClass(HINSTANCE instance);
LRESULT ZEBLISTWNDPROC(HWND list, UINT message, WPARAM wParam, LPARAM lParam);

// Shows (true) or hides (false) the focus rectangle on the cursor row; draws only when the
// panel's FOCUS_SHOWN flag is not yet in that state. The panel calls it on activation.
void showListFocus(HWND list, bool shown);

// The drag state of the application: only one list can hold the mouse at a time.
struct ListDragState {
    bool dragSelecting = false;   // a mouse selection drag runs; `list` holds the capture
    bool shiftSelecting = false;  // a run of Shift+Up/Down runs
    WORD dragValue = 0;           // the `selected` value the drag or the run gives to entries
    HWND list;                    // the list that runs the mouse drag
};
extern ListDragState listDrag;
