// The parts of the message service below ShowMessage: the style of each message, the insertion
// of a text in place of "~", and the confirmation dialog 71 with its procedure.
#pragma once

#include "platform/win16.h"

// Room for a message text, its end included.
constexpr int MESSAGE_TEXT_SIZE = 128;

// The style word of message `number` (buttons in the low four bits, the icon in the next four),
// in the bit layout of the standard message box styles.
WORD messageStyle(int number);

// Puts `text` (OEM) in place of the first "~" of `message` (a buffer of MESSAGE_TEXT_SIZE), in
// the ANSI set, and keeps at most 63 characters of what followed the "~". Nothing changes when
// the message has no "~" or the two texts together have MESSAGE_TEXT_SIZE characters or more.
// Returns whether the text was put in.
bool insertMessageText(char* message, const char* text);

// What dialog 71 shows: the message (ANSI), its style and its help context (0: no Help button).
struct MessageBoxRequest {
    const char* text;
    WORD style;
    DWORD helpContext;
};

// The procedure of dialog 71; WM_INITDIALOG's lParam points to a MessageBoxRequest.
BOOL MESSBOXPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
