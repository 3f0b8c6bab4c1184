// The Change-fast popup and its commands.
#include "shell/change_fast.h"

#include <string>
#include <vector>

#include "core/app_state.h"
#include "core/message_service.h"
#include "core/panel_messages.h"
#include "core/shortcuts.h"
#include "resources/command_ids.h"
#include "resources/menu.h"
#include "resources/string_ids.h"

namespace {

// The popup has one command per shortcut; a hand-edited file may list more names than there are
// commands, and those are left out.
constexpr int kShortcutCommands = CMD_LAST_SHORTCUT - CMD_FIRST_SHORTCUT + 1;

}  // namespace

void BuildChangeFastPopup() {
    const HMENU file = app.popupTable[POPUP_FILE];
    // Deleting the item destroys the popup with it.
    if (app.popupTable[POPUP_CHANGE_FAST]) DeleteMenu(file, FILE_POS_CHANGE_FAST, MF_BYPOSITION);
    app.popupTable[POPUP_CHANGE_FAST] = HMENU();
    const std::vector<std::string> names = ReadShortcutNames();
    if (names.empty()) return;
    const HMENU popup = CreatePopupMenu();
    if (!popup) return;
    for (size_t i = 0; i < names.size() && i < kShortcutCommands; ++i)
        AppendMenu(popup, MF_STRING, CMD_FIRST_SHORTCUT + static_cast<UINT>(i), names[i].c_str());
    char text[32];
    LoadString(app.instance, STR_CHANGE_FAST, text, sizeof text);
    InsertMenu(file, FILE_POS_CHANGE_FAST, MF_BYPOSITION | MF_POPUP, popup.value, text);
    app.popupTable[POPUP_CHANGE_FAST] = popup;
}

void ChangeFastCommand(HWND frame, WORD command) {
    const HMENU popup = app.popupTable[POPUP_CHANGE_FAST];
    if (!popup) return;
    char name[SHORTCUT_NAME_LENGTH + 2];
    if (GetMenuString(popup, command, name, sizeof name, MF_BYCOMMAND) <= 0) return;
    // Room for the pattern DlgDirList writes back.
    char path[SHORTCUT_PATH_LENGTH + 8];
    // Only an edit of the file while the program runs takes a listed shortcut away.
    if (ReadShortcutPath(name, path, sizeof path) == 0) {
        char oemName[sizeof name];
        AnsiToOem(name, oemName);
        ShowMessage(frame, MSG_SHORTCUT_NOT_FOUND, oemName);
        return;
    }
    // DlgDirList without a list box only makes the directory current; it changes nothing when the
    // directory is gone, and the panel would read a directory it did not choose.
    if (!DlgDirList(frame, path, 0, 0, 0)) {
        ShowMessage(frame, MSG_INVALID_PATH, nullptr);
        return;
    }
    SendMessage(app.activePanel, FLM_REREAD, 1, 1);
}
