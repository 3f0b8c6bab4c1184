// The commands of the frame itself: help and the popups opened at the mouse.
#include "core/app_state.h"
#include "shell/commands_internal.h"

namespace commands {

void showHelp(HWND frame, UINT command, DWORD data) {
    if (WinHelp(frame, app.helpPath, command, data)) {
        app.helpUsed = true;
    }
}

void trackPopupAtMouse(HWND frame, HMENU popup) {
    if (!popup) {
        return;
    }
    POINT at;
    GetCursorPos(&at);
    TrackPopupMenu(popup, TPM_LEFTALIGN | TPM_LEFTBUTTON, at.x, at.y, 0, frame, nullptr);
}

}  // namespace commands
