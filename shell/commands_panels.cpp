// The commands that close panels and change their drive.
#include "core/app_state.h"
#include "core/panel_messages.h"
#include "shell/commands_internal.h"

namespace commands {

void closeActivePanel() {
    if (app.panelCount > FEWEST_PANELS && app.activePanel) {
        SendMessage(app.mdiClient, WM_MDIDESTROY, app.activePanel.value, 0);
    }
}

void changeDrive(int driveNumber) {
    SendMessage(app.activePanel, FLM_CHANGEDRIVE, static_cast<WPARAM>(driveNumber), 0);
}

}  // namespace commands
