// Create and Rename of directories in the active panel.
#include "core/app_state.h"
#include "fileops/directory_commands.h"
#include "panels/panel_window.h"
#include "resources/command_ids.h"
#include "shell/commands_internal.h"

namespace commands {

void createOrRenameDirectory(HWND frame, WORD command) {
    LockedPanelState state(app.activePanelState);
    if (!state) return;
    if (command == CMD_CREATE_DIRECTORY) CreateDirectoryCommand(frame, *state.get());
    else RenameDirectoryCommand(frame, *state.get());
}

}  // namespace commands
