// Program start: WinExec and WinHelp.
#pragma once

#include "platform/win16/types.h"

// ----- WinExec
// Starts a host program for a DOS command line, never through a shell. The command line is in
// the OEM set, as the program builds it from file names: the program, a blank, the arguments
// (words between blanks; DOS names hold none). At most 127 characters, as DOS can pass no more;
// a longer one starts nothing and gives 0. The program is a DOS path of a host executable, the
// host command of its name in WIN.INI [Programs], or a program of that name (without extension,
// lower case) on the host PATH. A DOS program of a drive (a DOS .exe or a .com by its content, a
// .bat) that [Programs] does not name runs in the DOS emulator DOSBox, on the same drive letters
// and in the same current directory, and the emulator ends with it; without DOSBox it gives 2.
// Every argument that names a DOS file or directory reaches it as
// the absolute host path of that entry (a file called "-n" as "/.../-n", never as an option); an
// argument naming an entry the DOS layer refuses (a link out of its drive, a pipe, a device)
// makes the start fail with 5. A program on a drive runs from the descriptor the drive's confined
// walk opened (a script's interpreter reads it as /dev/fd/3), in the current DOS directory opened
// the same way, with standard input from /dev/null: no link swapped in meanwhile changes what
// runs or where. The paths handed over are checked once more just before the start; what the
// program opens by itself later is beyond this call. `showCommand` (SW_...) cannot be imposed on
// a host program: it only shapes the stand-in, a foreign top-level window titled with the command
// line (ANSI) that exists while the program runs (minimised for a minimised start, hidden for
// SW_HIDE); where the host's desktop is mirrored (X11) there is no stand-in: the program's own
// windows appear there. Returns an instance number of 32 or more, distinct among the programs running; a
// failure returns 2 (file not found), 3 (path not found), 5 (access denied: a directory, a file
// that may not be executed, a refused argument), 11 (invalid executable, also a directory named
// .bat), 8
// (the start failed otherwise) or 0 (out of memory).
UINT WinExec(LPCSTR commandLine, UINT showCommand);

// ---------------------------------------------------------------------------------------------
// WinHelp

// Help commands.
constexpr UINT HELP_CONTEXT = 0x0001;  // show the topic of context number `data`
constexpr UINT HELP_QUIT = 0x0002;     // close the help window of the file
constexpr UINT HELP_INDEX = 0x0003;    // show the index of the file
constexpr UINT HELP_CONTENTS = 0x0003;
constexpr UINT HELP_HELPONHELP = 0x0004;  // show how to use help
constexpr UINT HELP_SETINDEX = 0x0005;
constexpr UINT HELP_KEY = 0x0101;  // `data`: a keyword text
constexpr UINT HELP_MULTIKEY = 0x0201;

// Asks the help viewer "zanhelp" (started at the first request, then the same one for the run) to
// show the help file `helpFile` for `window`: the file of that DOS path, or when there is none
// the copy of that file name installed with the program. Waits until the viewer answers: TRUE
// when it shows what was asked (an unknown context number shows the contents), FALSE when no
// viewer or no file is found or the viewer cannot read the file. HELP_QUIT closes the viewer and
// always succeeds.
BOOL WinHelp(HWND window, LPCSTR helpFile, UINT command, DWORD data);
