// The Help buttons of the dialogs: the help file at a context.
#pragma once

#include "platform/win16.h"

// Opens the help file (app.helpPath) at `context` over `owner`; a help file shown once is closed
// when the program ends (app.helpUsed).
void ShowHelpTopic(HWND owner, DWORD context);
