// Select and Unselect by a template of the template dialog, and Select All and Unselect All.
#include <cstring>

#include "core/app_state.h"
#include "core/select_template.h"
#include "core/template_dialog.h"
#include "panels/panel_window.h"
#include "resources/command_ids.h"
#include "shell/commands_internal.h"

namespace commands {

void selectWithTemplate(HWND frame, WORD command) {
    if (!app.activePanel || TemplateDialog(frame, command) != 1) return;
    char templ[sizeof app.sharedText];
    std::strcpy(templ, app.sharedText);
    const auto kind = static_cast<BYTE>(app.dialogCommand);
    LockedPanelState state(app.activePanelState);
    selectByTemplate(app.activePanel, state.get(), templ, command == CMD_SELECT ? 1 : 0, kind);
}

void selectAllFiles(bool select) {
    LockedPanelState state(app.activePanelState);
    selectByTemplate(app.activePanel, state.get(), "*.*", select ? 1 : 0, KIND_FILE);
}

}  // namespace commands
