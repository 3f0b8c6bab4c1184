// Delete and Wipe of the active panel's selection.
#include "core/app_state.h"
#include "fileops/delete_files.h"
#include "fileops/wipe.h"
#include "panels/panel_window.h"
#include "resources/command_ids.h"
#include "shell/commands_internal.h"

namespace commands {

void deleteOrWipe(HWND frame, WORD command) {
    LockedPanelState state(app.activePanelState);
    if (!state) return;
    if (command == CMD_WIPE) WipeSelection(frame, *state.get(), app.confirmations);
    else DeleteSelection(frame, *state.get(), app.confirmations);
}

}  // namespace commands
