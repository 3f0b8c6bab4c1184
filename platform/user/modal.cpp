// Nested loops and the end of scripted input.
#include "platform/user/modal.h"

#include <cstdio>
#include <cstdlib>

#include "platform/user/internal.h"

namespace {

// Keeps nested loops on a stack in the shared user state, one frame per ModalScope. When input
// runs out, starveInput names the top frame as the waiting loop and posts WM_QUIT. runModalLoop
// passes that quit outwards, one loop at a time. The handler is a function-local static, so it is
// constructed on first use.
StarvationHandler& starvationHandler() {
    static StarvationHandler handler;
    return handler;
}

}  // namespace

ModalScope::ModalScope(HWND window, std::string description) {
    user::state().modal.push_back(user::ModalFrame{window, std::move(description)});
}

// Pops whichever frame is last, so scopes must end in reverse order of creation.
ModalScope::~ModalScope() { user::state().modal.pop_back(); }

int modalDepth() { return static_cast<int>(user::state().modal.size()); }

bool runModalLoop(HWND window, const std::function<bool()>& done, const std::function<bool(MSG&)>& filter,
                  std::string description) {
    ModalScope scope(window, std::move(description));
    MSG msg;
    // Tested before each fetch: if already done, no message is taken.
    while (!done()) {
        if (!GetMessage(&msg, HWND(), 0, 0)) {
            // GetMessage has consumed the quit; reposting keeps its exit code for the next loop
            // out.
            PostQuitMessage(static_cast<int>(msg.wParam));
            return false;
        }
        if (filter && filter(msg)) continue;
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
    return true;
}

void setStarvationHandler(StarvationHandler handler) { starvationHandler() = std::move(handler); }

namespace user {

void starveInput() {
    auto& s = state();
    InputStarvation info;
    info.depth = static_cast<int>(s.modal.size());
    if (info.depth > 0) {
        const ModalFrame& f = s.modal.back();
        info.window = f.window;
        info.message = (f.description.empty() ? describeWindow(f.window) : f.description) + " waited for input";
    } else {
        info.message = "main loop waited for input";
    }
    s.runEnded = true;
    PostQuitMessage(0);
    if (starvationHandler()) {
        starvationHandler()(info);
    } else if (info.depth > 0) {
        std::fflush(stdout);
        std::fprintf(stderr, "%s\n", info.message.c_str());
        // Ends the process without unwinding the stack, so open ModalScopes are not destroyed.
        std::exit(kStarvedExitCode);
    }
}

}  // namespace user
