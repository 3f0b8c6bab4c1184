// Test hook of WinHelp: the requests it received and the viewer's answers, so tests see which
// help a program asked for and what the viewer showed.
#pragma once

#include <string>
#include <vector>

#include "platform/win16/types.h"

namespace winhelp::testing {

struct Request {
    HWND window;
    std::string file;  // as given (a DOS path), empty for none
    UINT command = 0;
    DWORD data = 0;
};

// Every WinHelp call since the start of the process or the last clear, oldest first.
const std::vector<Request>& requests();
void clearRequests();
// The process id of the running help viewer; 0 when none runs.
int viewerProcess();
// The viewer's answer to the last request ("ok TOPIC\tSTATUS"); empty when it gave none.
const std::string& lastAnswer();

}  // namespace winhelp::testing
