// The one way a file operation tells the panels that it changed the disk.
#pragma once

#include "core/panel_messages.h"

// Sends FLM_FSCHANGED with `notice` to every panel (each child of the MDI client that has no
// owner: the title windows of minimised panels are left out), topmost first, and waits for each.
void BroadcastChange(const ChangeNotice& notice);

// The notice of `code` for the directory text "d:\path\" (cut to the notice's room).
ChangeNotice MakeChangeNotice(WORD code, const char* directory);
