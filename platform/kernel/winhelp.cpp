// WinHelp without a help viewer: requests to show help fail, closing help succeeds. Every call is
// recorded for the tests.
#include "platform/win16/exec.h"

#include "platform/kernel/winhelp_testing.h"

namespace winhelp::testing {

namespace {
std::vector<Request>& recorded() {
    static std::vector<Request> requests;
    return requests;
}
}  // namespace

const std::vector<Request>& requests() { return recorded(); }
void clearRequests() { recorded().clear(); }

}  // namespace winhelp::testing

BOOL WinHelp(HWND window, LPCSTR helpFile, UINT command, DWORD data) {
    winhelp::testing::recorded().push_back({window, helpFile ? helpFile : "", command, data});
    // With no viewer nothing is open, so closing succeeds.
    if (command == HELP_QUIT) return TRUE;
    // No viewer can show the file, present or not; the honest failure keeps callers from
    // taking help for shown.
    return FALSE;
}
