// The program's entry: WinMain with its window classes, the start-up sequence and the message
// loop.
#pragma once

#include "platform/win16.h"

// Registers the program's window classes in their order; stops at the first that fails.
bool RegisterWindowClasses(HINSTANCE instance);

// The start-up sequence: the library, the metrics, the frame with its MDI client, the settings,
// the bars, the setup dialog at the first start, the panels of the last run, the show, the
// accelerators (into `accelerators`) and the Auto Show timer. False when the frame cannot be made.
bool StartProgram(HINSTANCE instance, int showCommand, HACCEL& accelerators);

// The message loop until WM_QUIT: the progress dialog, the MDI keys and the accelerators see
// each message first. Returns the quit message's code.
int RunMessageLoop(HACCEL accelerators);

// The program: registers the classes (first instance only), starts, runs the loop and frees the
// bitmap library. Returns the exit code (0 when the start fails).
int WinMain(HINSTANCE instance, HINSTANCE previousInstance, LPSTR commandLine, int showCommand);
