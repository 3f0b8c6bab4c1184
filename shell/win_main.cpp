// WinMain, the window classes and the message loop.
#include "shell/win_main.h"

#include "core/app_state.h"
#include "panels/file_list.h"
#include "panels/panel_window.h"
#include "shell/frame_window.h"
#include "tools/icon_menu.h"

namespace {
// Module handles below this are error codes of LoadLibrary.
constexpr WORD kFirstModuleHandle = 32;
}  // namespace

bool RegisterWindowClasses(HINSTANCE instance) {
    // "ZANMAIN", the panel's "ZANCHILD", the file list's "ZANLIST", then the bars' "IconMenu".
    return RegisterFrameClass(instance) && RegisterPanelClass(instance) && RegisterFileListClass(instance) &&
           RegisterIconMenuClass(instance) != 0;
}

int RunMessageLoop(HACCEL accelerators) {
    MSG msg;
    while (GetMessage(&msg, HWND(), 0, 0)) {
        if (app.progressDialog && IsDialogMessage(app.progressDialog, &msg)) continue;
        if (TranslateMDISysAccel(app.mdiClient, &msg)) continue;
        if (TranslateAccelerator(app.frame, accelerators, &msg)) continue;
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
    return static_cast<int>(msg.wParam);
}

int WinMain(HINSTANCE instance, HINSTANCE previousInstance, LPSTR, int showCommand) {
    if (!previousInstance && !RegisterWindowClasses(instance)) return 0;
    app.windowsVersion = GetVersion();
    HACCEL accelerators;
    if (!StartProgram(instance, showCommand, accelerators)) return 0;
    const int exitCode = RunMessageLoop(accelerators);
    if (app.bitmapLibrary.value >= kFirstModuleHandle) FreeLibrary(app.bitmapLibrary);
    return exitCode;
}
