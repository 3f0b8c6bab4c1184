// The one message and confirmation service of the program.
#pragma once

#include "platform/win16.h"

// Results of ShowMessage.
constexpr int MESSAGE_OK = 1;
constexpr int MESSAGE_CANCEL = 2;
constexpr int MESSAGE_YES = 6;
constexpr int MESSAGE_NO = 7;
constexpr int MESSAGE_ALL = 8;

// "Not enough memory!"
constexpr int MSG_NOT_ENOUGH_MEMORY = 1;

// Shows message `number` modally over `owner`, with `text` (or none) in place of its "~", and
// returns the button pressed: MESSAGE_OK, MESSAGE_CANCEL, MESSAGE_YES, MESSAGE_NO or MESSAGE_ALL.
int ShowMessage(HWND owner, int number, LPCSTR text);
