// Dialog 54 "Available Windows" (command 64): every titled top-level window on the screen with
// its handle and state, in which the user shows a window without activating it and unfolds the
// tree of its child windows.
//
// A window line is the handle as four hexadecimal digits, a space, the state letter (I minimised,
// V maximised, N normal), the visibility letter (s shown, u not) and a space, then the title of a
// top-level window or the class name of a child. Child lines are indented by two spaces per
// level below the top level.
#pragma once

#include <string>

#include "platform/win16.h"

// Runs dialog 54 over `frame`.
void ShowWindowList(HWND frame);

// The dialog procedure of dialog 54.
BOOL ACTWINPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// The line of `window`, indented by `indent` spaces, ending with `name` (its title or class).
std::string windowLine(HWND window, int indent, const char* name);
// The number of spaces a line begins with.
int lineIndent(const char* line);
// The handle a line names: the four characters behind its indentation read as hexadecimal, any
// other character counting as 0.
HWND lineHandle(const char* line);
