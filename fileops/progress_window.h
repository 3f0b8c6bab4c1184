// The progress window of the long file operations (dialog 60, COPYINGPROC), its continue flag, the
// idle loop that keeps the program working between two steps, and the disabling of the main
// windows while an operation runs. The delete, tree and copy operations share them through their
// user side (fileops/program_user.h).
#pragma once

#include "fileops/operation.h"
#include "platform/win16.h"

// Opens the progress window (app.progressDialog) over `owner` for operation `command` (stored in
// app.dialogCommand, where the window reads it): its heading is "Rename/Move" for the moves (33,
// 36, 47), the string `heading` when given, else "Copy"; with ProgressLines::SourceOnly the "to"
// line and the target line are empty. The continue flag is set, Cancel has the focus, and the main
// windows are disabled. At most one exists: an open one is closed first.
void OpenProgressWindow(HWND owner, WORD command, UINT heading, ProgressLines lines);

// Shows the source and the target of a step (OEM; nullptr leaves a line as it is).
void ShowProgressPaths(const char* source, const char* target);

// Enables the main windows and destroys the progress window when the user has not closed it.
void CloseProgressWindow();

// The continue flag: set when the progress window opens, cleared by its Cancel button.
bool ProgressContinues();

// One pass of the idle loop: while the continue flag is set and a message is waiting, it is taken
// and handled (the progress window's own messages as dialog messages, the others translated and
// dispatched). Returns the continue flag. A quit message ends the operation and is left for the
// main loop.
bool TakeWaitingMessages();

// Enables or disables the frame, the MDI client and every panel (the progress window and the
// message boxes stay usable).
void EnableMainWindows(BOOL enable);

BOOL COPYINGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
