// The directory chooser, dialog 52 "Choose Directory" (command 19, F2): the user walks the
// directory tree and the drives, or goes to one of the directory shortcuts, which are managed
// here too; OK gives the active panel the directory reached.
#pragma once

#include "platform/win16.h"

// Runs the chooser over `frame`; after OK the active panel reads the directory chosen. 1 after
// OK, 0 otherwise.
int ChooseDirectoryCommand(HWND frame);

// The procedure of dialog 52. It ends with 1 after OK, when the directory shown is the active
// panel's drive and path and the current directory, and with 0 after Cancel, when the active
// panel's own directory is current again. Either way the Change-fast popup is built anew.
BOOL GETDIRPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
