// Program start: WinExec and WinHelp.
#pragma once

#include "platform/win16/types.h"

// ---------------------------------------------------------------------------------------------
// WinHelp

// Help commands.
constexpr UINT HELP_CONTEXT = 0x0001;     // show the topic of context number `data`
constexpr UINT HELP_QUIT = 0x0002;        // close the help window of the file
constexpr UINT HELP_INDEX = 0x0003;       // show the index of the file
constexpr UINT HELP_CONTENTS = 0x0003;
constexpr UINT HELP_HELPONHELP = 0x0004;  // show how to use help
constexpr UINT HELP_SETINDEX = 0x0005;
constexpr UINT HELP_KEY = 0x0101;         // `data`: a keyword text
constexpr UINT HELP_MULTIKEY = 0x0201;

// Asks the help viewer to show the help file `helpFile` (a DOS path, resolved as the DOS
// services resolve it) for `window`. Our layer has no help viewer: every request to show help
// fails (FALSE), whether the file is missing or present, so a caller never takes help for shown.
// HELP_QUIT succeeds (TRUE): there is no help window to close.
BOOL WinHelp(HWND window, LPCSTR helpFile, UINT command, DWORD data);
