// The setup dialog 67 "Setup ZAN": the path of the private settings file (WIN.INI SHORTDIR) and
// the editor and viewer programs (EDIT, VIEW). It opens by itself at the first start.
#pragma once

#include "platform/win16.h"

// The modes of the dialog, passed in app.dialogCommand.
constexpr WORD SETUP_AT_START = 0;   // the first start: Cancel is disabled
constexpr WORD SETUP_FROM_MENU = 1;  // command 71

// Runs dialog 67 over `frame` in `mode`; 1 after OK, 0 otherwise.
int SetupCommand(HWND frame, WORD mode);

// The proposal for the settings file when SHORTDIR is empty: the current drive and directory
// (lower case, OEM) and "zan.ini", joined with exactly one backslash (c:\zan.ini at a root). A
// current directory of 50 characters or more is not taken: the proposal is then \zan.ini.
void proposeSettingsPath(char* buffer, int size);

// The procedure of dialog 67.
BOOL SETUPPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
