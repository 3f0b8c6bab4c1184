// What the files of the panel window share: the handlers its procedure dispatches to, in the
// files that hold them (messages, activation, short-info line).
#pragma once

#include "panels/panel_window.h"

namespace panel_window {

// panel_window_messages.cpp: the panel messages.
LRESULT onReread(HWND panel, bool adoptCurrentDirectory, bool markDriveBar);
LRESULT onPathRelation(HWND panel, LPCSTR directory);
LRESULT onFindEntry(HWND panel, WPARAM start, LPARAM text);
LRESULT onChangeDrive(HWND panel, int driveNumber);
void onMarkTarget(HWND panel, bool mark);
void onSaveSettings(HWND panel, int section);
void onSetDisplay(HWND panel, WORD displayWord);
LRESULT onFsChanged(HWND panel, const ChangeNotice* notice);

// panel_window_activation.cpp: WM_MDIACTIVATE and what follows the active panel.
void onMdiActivate(HWND panel, bool activated);
// Tells the drive bar to mark the button of `drive` (a lower-case letter).
void markDriveOnBar(char drive);

// panel_window_shortinfo.cpp: the short-info line into a DC of the panel, and what it shows: the
// selection ("1.234 Bytes in 2 Files", "1 selected directory") in red, or without one the cursor
// entry's host name when its DOS name is an alias, in the window text colour; else nothing.
void drawShortInfo(HWND panel, HDC dc);
constexpr int SHORT_INFO_SIZE = 256;  // a host name of 255 bytes and its end
struct ShortInfo {
    char text[SHORT_INFO_SIZE] = {};
    int length = 0;
    COLORREF color = 0;
};
ShortInfo shortInfoOf(const PanelState& state);

// panel_window.cpp: moves the list over the client area, above the short-info line when shown.
void layoutPanel(HWND panel);

}  // namespace panel_window
