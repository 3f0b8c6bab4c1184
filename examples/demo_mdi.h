// The demo's MDI frame: a menu bar, accelerators, a line that explains the menu item under the
// pointer, and an MDI client with a few documents. examples/demo_mdi_tour.txt is a script that
// shows it all: zan_demo --script examples/demo_mdi_tour.txt
#pragma once

#include "platform/win16.h"

// Registers the frame and document classes and opens the frame with three documents, one of
// them minimised. Returns the frame, 0 on failure.
HWND createMdiDemo();
// The frame's keys for the message loop: the MDI keys (Ctrl+F6, Ctrl+F4, Alt+minus) and the
// accelerator table. True when the message was one of them.
bool translateMdiDemo(MSG* msg);
