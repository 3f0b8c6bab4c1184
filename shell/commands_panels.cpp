// The commands that open, close and move panels.
#include "panels/panel_messages.h"
#include "shell/app_state.h"
#include "shell/commands_internal.h"

namespace commands {

namespace {

constexpr UINT PANEL_CLASS_STRING = 17;  // "ZANCHILD"
constexpr int CLASS_NAME_SIZE = 16;
constexpr int16_t FEWEST_PANELS = 2;

}  // namespace

void openPanel(int section) {
    char className[CLASS_NAME_SIZE] = {};
    LoadString(app.instance, PANEL_CLASS_STRING, className, sizeof className);
    MDICREATESTRUCT create;
    create.szClass = className;
    create.szTitle = "";
    create.hOwner = app.instance;
    create.x = CW_USEDEFAULT;
    create.y = CW_USEDEFAULT;
    create.cx = CW_USEDEFAULT;
    create.cy = CW_USEDEFAULT;
    create.style = 0;
    create.lParam = section;
    SendMessage(app.mdiClient, WM_MDICREATE, 0, reinterpret_cast<LPARAM>(&create));
}

void closeActivePanel() {
    if (app.panelCount > FEWEST_PANELS && app.activePanel) {
        SendMessage(app.mdiClient, WM_MDIDESTROY, app.activePanel.value, 0);
    }
}

void changeDrive(int driveNumber) {
    SendMessage(app.activePanel, FLM_CHANGEDRIVE, static_cast<WPARAM>(driveNumber), 0);
}

}  // namespace commands
