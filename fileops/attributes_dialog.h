// The attribute dialog (dialog 50, CHGATTRPROC): attributes, date and time of the active panel's
// selected entries, or of the entry under its cursor.
#pragma once

#include "platform/win16.h"

// Runs the dialog over `owner` for the active panel when its listing is not empty; the changes
// are made when the dialog ends with "Ch&ange". Returns the dialog's result (1 changed, 0 not).
int ChangeAttributesCommand(HWND owner);

BOOL CHGATTRPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
