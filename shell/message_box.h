// The shell's message service: the standard box for the messages below 112, the confirmation
// dialog 71 for the others. Start-up installs it as the program's ShowMessage.
#pragma once

#include "core/message_service.h"
#include "platform/win16.h"

// Shows message `number` as ShowMessage describes (core/message_service.h).
int ShowMessageBox(HWND owner, int number, LPCSTR text);
