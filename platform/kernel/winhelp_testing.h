// Test hook of WinHelp: the requests it received, so tests see which help a program asked for.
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

}  // namespace winhelp::testing
