// The programs WinExec started and their stand-in windows. Platform-internal.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

#include "platform/win16/types.h"

namespace user {

struct StartedProgram {
    pid_t pid = 0;
    UINT instance = 0;  // what WinExec returned for it
    HWND standIn;       // its foreign window; 0 when none could be made
    std::string commandLine;
};

// The programs started that have not been seen to end, oldest first.
std::vector<StartedProgram> startedPrograms();

// Collects the programs that ended (without waiting) and destroys their stand-in windows. The
// message loop runs this as an idle poller while any program runs.
void pollStartedPrograms();

}  // namespace user
