// Copy tree, Move tree and Delete tree of the active panel.
#include "core/app_state.h"
#include "fileops/copy_move_tree.h"
#include "fileops/delete_tree.h"
#include "panels/panel_window.h"
#include "resources/command_ids.h"
#include "shell/commands_internal.h"

namespace commands {

void treeOperation(HWND frame, WORD command) {
    LockedPanelState source(app.activePanelState);
    if (!source) return;
    if (command == CMD_DELETE_TREE) {
        DeleteTrees(frame, *source.get(), app.confirmations);
        return;
    }
    LockedPanelState target(app.targetPanelState);
    if (target) CopyMoveTree(frame, *source.get(), *target.get(), command, app.confirmations);
}

}  // namespace commands
