// Copy and Rename/Move of the active panel's files into the target panel's directory.
#include "core/app_state.h"
#include "fileops/copy_move.h"
#include "panels/panel_window.h"
#include "shell/commands_internal.h"

namespace commands {

void copyOrMoveFiles(HWND frame, WORD command) {
    LockedPanelState source(app.activePanelState);
    LockedPanelState target(app.targetPanelState);
    if (!source || !target) return;
    CopyMoveFiles(frame, *source.get(), *target.get(), command, app.confirmations);
}

}  // namespace commands
