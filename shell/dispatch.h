// The command dispatcher: every WM_COMMAND of the frame (menu, accelerators, bars, the commands
// the program sends itself) goes to the operation of its command.
#pragma once

#include "platform/win16.h"

// Carries out `command` (lParam matters only for the restoring of a panel, 1306) and ends by
// emptying the menu-information line. Commands without an action of their own go to
// DefFrameProc, which activates the panels of the window list.
void DispatchCommand(HWND frame, WORD command, LPARAM lParam);

// Opens a new panel as an MDI child that reads its settings from panel section `section` (-1
// counts as 0). Returns the panel, 0 when it could not be made.
HWND OpenPanel(int section);
