// The frame window (class "ZANMAIN", ZEBWNDPROC): the program's top-level window with its menu
// bar, the MDI client that holds the panels, the two bars and the menu-information line.
#pragma once

#include "platform/win16.h"

// The MDI client's control id. The panels' ids, and the commands of the window list, begin at
// CMD_FIRST_WINDOW.
constexpr int MDI_CLIENT_ID = 3244;
// The invisible list box that holds the drive list.
constexpr int DRIVE_LIST_ID = 4095;

// Timer 1 of the frame exists while the option Auto Show is on.
constexpr UINT AUTO_SHOW_TIMER = 1;
constexpr UINT AUTO_SHOW_PERIOD = 3500;

// Registers class "ZANMAIN"; false when it cannot be registered.
bool RegisterFrameClass(HINSTANCE instance);

LRESULT ZEBWNDPROC(HWND frame, UINT message, WPARAM wParam, LPARAM lParam);

// Saves the state at the end: closes help when it was used, writes the options, saves every
// panel to its section (topmost first) and destroys it, writes the number of panels and the
// confirmations, frees the brush and the cached bitmaps and stops the Auto Show timer.
void SaveOnExit(HWND frame);

// The Auto Show rule, on each tick of timer 1: a minimised frame is restored when no other
// top-level window is visible, titled and not minimised.
void autoShowTick(HWND frame);

// Starts timer 1; when no timer is available, says so (message 131) and switches Auto Show off.
void startAutoShowTimer(HWND frame);
