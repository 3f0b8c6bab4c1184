// The target dialog of copy, move and the directory operations (dialog 56, COPYTOPROC), and the
// directory shortcuts its field accepts (">name\rest").
#pragma once

#include <cstddef>

#include "platform/win16.h"

// Runs the dialog over `owner` for operation `command` (32, 33, 35, 36, 46, 47 or 48, stored in
// app.dialogCommand) with `text` (OEM, `size` bytes) proposed, by way of app.sharedText. Returns 1
// with the confirmed text (OEM, a leading shortcut expanded) in `text`, 0 when cancelled.
int TargetDialog(HWND owner, WORD command, char* text, size_t size);

BOOL COPYTOPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// Replaces a leading directory shortcut of `text` (OEM, SHARED_TEXT_SIZE bytes): ">name\rest" or
// "<name\rest" becomes the path stored for the name in the private settings file's section DSC,
// followed by the rest. The name is cut to 9 characters and the rest to 63. False, after message
// 134 "Directory shortcut ~ not found!" over `owner`, when no shortcut has that name; `text` is
// then unchanged.
bool ExpandShortcut(HWND owner, char* text);
