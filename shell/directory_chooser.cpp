// The directory chooser: list 301 and text 401 show the current directory's subdirectories and
// the drives, and walking them changes the program's current directory; OK keeps it for the
// active panel, Cancel goes back to the panel's own.
#include "shell/directory_chooser.h"

#include <cstring>

#include "core/app_state.h"
#include "core/listing_paths.h"
#include "core/panel_messages.h"
#include "core/shared_ops.h"
#include "core/shortcuts.h"
#include "panels/panel_window.h"
#include "resources/dialogs.h"
#include "resources/help_ids.h"
#include "shell/change_fast.h"
#include "shell/dialog_helpers.h"
#include "shell/shortcut_list.h"

namespace {

constexpr UINT kDirectoriesAndDrives = DDL_DIRECTORY | DDL_DRIVES | DDL_EXCLUSIVE;
constexpr const char* kAllFiles = "*.*";
// A directory or drive with its pattern; DlgDirSelect asks for 128 bytes.
constexpr size_t kSearchPathSize = 128;

// Lists the subdirectories and drives of `searchPath` ("c:*.*", "dos\*.*", "c:\dos\*.*") and shows
// its directory, which becomes current; false, and nothing changed, when it does not exist.
bool listDirectories(HWND dialog, char* searchPath) {
    return DlgDirList(dialog, searchPath, CHOOSER_DIRECTORIES, CHOOSER_CURRENT, kDirectoriesAndDrives) != 0;
}

bool appendPattern(char* searchPath) {
    if (std::strlen(searchPath) + std::strlen(kAllFiles) >= kSearchPathSize) return false;
    std::strcat(searchPath, kAllFiles);
    return true;
}

// Without a readable current directory the list offers the drives.
void copyDriveList(HWND dialog) {
    const auto count = static_cast<int>(SendMessage(app.driveListBox, LB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
        char drive[kSearchPathSize] = {};
        if (SendMessage(app.driveListBox, LB_GETTEXTLEN, i, 0) >= static_cast<LRESULT>(kSearchPathSize)) continue;
        SendMessage(app.driveListBox, LB_GETTEXT, i, reinterpret_cast<LPARAM>(drive));
        SendDlgItemMessage(dialog, CHOOSER_DIRECTORIES, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(drive));
    }
}

// The active panel's drive and path become the current directory again.
void makePanelDirectoryCurrent() {
    LockedPanelState state(app.activePanelState);
    if (!state) return;
    char text[DIRECTORY_TEXT_SIZE];
    changeToPanelDirectory(state.get(), text, CHANGE_DRIVE | CHANGE_DIRECTORY);
}

BOOL onInitDialog(HWND dialog) {
    char searchPath[kSearchPathSize] = "*.*";
    if (!listDirectories(dialog, searchPath)) copyDriveList(dialog);
    chooser::fillShortcutList(dialog);
    SendDlgItemMessage(dialog, CHOOSER_NAME, EM_LIMITTEXT, SHORTCUT_NAME_LENGTH, 0);
    SendDlgItemMessage(dialog, CHOOSER_DIRECTORIES, LB_SETCURSEL, 0, 0);
    SendDlgItemMessage(dialog, CHOOSER_SHORTCUTS, LB_SETCURSEL, 0, 0);
    SetFocus(GetDlgItem(dialog, CHOOSER_SHORTCUTS));
    return FALSE;
}

// Change D&irectory, or a double click in the list: into the selected directory or drive.
void walk(HWND dialog) {
    if (SendDlgItemMessage(dialog, CHOOSER_DIRECTORIES, LB_GETCURSEL, 0, 0) == LB_ERR) return;
    char searchPath[kSearchPathSize];
    DlgDirSelect(dialog, searchPath, CHOOSER_DIRECTORIES);
    if (appendPattern(searchPath)) listDirectories(dialog, searchPath);
}

// Choose Sho&rtcut, or a double click in the shortcut list: to the shortcut's directory. One
// that no longer exists leaves the lists as they are.
void chooseShortcut(HWND dialog) {
    char searchPath[kSearchPathSize];
    if (!chooser::selectedShortcutPath(dialog, searchPath, sizeof searchPath)) return;
    if (addTrailingBackslash(searchPath, sizeof searchPath) && appendPattern(searchPath))
        listDirectories(dialog, searchPath);
}

void onOk(HWND dialog) {
    BuildChangeFastPopup();
    char directory[DIRECTORY_TEXT_SIZE];
    GetDlgItemText(dialog, CHOOSER_CURRENT, directory, sizeof directory);
    // The text shows a drive and a path once a directory was listed; a panel path the panel
    // cannot take leaves it where it is, and its own directory becomes current again.
    if (directory[0] != '\0' && directory[1] == ':') {
        AnsiToOem(directory, directory);
        setActivePanelPath(directory);
    }
    makePanelDirectoryCurrent();
    EndDialog(dialog, 1);
}

void onCancel(HWND dialog) {
    BuildChangeFastPopup();
    makePanelDirectoryCurrent();
    EndDialog(dialog, 0);
}

BOOL onCommand(HWND dialog, int id, WORD notification) {
    switch (id) {
    case CHOOSER_DIRECTORIES:
        if (notification == LBN_DBLCLK) walk(dialog);
        return TRUE;
    case CHOOSER_SHORTCUTS:
        if (notification == LBN_SELCHANGE) chooser::onShortcutSelected(dialog);
        if (notification == LBN_DBLCLK) chooseShortcut(dialog);
        return TRUE;
    case CHOOSER_CHANGE_DIRECTORY: walk(dialog); return TRUE;
    case CHOOSER_CHOOSE_SHORTCUT: chooseShortcut(dialog); return TRUE;
    case CHOOSER_NEW: chooser::newShortcut(dialog); return TRUE;
    case CHOOSER_CHANGE_NAME: chooser::changeShortcutName(dialog); return TRUE;
    case CHOOSER_DELETE: chooser::deleteShortcut(dialog); return TRUE;
    case CHOOSER_CHANGE_PATH: chooser::changeShortcutPath(dialog); return TRUE;
    case IDOK: onOk(dialog); return TRUE;
    case IDCANCEL: onCancel(dialog); return TRUE;
    case DIALOG_HELP: ShowHelpContext(dialog, CHOOSER_HELP_CONTEXT); return TRUE;
    default: return FALSE;
    }
}

}  // namespace

BOOL GETDIRPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_INITDIALOG: return onInitDialog(dialog);
    case WM_COMMAND: return onCommand(dialog, LOWORD(wParam), HIWORD(lParam));
    default: return FALSE;
    }
}

int ChooseDirectoryCommand(HWND frame) {
    const int result = DialogBox(app.instance, MAKEINTRESOURCE(DIALOG_CHOOSE_DIRECTORY), frame, GETDIRPROC);
    if (result != 1) return 0;
    SendMessage(app.activePanel, FLM_REREAD, 1, 1);
    return 1;
}
