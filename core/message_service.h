// The one message and confirmation service of the program. The shell shows the messages (the
// standard box and its confirmation dialog) and installs its procedure at start-up; every part of
// the program shows a message through ShowMessage, by its number.
#pragma once

#include "platform/win16.h"

// Results of ShowMessage.
constexpr int MESSAGE_OK = 1;
constexpr int MESSAGE_CANCEL = 2;
constexpr int MESSAGE_YES = 6;
constexpr int MESSAGE_NO = 7;
constexpr int MESSAGE_ALL = 8;

// Shows message `number` modally over `owner`, with `text` (OEM, or none) in place of its "~",
// and returns the button pressed: MESSAGE_OK, MESSAGE_CANCEL, MESSAGE_YES, MESSAGE_NO or
// MESSAGE_ALL. While no service is installed nothing is shown and the answer is MESSAGE_CANCEL,
// so that nothing goes on unconfirmed.
int ShowMessage(HWND owner, int number, LPCSTR text);

// A procedure that shows messages as ShowMessage describes.
using MESSAGEPROC = int (*)(HWND owner, int number, LPCSTR text);

// Installs `proc` (nullptr: none) as the service and returns the one it replaces.
MESSAGEPROC SetMessageService(MESSAGEPROC proc);
