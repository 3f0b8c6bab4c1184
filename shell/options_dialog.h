// The options dialog 63 "Options" (command 69): the program options, and what changes at once
// when one of them changes.
#pragma once

#include "platform/win16.h"

// Runs dialog 63 over `frame`. After OK the changed options take effect: the Auto Show timer is
// started or stopped, the drive bar and the function bar are created or destroyed (command 73
// enabled or grayed with the function bar), and the frame is laid out again. 1 after OK, 0
// otherwise.
int OptionsCommand(HWND frame);

// The procedure of dialog 63: OK sets bits 0 to 9 of the options from its ten check boxes (the
// hidden "&Reread all" among them) and keeps bits 12 to 15.
BOOL OPTIONPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
