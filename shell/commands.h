// The frame's commands: what the menu, the accelerators, the drive bar, the function bar and the
// program itself send to the frame as WM_COMMAND.
#pragma once

#include "platform/win16.h"

// Carries out command `command` (lParam matters only for restoring a panel: its section number)
// and leaves the menu-information line empty.
void ExecuteCommand(HWND frame, WORD command, LPARAM lParam);
