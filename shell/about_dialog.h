// The About box, dialog 59 "Kestrel for Windows" (command 16): its OK opens the picture of the
// kestrel, and the box ends when the picture does.
#pragma once

#include "platform/win16.h"

// Runs the About box over `frame`.
void AboutCommand(HWND frame);

// The procedure of dialog 59: OK or Escape open the picture dialog 72 over the box, and when it
// has ended the box ends too.
BOOL ABOUT(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
