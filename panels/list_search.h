// The search dialog (dialog 68, FFFLPROC): the cursor of the active panel follows the beginning
// of a name as it is typed.
#pragma once

#include "platform/win16.h"

// Opens the dialog over `owner`, beside the active panel; its result is not used.
void SearchCommand(HWND owner);

BOOL FFFLPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
