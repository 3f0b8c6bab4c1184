// The template dialog.
#include "core/template_dialog.h"

#include <cstdio>
#include <cstring>

#include "core/app_state.h"
#include "core/shared_ops.h"
#include "core/listing_records.h"
#include "core/select_template.h"
#include "core/template_match.h"
#include "resources/command_ids.h"
#include "resources/dialogs.h"
#include "resources/help_ids.h"
#include "resources/string_ids.h"

namespace {

// Runs one modal dialog for selecting, filtering and renaming, with the command in
// app.dialogCommand choosing the variant. TemplateDialog stores the command before the dialog
// opens, SELECTPROC passes messages to onInitDialog and onCommand, and onOk leaves the result in
// app.sharedText. Texts are OEM outside the dialog and in the display set inside its fields, so
// they are converted on the way in and out.
bool selectsEntries(WORD command) { return command == CMD_SELECT || command == CMD_UNSELECT; }

// Room for what the caption and the line above the fields are made of.
constexpr int LINE_SIZE = DIALOG_TEXT_LENGTH + 1 + SHARED_TEXT_SIZE;

void setCaption(HWND dialog, UINT stringId) {
    char caption[DIALOG_TEXT_LENGTH + 1] = {};
    LoadString(app.instance, stringId, caption, sizeof caption);
    SetWindowText(dialog, caption);
}

// The line above the fields of a rename: "Directory" and the directory's name.
void showRenamedDirectory(HWND dialog, const char* oemName) {
    char word[DIALOG_TEXT_LENGTH + 1] = {};
    LoadString(app.instance, STR_DIRECTORY, word, sizeof word);
    char name[SHARED_TEXT_SIZE];
    OemToAnsi(oemName, name);
    char line[LINE_SIZE];
    std::snprintf(line, sizeof line, "%s %s", word, name);
    SetDlgItemText(dialog, TEMPLATE_LINE, line);
}

BOOL onInitDialog(HWND dialog) {
    const WORD command = app.dialogCommand;
    if (selectsEntries(command)) {
        // Select and Unselect replace what app.sharedText held, so the split below has one source
        // for every variant.
        std::snprintf(app.sharedText, sizeof app.sharedText, "%s",
                      lastSelectTemplate[0] != '\0' ? lastSelectTemplate : "*.*");
        LoadDialogText(dialog, TEMPLATE_DIRECTORIES, STR_DIRECTORIES_QUERY);
    } else {
        ShowWindow(GetDlgItem(dialog, TEMPLATE_DIRECTORIES), SW_HIDE);
    }
    char namePart[TEMPLATE_PART_SIZE];
    char extensionPart[TEMPLATE_PART_SIZE];
    // Splitting at the first "." keeps dots out of the name field, so an EN_CHANGE raised by
    // filling it does not make onNameChanged move the focus.
    splitTemplate(app.sharedText, namePart, extensionPart);
    OemToAnsi(namePart, namePart);
    OemToAnsi(extensionPart, extensionPart);
    SetDlgItemText(dialog, TEMPLATE_NAME, namePart);
    SetDlgItemText(dialog, TEMPLATE_EXTENSION, extensionPart);
    // The name field takes one character more than a name part has: the "." that is typed after a
    // full name and moves on to the extension field.
    SendDlgItemMessage(dialog, TEMPLATE_NAME, EM_LIMITTEXT, TEMPLATE_NAME_LIMIT + 1, 0);
    SendDlgItemMessage(dialog, TEMPLATE_EXTENSION, EM_LIMITTEXT, TEMPLATE_EXTENSION_LIMIT, 0);
    switch (command) {
    case CMD_SELECT: setCaption(dialog, STR_SELECT); break;
    case CMD_UNSELECT: setCaption(dialog, STR_DESELECT); break;
    case CMD_TEMPLATE_FILTER: setCaption(dialog, STR_FILTER); break;
    case CMD_RENAME_DIRECTORY:
        // app.sharedText still holds the directory's present name here; onOk later overwrites it
        // with the new one.
        showRenamedDirectory(dialog, app.sharedText);
        setCaption(dialog, STR_RENAME_TO);
        break;
    default: break;
    }
    SetFocus(GetDlgItem(dialog, TEMPLATE_NAME));
    SelectEditText(dialog, TEMPLATE_NAME);
    return FALSE;  // the focus is set
}

// A name typed with its "." goes on in the extension field.
void onNameChanged(HWND dialog) {
    char name[TEMPLATE_PART_SIZE];
    const int length = GetDlgItemText(dialog, TEMPLATE_NAME, name, sizeof name);
    if (length == 0 || name[length - 1] != '.') return;
    name[length - 1] = '\0';
    // Setting the text raises EN_CHANGE again; the nested call returns without effect once no "."
    // is left at the end, as when "readme." has become "readme".
    SetDlgItemText(dialog, TEMPLATE_NAME, name);
    // TRUE tells WM_NEXTDLGCTL that wParam is the control to focus, not a direction.
    SendMessage(dialog, WM_NEXTDLGCTL, static_cast<WPARAM>(GetDlgItem(dialog, TEMPLATE_EXTENSION).value), TRUE);
}

void onOk(HWND dialog) {
    // The field accepts nine characters, but this buffer takes eight and the NUL, which keeps the
    // joined template within SELECT_TEMPLATE_SIZE: 8 + 1 + 3 + 1 = 13 bytes.
    char name[TEMPLATE_NAME_LIMIT + 1] = {};
    char extension[TEMPLATE_EXTENSION_LIMIT + 1] = {};
    GetDlgItemText(dialog, TEMPLATE_NAME, name, sizeof name);
    GetDlgItemText(dialog, TEMPLATE_EXTENSION, extension, sizeof extension);
    char templ[SELECT_TEMPLATE_SIZE];
    // An empty extension field drops the "." as well. Such a template splits into an empty
    // extension part, which matches only entries that have no extension.
    if (extension[0] != '\0') std::snprintf(templ, sizeof templ, "%s.%s", name, extension);
    else std::snprintf(templ, sizeof templ, "%s", name);
    AnsiToOem(templ, templ);
    std::snprintf(app.sharedText, sizeof app.sharedText, "%s", templ);
    if (selectsEntries(app.dialogCommand)) {
        std::snprintf(lastSelectTemplate, sizeof lastSelectTemplate, "%s", templ);
        // From here on app.dialogCommand holds the entry kind for the caller, so this has to come
        // after the test above, which still needs the command.
        app.dialogCommand = IsDlgButtonChecked(dialog, TEMPLATE_DIRECTORIES) ? KIND_DIRECTORY : KIND_FILE;
    }
    EndDialog(dialog, 1);
}

DWORD helpContext(WORD command) {
    switch (command) {
    case CMD_SELECT: return SELECT_HELP_CONTEXT;
    case CMD_UNSELECT: return UNSELECT_HELP_CONTEXT;
    case CMD_RENAME_DIRECTORY: return RENAME_DIRECTORY_HELP_CONTEXT;
    default: return FILTER_HELP_CONTEXT;
    }
}

BOOL onCommand(HWND dialog, int id, WORD notification) {
    switch (id) {
    case TEMPLATE_NAME:
        if (notification == EN_CHANGE) onNameChanged(dialog);
        return TRUE;
    case IDOK: onOk(dialog); return TRUE;
    case IDCANCEL: EndDialog(dialog, 0); return TRUE;
    case DIALOG_HELP: ShowHelpContext(dialog, helpContext(app.dialogCommand)); return TRUE;
    default: return FALSE;
    }
}

}  // namespace

BOOL SELECTPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_INITDIALOG: return onInitDialog(dialog);
    // In the 16-bit message layout wParam carries the control id and the high word of lParam the
    // notification code.
    case WM_COMMAND: return onCommand(dialog, static_cast<int>(LOWORD(wParam)), HIWORD(lParam));
    default: return FALSE;
    }
}

int TemplateDialog(HWND owner, WORD command) {
    app.dialogCommand = command;
    // DialogBox returns -1 when the dialog cannot be created; comparing with 1 makes that count as
    // cancelled.
    return DialogBox(app.instance, MAKEINTRESOURCE(DIALOG_TEMPLATE), owner, SELECTPROC) == 1 ? 1 : 0;
}
