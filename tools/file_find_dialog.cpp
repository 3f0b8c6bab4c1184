// The file find dialog: its fields, the search button and its cancel, "&Change Dir", and the
// command that takes the active panel to the found file.
#include <cstdio>
#include <cstring>

#include "core/app_state.h"
#include "core/listing_paths.h"
#include "core/panel_messages.h"
#include "core/shared_ops.h"
#include "resources/dialogs.h"
#include "resources/help_ids.h"
#include "resources/string_ids.h"
#include "tools/active_panel.h"
#include "tools/archive_members.h"
#include "tools/file_find.h"

namespace {

// What the fields give: up to 123 characters of the name, 3 of the extension.
constexpr int NAME_FIELD_SIZE = 124;
constexpr int EXTENSION_FIELD_SIZE = 4;
// A name of at most this many characters typed with its "." goes on in the extension field.
constexpr int NAME_WITH_DOT = 9;

// The controls a running search disables.
constexpr int SEARCH_DISABLES[] = {IDOK, FIND_CHANGE_DIR, FIND_DRIVES, FIND_NAME, FIND_EXTENSION};

void enableSearchControls(HWND dialog, BOOL enable) {
    for (int id : SEARCH_DISABLES) EnableWindow(GetDlgItem(dialog, id), enable);
    for (int i = 0; i < FIND_BOX_COUNT; ++i) EnableWindow(GetDlgItem(dialog, FIND_FIRST_BOX + i), enable);
}

// Makes the active panel's drive and directory current again.
void restorePanelDirectory() {
    const auto* state = static_cast<const PanelState*>(LocalLock(app.activePanelState));
    if (state == nullptr) return;
    char text[DIRECTORY_TEXT_SIZE];
    changeToPanelDirectory(state, text, CHANGE_DRIVE | CHANGE_DIRECTORY);
    LocalUnlock(app.activePanelState);
}

BOOL onInitDialog(HWND dialog) {
    char pattern[] = "*.*";
    DlgDirList(dialog, pattern, FIND_DRIVES, 0, DDL_DRIVES | DDL_EXCLUSIVE);
    PanelSnapshot panel;
    if (snapshotActivePanel(panel)) {
        const char prefix[] = {'[', '-', panel.state.drive, '\0'};
        const LRESULT index = SendDlgItemMessage(dialog, FIND_DRIVES, LB_FINDSTRING, static_cast<WPARAM>(-1),
                                                 reinterpret_cast<LPARAM>(prefix));
        if (index >= 0) SendDlgItemMessage(dialog, FIND_DRIVES, LB_SETSEL, TRUE, index);
    }
    SendDlgItemMessage(dialog, FIND_NAME, EM_LIMITTEXT, NAME_FIELD_SIZE - 1, 0);
    SendDlgItemMessage(dialog, FIND_EXTENSION, EM_LIMITTEXT, EXTENSION_FIELD_SIZE - 1, 0);
    SetFocus(GetDlgItem(dialog, FIND_NAME));
    CheckDlgButton(dialog, FIND_FIRST_BOX + 2, TRUE);  // "Ar&chiv"
    CheckDlgButton(dialog, FIND_FIRST_BOX + 5, TRUE);  // "Read&only"
    int tabStop = FOUND_TAB_STOP;
    SendDlgItemMessage(dialog, FIND_FOUND_LIST, LB_SETTABSTOPS, 1, reinterpret_cast<LPARAM>(&tabStop));
    SetSearchState(dialog, SEARCH_IDLE);
    return FALSE;  // the focus is set
}

// A name typed with its "." goes on in the extension field. A longer text keeps its "." (it
// holds more than a name part, and nothing typed is thrown away).
void onNameChanged(HWND dialog) {
    char name[NAME_FIELD_SIZE];
    const int length = GetDlgItemText(dialog, FIND_NAME, name, sizeof name);
    if (length == 0 || length > NAME_WITH_DOT || name[length - 1] != '.') return;
    name[length - 1] = '\0';
    SetDlgItemText(dialog, FIND_NAME, name);
    SendMessage(dialog, WM_NEXTDLGCTL, static_cast<WPARAM>(GetDlgItem(dialog, FIND_EXTENSION).value), TRUE);
}

// "Sear&ch": the search over the chosen drives, run here; while it runs, the button asks it to
// stop.
void onSearch(HWND dialog) {
    if (GetSearchState(dialog) != SEARCH_IDLE) {
        SetSearchState(dialog, SEARCH_CANCEL);
        return;
    }
    char name[NAME_FIELD_SIZE] = {};
    GetDlgItemText(dialog, FIND_NAME, name, sizeof name);
    if (name[0] == '\0') return;
    SetSearchState(dialog, SEARCH_RUNNING);
    int options = 0;
    for (int i = 0; i < FIND_BOX_COUNT; ++i)
        if (IsDlgButtonChecked(dialog, FIND_FIRST_BOX + i)) options |= 1 << i;
    char extension[EXTENSION_FIELD_SIZE] = {};
    GetDlgItemText(dialog, FIND_EXTENSION, extension, sizeof extension);
    char templ[FIND_TEMPLATE_LENGTH + 1];
    BuildFindTemplate(name, extension, templ);

    // The keys keep reaching the dialog: the focus goes to the button before the fields lose it.
    SendMessage(dialog, WM_NEXTDLGCTL, static_cast<WPARAM>(GetDlgItem(dialog, FIND_SEARCH).value), TRUE);
    enableSearchControls(dialog, FALSE);
    LoadDialogText(dialog, FIND_SEARCH, STR_CANCEL);
    SendDlgItemMessage(dialog, FIND_FOUND_LIST, LB_RESETCONTENT, 0, 0);

    SearchSelectedDrives(dialog, templ, options);
    if (!IsWindow(dialog)) return;

    char files[DIALOG_TEXT_LENGTH + 1] = {};
    LoadString(app.instance, STR_FOUND_FILES, files, sizeof files);
    char count[DIALOG_TEXT_LENGTH + 16];
    std::snprintf(count, sizeof count, "%d %s",
                  static_cast<int>(SendDlgItemMessage(dialog, FIND_FOUND_LIST, LB_GETCOUNT, 0, 0)), files);
    SetDlgItemText(dialog, FIND_STATUS, count);
    enableSearchControls(dialog, TRUE);
    LoadDialogText(dialog, FIND_SEARCH, STR_SEARCH);
    SetSearchState(dialog, SEARCH_IDLE);
}

// "&Change Dir" and a double click: the selected file's directory becomes current and the
// active panel's, and the dialog ends with the file's name. A member line does nothing; so does
// a directory that is gone (with a beep), and the dialog stays.
void onChangeDirectory(HWND dialog) {
    const HWND list = GetDlgItem(dialog, FIND_FOUND_LIST);
    const auto index = static_cast<WPARAM>(SendMessage(list, LB_GETCURSEL, 0, 0));
    if (static_cast<LRESULT>(index) < 0) return;
    char line[MEMBER_LINE_SIZE] = {};
    if (SendMessage(list, LB_GETTEXTLEN, index, 0) >= static_cast<LRESULT>(sizeof line)) return;
    SendMessage(list, LB_GETTEXT, index, reinterpret_cast<LPARAM>(line));
    if (line[0] == ' ' || std::strlen(line) <= FOUND_DIRECTORY_AT) return;
    AnsiToOem(line, line);
    char directory[DIRECTORY_TEXT_SIZE];
    std::snprintf(directory, sizeof directory, "%s", line + FOUND_DIRECTORY_AT);
    addTrailingBackslash(directory);
    if (changeToPanelDirectory(nullptr, directory, CHANGE_DRIVE | CHANGE_DIRECTORY) != CHANGE_DONE) {
        restorePanelDirectory();
        MessageBeep(0);
        return;
    }
    setActivePanelPath(directory);
    line[std::strcspn(line, " \t")] = '\0';
    std::snprintf(app.sharedText, sizeof app.sharedText, "%s", line);
    EndDialog(dialog, 1);
}

// "&End" and the dialog's close. While a search runs, the close (Escape, the system menu) asks
// it to stop, and the dialog stays.
void onEnd(HWND dialog, int id) {
    if (GetSearchState(dialog) != SEARCH_IDLE) {
        if (id == IDCANCEL) SetSearchState(dialog, SEARCH_CANCEL);
        return;
    }
    restorePanelDirectory();
    EndDialog(dialog, 0);
}

void onFoundList(HWND dialog, WORD notification) {
    const WORD state = GetSearchState(dialog);
    switch (notification) {
    case LBN_SELCHANGE:
        if (state == SEARCH_RUNNING) SetSearchState(dialog, SEARCH_CANCEL);
        break;
    case LBN_DBLCLK:
        // A double click during a search has asked it to stop; the walk still stands in the
        // directories it entered, so the dialog does not end before the search has.
        if (state == SEARCH_IDLE) onChangeDirectory(dialog);
        break;
    case LBN_ERRSPACE:
        // An archive reader's member line was refused: the walk sees the full list and stops.
        if (state == SEARCH_RUNNING) SetSearchState(dialog, SEARCH_FULL);
        break;
    default: break;
    }
}

BOOL onCommand(HWND dialog, int id, WORD notification) {
    switch (id) {
    case FIND_NAME:
        if (notification == EN_CHANGE) onNameChanged(dialog);
        return TRUE;
    case FIND_SEARCH: onSearch(dialog); return TRUE;
    case FIND_CHANGE_DIR:
        if (GetSearchState(dialog) == SEARCH_IDLE) onChangeDirectory(dialog);
        return TRUE;
    case FIND_FOUND_LIST: onFoundList(dialog, notification); return TRUE;
    case IDOK:
    case IDCANCEL: onEnd(dialog, id); return TRUE;
    case DIALOG_HELP: ShowHelpContext(dialog, FILE_FIND_HELP_CONTEXT); return TRUE;
    default: return FALSE;
    }
}

// The index of the file `name` in the active panel's listing, so that the cursor lands on that
// file rather than on the first entry that begins with its name (a directory "docs" for the file
// "doc"); 0 when the listing lacks it.
WPARAM entryIndexOf(const char* name) {
    PanelSnapshot panel;
    if (!snapshotActivePanel(panel)) return 0;
    for (size_t i = 0; i < panel.entries.size(); ++i)
        if (panel.entries[i].kind == KIND_FILE && entryFileName(panel.entries[i]) == name) return i;
    return 0;
}

}  // namespace

BOOL FILEFINDPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_INITDIALOG: return onInitDialog(dialog);
    case WM_COMMAND: return onCommand(dialog, static_cast<int>(LOWORD(wParam)), HIWORD(lParam));
    default: return FALSE;
    }
}

void FileFindCommand(HWND frame) {
    if (DialogBox(app.instance, MAKEINTRESOURCE(DIALOG_FILE_FIND), frame, FILEFINDPROC) != 1) return;
    // The re-reading uses the shared text itself.
    char name[SHARED_TEXT_SIZE];
    std::snprintf(name, sizeof name, "%s", app.sharedText);
    if (!app.activePanel) return;
    SendMessage(app.activePanel, FLM_REREAD, 1, 1);
    SendMessage(app.activePanel, FLM_FINDENTRY, entryIndexOf(name), reinterpret_cast<LPARAM>(name));
}
