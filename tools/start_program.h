// Command 23 "Start...": dialog 62 "Start Programs" takes a program and its parameters and how
// the program's window opens, and the program is started through WinExec. The file under the
// active panel's cursor is offered as the program (a program file) or as its parameter.
#pragma once

#include "platform/win16.h"

// How the started program's window opens: the mode character of the start command line.
constexpr char START_MODE_NORMAL = 0;
constexpr char START_MODE_ICON = 1;
constexpr char START_MODE_MAXIMIZED = 2;
// The presets of the dialog: the cursor file as the program or as the parameter.
constexpr char START_PRESET_NONE = 0;
constexpr char START_PRESET_PROGRAM = 1;
constexpr char START_PRESET_PARAMETER = 2;

// The most characters the program field gives the command line.
constexpr int START_PROGRAM_LENGTH = 64;

// Runs dialog 62 over `frame` and starts what it returns; a program that cannot be started is
// reported with message 130. Afterwards the frame is minimised when the option Minimize on Run
// is on and the program did not start minimised.
void StartProgram(HWND frame);

// The dialog procedure of dialog 62. app.sharedText holds the preset mode and the preset name
// when the dialog starts, and the chosen mode and the command line when it ends with 1.
BOOL STARTPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
