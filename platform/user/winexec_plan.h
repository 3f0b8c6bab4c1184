// What WinExec starts for a DOS command line: the host program found for its program name, the
// argument vector with DOS names turned into host paths, and the folder the program runs in.
// Platform-internal.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/win16/types.h"

namespace user {

// WinExec's failure codes (the DOS-style values below 32 that Windows returns).
constexpr UINT kExecOutOfMemory = 0;
constexpr UINT kExecFileNotFound = 2;
constexpr UINT kExecPathNotFound = 3;
constexpr UINT kExecAccessDenied = 5;
constexpr UINT kExecInsufficientMemory = 8;
constexpr UINT kExecInvalidExe = 11;

// The longest command line DOS can hand to a program.
constexpr size_t kMaxCommandLine = 127;

struct LaunchPlan {
    std::string executable;         // absolute host path of the program to run
    std::vector<std::string> argv;  // argv[0] names the program
    std::string workingFolder;      // host folder of the current DOS directory
};

// A host command for a DOS program name that WIN.INI [Programs] does not name (the host entry
// gives the program's default viewer a host counterpart this way); an entry in [Programs] wins.
void setDefaultHostCommand(const std::string& dosName, const std::string& hostCommand);

// Builds the plan for `oemCommandLine`. The program is, in this order:
//  1. the DOS path of a host executable (relative to the current DOS directory); a name ending
//     in .exe, .com or .pif may also stand for the host executable of that name without the
//     extension. A .bat file is never run: no command interpreter exists to run it.
//  2. the entry of WIN.INI [Programs] whose key has the program's file name (letter case aside;
//     the key may carry a path): a host command, a program with fixed arguments; without such an
//     entry, a default the host set with setDefaultHostCommand.
//  3. for a name without drive and directory, the host program of the name without extension,
//     in lower case, on the host PATH.
// A DOS entry that exists but cannot be run stops the search before 3 (5, or 11 for a .bat), so
// that a file of the listing never makes a different host program run.
// Each argument that names a DOS entry becomes that entry's host path: an existing entry, or a new
// name in an existing directory written as a path (with a drive or a backslash). A DOS switch
// ("/x") and any other word (a bare word that names nothing yet, an option) pass as they are,
// converted from OEM to UTF-8, so parameters typed in the start dialog reach the program intact.
// True with `plan` filled, or false with `error` set (2, 3, 5, 11).
bool planLaunch(std::string_view oemCommandLine, LaunchPlan& plan, UINT& error);

}  // namespace user
