// The confirmation options dialog 70 "Confirmation Options" (command 74): which operations ask
// before they act.
#pragma once

#include "platform/win16.h"

// Runs dialog 70 over `frame`; OK sets the confirmations, which the next operation uses and the
// end of the program saves. 1 after OK, 0 otherwise.
int ConfirmationsCommand(HWND frame);

// The procedure of dialog 70: OK keeps bits 0 to 6 as the boxes show them (the missing boxes of
// bits 3 and 4 read as not checked) and clears all others.
BOOL CONFIRMOPTPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
