// Nested message loops (dialog boxes, message boxes, popup menus, move/size and scroll-bar
// tracking) and what happens when a headless run waits for input its script does not hold.
// Platform-internal: the dialog, menu and control parts of the platform build on it.
#pragma once

#include <functional>
#include <string>

#include "platform/win16/user.h"

// While one exists, GetMessage and WaitMessage run inside a nested loop for `window`. Running out
// of scripted input there fails the run with "<description> waited for input"; the description
// defaults to the window's class and title (the dialog manager passes "dialog 56").
class ModalScope {
public:
    explicit ModalScope(HWND window, std::string description = {});
    ~ModalScope();
    ModalScope(const ModalScope&) = delete;
    ModalScope& operator=(const ModalScope&) = delete;
};

// The number of nested loops running (0 = the main loop).
int modalDepth();

// Runs a nested loop for `window` until `done()` holds. Like DialogBox in Windows it takes the
// messages of every window (a loop that filtered by window would leave the others waiting, and a
// headless script waits for them too). `filter` sees each message first and
// returns true when it consumed it; the rest are translated and dispatched. Returns false when
// WM_QUIT arrived (posted again for the outer loop).
bool runModalLoop(HWND window, const std::function<bool()>& done, const std::function<bool(MSG&)>& filter = {},
                  std::string description = {});

// What a headless run does when a loop waits for input that will never come.
struct InputStarvation {
    HWND window;          // the nested loop's window (0 in the main loop)
    int depth = 0;        // 0 = the main loop: the run is over and ends normally
    std::string message;  // "<description> waited for input"
};
// Either way WM_QUIT (code 0) is posted so that every loop unwinds: the main loop's GetMessage
// returns FALSE and the run ends normally. In a nested loop, without a handler, the message goes
// to standard error and the process exits with kStarvedExitCode; a handler (tests) is called
// instead, in the main loop too.
using StarvationHandler = std::function<void(const InputStarvation&)>;
void setStarvationHandler(StarvationHandler handler);
constexpr int kStarvedExitCode = 3;
