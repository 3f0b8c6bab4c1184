// What WinExec starts for a DOS command line: the host program found for its program name, the
// argument vector with DOS names turned into host paths, and the folder the program runs in.
// Platform-internal.
#pragma once

#include <sys/types.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/kernel/unique_fd.h"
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

// A host path handed to the program as an argument, and the file or directory it named when the
// drive's confined walk found it.
struct NamedEntry {
    std::string path;
    dev_t device = 0;
    ino_t inode = 0;
};

struct LaunchPlan {
    std::string executable;  // absolute host path of the program to run
    // A program on a drive, opened through the drive's confined walk: it runs from this
    // descriptor, never by its path. Empty for a host program (a [Programs] command, the PATH),
    // which runs by `executable`.
    kernel::UniqueFd program;
    bool script = false;            // `program` is a script: its interpreter reads it as /dev/fd/3
    std::vector<std::string> argv;  // argv[0] names the program
    std::string workingFolder;      // host folder of the current DOS directory
    kernel::UniqueFd folder;        // that folder, opened through the confined walk: the program starts in it
    std::vector<NamedEntry> named;  // the arguments that are host paths of drive entries
    kernel::UniqueFd input;         // the program's standard input; /dev/null when empty
};

// A host command for a DOS program name that WIN.INI [Programs] does not name (the host entry
// gives the program's default viewer a host counterpart this way); an entry in [Programs] wins.
void setDefaultHostCommand(const std::string& dosName, const std::string& hostCommand);

// Builds the plan for `oemCommandLine`. The program is, in this order:
//  1. the DOS path of a host executable (relative to the current DOS directory); a name ending
//     in .exe, .com or .pif may also stand for the host executable of that name without the
//     extension. A DOS program (dos_program.h) is no host executable: when [Programs] (step 2)
//     does not name it, it runs in the DOS emulator (dosbox_start.h), arguments and all.
//  2. the entry of WIN.INI [Programs] whose key has the program's file name (letter case aside;
//     the key may carry a path): a host command, a program with fixed arguments; without such an
//     entry, a companion program in the program's folder (companion_programs.h: notiz.exe), else
//     a default the host set with setDefaultHostCommand. A command's program written as
//     a relative path is looked for below the current DOS directory, never through a link and
//     never above it.
//  3. for a name without drive and directory, the host program of the name without extension,
//     in lower case, on the host PATH.
// A DOS entry that exists but cannot be run stops the search before 3 (5, or 11 for a .bat), so
// that a file of the listing never makes a different host program run.
// Each argument that names a DOS entry becomes the absolute host path of that entry (so a file
// called "-n" arrives as "/.../-n", never as an option): an existing file or directory, or a new
// name in an existing directory written as a path (with a drive or a backslash). A word that
// names an entry the DOS layer refuses (a symbolic link out of the drive, a pipe, a device) makes
// the start fail with 5: the program never gets the bare name to open on its own. A DOS switch
// ("/x") and any other word (a bare word that names nothing yet, an option) pass as they are,
// converted from OEM to UTF-8, so parameters typed in the start dialog reach the program intact.
// True with `plan` filled, or false with `error` set (2, 3, 5, 11).
bool planLaunch(std::string_view oemCommandLine, LaunchPlan& plan, UINT& error);

// Whether every host path of the plan's arguments still names the entry the confined walk found
// (looked up as the program will, following links): checked just before the program starts, so
// that a name swapped for a link meanwhile is not handed over.
bool argumentsStillNamed(const LaunchPlan& plan);

}  // namespace user
