// Starting a DOS program in the DOS emulator DOSBox, on the drive letters of the drive map.
// Platform-internal: WinExec's plan hands a DOS program of a drive here.
#pragma once

#include "platform/dos/volume.h"
#include "platform/kernel/command_line.h"
#include "platform/user/winexec_plan.h"

namespace user {

// Whether the existing drive entry `entry`, named `dosName` on the command line, is a DOS
// program (dos_program.h) that the emulator runs.
bool isDosProgramEntry(const dos::HostEntry& entry, std::string_view dosName);

// Fills `plan` to run the DOS command line `line`, whose program is a DOS program or batch file
// of a drive, in DOSBox (found on the host PATH). DOSBox gets no word of the command line as an
// argument: it reads its whole configuration from standard input ("-conf /dev/stdin"), whose
// [autoexec] mounts every drive of the map at its own letter, locks the mounts (a program inside
// may not mount host folders of its own), makes the current DOS drive and directory current,
// runs the program (a batch file through CALL) with its arguments and ends the emulator. The
// emulator's command interpreter reads that command line, as DOS's would. Failures: 2 no DOSBox,
// 3 the program or the current directory lies where DOSBox cannot reach it by the same DOS
// path (a drive it cannot mount, a directory known by an alias), 5 an argument that names an
// entry the DOS layer refuses or one known only by an alias, or a control character.
bool planDosBoxStart(const cmdline::DosCommandLine& line, LaunchPlan& plan, UINT& error);

}  // namespace user
