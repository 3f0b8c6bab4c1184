// The target dialog and the shortcut expansion of its field.
#include "fileops/target_dialog.h"

#include <cstdio>
#include <cstring>

#include "core/app_state.h"
#include "core/shared_ops.h"
#include "core/message_service.h"
#include "core/operation_word.h"
#include "core/settings.h"
#include "resources/command_ids.h"
#include "resources/dialogs.h"
#include "resources/help_ids.h"
#include "resources/string_ids.h"

namespace {

// A target text holds at most 127 characters.
constexpr int TARGET_TEXT_LIMIT = SHARED_TEXT_SIZE - 1;
// The parts of a shortcut reference: the name (cut to 9 characters) and the rest (cut to 63).
constexpr int SHORTCUT_NAME_LIMIT = 9;
constexpr int SHORTCUT_REST_LIMIT = 63;
constexpr int SHORTCUT_PATH_SIZE = 64;

// The heading of the dialog per operation; 0 keeps the template's "Copy selected files".
UINT headingOf(WORD command) {
    switch (command) {
    case CMD_RENAME: return STR_RENAME_MOVE_FILES;
    case CMD_COPY_TREE: return STR_COPY_SELECTED_DIRECTORIES;
    case CMD_MOVE_TREE: return STR_MOVE_SELECTED_DIRECTORIES;
    case OPERATION_COPY_CURRENT_DIRECTORY: return STR_COPY_CURRENT_DIRECTORY;
    case OPERATION_MOVE_CURRENT_DIRECTORY: return STR_MOVE_CURRENT_DIRECTORY;
    case CMD_CREATE_DIRECTORY: return STR_CREATE_DIRECTORY;
    default: return 0;
    }
}

DWORD helpContextOf(WORD command) {
    switch (command) {
    case CMD_COPY_TREE:
    case OPERATION_COPY_CURRENT_DIRECTORY: return COPY_TREE_HELP_CONTEXT;
    case CMD_MOVE_TREE:
    case OPERATION_MOVE_CURRENT_DIRECTORY: return MOVE_TREE_HELP_CONTEXT;
    case CMD_CREATE_DIRECTORY: return CREATE_DIRECTORY_HELP_CONTEXT;
    default: return COPY_FILES_HELP_CONTEXT;
    }
}

BOOL onInitDialog(HWND dialog) {
    const WORD command = app.dialogCommand;
    if (const UINT heading = headingOf(command)) LoadDialogText(dialog, TARGET_HEADING, heading);
    if (command == CMD_CREATE_DIRECTORY) SetDlgItemText(dialog, TARGET_LABEL, "");
    char shown[SHARED_TEXT_SIZE];
    OemToAnsi(app.sharedText, shown);
    SetDlgItemText(dialog, TARGET_TEXT, shown);
    SendDlgItemMessage(dialog, TARGET_TEXT, EM_LIMITTEXT, TARGET_TEXT_LIMIT, 0);
    SetFocus(GetDlgItem(dialog, TARGET_TEXT));
    SelectEditText(dialog, TARGET_TEXT);
    return FALSE;  // the focus is set
}

void onOk(HWND dialog) {
    char text[SHARED_TEXT_SIZE] = {};
    GetDlgItemText(dialog, TARGET_TEXT, text, sizeof text);
    // The shortcut's stored path is OEM already: the typed text is converted before it is added.
    AnsiToOem(text, text);
    if ((text[0] == '>' || text[0] == '<') && !ExpandShortcut(dialog, text)) {
        // The dialog stays open so that the name can be corrected.
        SetFocus(GetDlgItem(dialog, TARGET_TEXT));
        SelectEditText(dialog, TARGET_TEXT);
        return;
    }
    std::snprintf(app.sharedText, sizeof app.sharedText, "%s", text);
    EndDialog(dialog, 1);
}

BOOL onCommand(HWND dialog, int id) {
    switch (id) {
    case IDOK: onOk(dialog); return TRUE;
    case IDCANCEL: EndDialog(dialog, 0); return TRUE;
    case DIALOG_HELP: ShowHelpContext(dialog, helpContextOf(app.dialogCommand)); return TRUE;
    default: return FALSE;
    }
}

}  // namespace

BOOL COPYTOPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
    case WM_INITDIALOG: return onInitDialog(dialog);
    case WM_COMMAND: return onCommand(dialog, static_cast<int>(LOWORD(wParam)));
    default: return FALSE;
    }
}

int TargetDialog(HWND owner, WORD command, char* text, size_t size) {
    app.dialogCommand = command;
    std::snprintf(app.sharedText, sizeof app.sharedText, "%s", text);
    if (DialogBox(app.instance, MAKEINTRESOURCE(DIALOG_TARGET), owner, COPYTOPROC) != 1) return 0;
    std::snprintf(text, size, "%s", app.sharedText);
    return 1;
}

bool ExpandShortcut(HWND owner, char* text) {
    const char* afterMark = text + 1;
    const char* slash = std::strchr(afterMark, '\\');
    const size_t nameLength = slash ? static_cast<size_t>(slash - afterMark) : std::strlen(afterMark);
    char name[SHORTCUT_NAME_LIMIT + 1];
    std::snprintf(name, sizeof name, "%.*s", static_cast<int>(nameLength), afterMark);
    char rest[SHORTCUT_REST_LIMIT + 1];
    std::snprintf(rest, sizeof rest, "%s", slash ? slash : "");
    char path[SHORTCUT_PATH_SIZE] = {};
    if (name[0] != '\0') ReadSettingText(SECTION_DSC, name, "", path, sizeof path, STORE_PRIVATE);
    if (path[0] == '\0') {
        ShowMessage(owner, MSG_SHORTCUT_NOT_FOUND, name);
        return false;
    }
    // A stored root ("c:\") and a rest that begins with its own backslash make one separator.
    const size_t pathLength = std::strlen(path);
    const char* restShown = pathLength > 0 && path[pathLength - 1] == '\\' && rest[0] == '\\' ? rest + 1 : rest;
    std::snprintf(text, SHARED_TEXT_SIZE, "%s%s", path, restShown);
    return true;
}
