// The command dispatcher: one case per command, each calling the operation of its command.
#include "shell/dispatch.h"

#include "resources/command_ids.h"
#include "shell/app_state.h"
#include "shell/menu_info.h"
#include "shell/setup_dialog.h"

namespace {

// Help contexts of the Help popup's topics.
constexpr DWORD HELP_CONTEXT_MENUS = 200;
constexpr DWORD HELP_CONTEXT_KEYS = 300;
constexpr DWORD HELP_CONTEXT_PROCEDURES = 600;
// The panel class name in the string table.
constexpr UINT PANEL_CLASS_STRING = 17;

void help(HWND frame, UINT command, DWORD data = 0) {
    if (WinHelp(frame, app.helpPath, command, data)) app.helpUsed = true;
}

}  // namespace

HWND OpenPanel(int section) {
    char className[16];
    LoadString(app.instance, PANEL_CLASS_STRING, className, sizeof className);
    MDICREATESTRUCT create;
    create.szClass = className;
    create.szTitle = "";
    create.hOwner = app.instance;
    create.x = create.y = create.cx = create.cy = CW_USEDEFAULT;
    create.style = 0;
    create.lParam = section;
    return HWND(static_cast<WORD>(SendMessage(app.mdiClient, WM_MDICREATE, 0, reinterpret_cast<LPARAM>(&create))));
}

void DispatchCommand(HWND frame, WORD command, LPARAM lParam) {
    switch (command) {
    case CMD_EXIT: PostMessage(frame, WM_SYSCOMMAND, SC_CLOSE, 0); break;
    case CMD_NEW_FILELIST: OpenPanel(-1); break;
    case CMD_INSTALLATION: SetupCommand(frame, SETUP_FROM_MENU); break;
    case CMD_CASCADE: SendMessage(app.mdiClient, WM_MDICASCADE, 0, 0); break;
    case CMD_TILE: SendMessage(app.mdiClient, WM_MDITILE, 0, 0); break;
    case CMD_ARRANGE_ICONS: SendMessage(app.mdiClient, WM_MDIICONARRANGE, 0, 0); break;
    case CMD_HELP_ON_HELP: help(frame, HELP_HELPONHELP); break;
    case CMD_HELP_INDEX: help(frame, HELP_INDEX); break;
    case CMD_HELP_MENUS: help(frame, HELP_CONTEXT, HELP_CONTEXT_MENUS); break;
    case CMD_HELP_PROCEDURES: help(frame, HELP_CONTEXT, HELP_CONTEXT_PROCEDURES); break;
    case CMD_HELP_KEYS: help(frame, HELP_CONTEXT, HELP_CONTEXT_KEYS); break;
    case CMD_RESTORE_PANEL: OpenPanel(static_cast<int>(lParam)); break;
    default: DefFrameProc(frame, app.mdiClient, WM_COMMAND, command, 0); break;
    }
    ShowMenuInfo(frame, 0);
}
