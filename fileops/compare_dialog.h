// The compare dialog (dialog 64, COMPDIRPROC) and the command Compare: the active panel's
// selection by a comparison with the target panel.
#pragma once

#include "fileops/compare_directories.h"
#include "platform/win16.h"

// Runs the dialog over `owner`; true with the options chosen, false when it was cancelled.
bool CompareDialog(HWND owner, CompareOptions& options);

// The dialog, then the comparison of the active panel with the target panel; the active panel is
// repainted when its selection was written. Nothing happens without both panels.
void CompareCommand(HWND owner);

BOOL COMPDIRPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
