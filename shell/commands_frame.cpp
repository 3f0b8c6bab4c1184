// The commands of the frame itself: the popups opened at the mouse.
#include "shell/commands_internal.h"

namespace commands {

void trackPopupAtMouse(HWND frame, HMENU popup) {
    if (!popup) {
        return;
    }
    POINT at;
    GetCursorPos(&at);
    TrackPopupMenu(popup, TPM_LEFTALIGN | TPM_LEFTBUTTON, at.x, at.y, 0, frame, nullptr);
}

}  // namespace commands
