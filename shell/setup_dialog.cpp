// The setup dialog: fills its three fields from WIN.INI, proposes a settings file beside the
// current directory, and on OK writes SHORTDIR, makes sure the settings file exists and writes
// the editor and viewer.
#include "shell/setup_dialog.h"

#include <cstdio>
#include <cstring>

#include "core/app_state.h"
#include "core/shared_ops.h"
#include "core/settings.h"
#include "platform/dos.h"
#include "resources/dialogs.h"
#include "resources/help_ids.h"
#include "resources/string_ids.h"
#include "tools/drive_bar.h"

namespace {

// SHORTDIR is read back at start-up up to 63 characters; a longer path typed here would be read
// cut at the next start and name another file.
constexpr int kSettingsPathLimit = 63;
constexpr int kProgramLimit = 127;
constexpr size_t kMaxCurrentDirectory = 49;
constexpr int kTextSize = 128;

// Fills a program field from its WIN.INI key, with "notiz.exe" when the key is empty.
void fillProgramField(HWND dialog, int field, WORD key) {
    char program[kTextSize];
    ReadSettingText(ZAN_SECTION, key, "", program, sizeof program, STORE_WININI);
    if (program[0] == '\0') LoadString(app.instance, STR_DEFAULT_VIEWER, program, sizeof program);
    SetDlgItemText(dialog, field, program);
    SendDlgItemMessage(dialog, field, EM_LIMITTEXT, kProgramLimit, 0);
}

// At the first start the frame is not shown yet: the dialog is centred on the screen rather than
// over the frame's hidden place.
void centreOnScreenWithoutVisibleOwner(HWND dialog) {
    const HWND owner = GetWindow(dialog, GW_OWNER);
    if (owner && IsWindowVisible(owner)) return;
    RECT r;
    GetWindowRect(dialog, &r);
    const int width = r.right - r.left, height = r.bottom - r.top;
    MoveWindow(dialog, (GetSystemMetrics(SM_CXSCREEN) - width) / 2, (GetSystemMetrics(SM_CYSCREEN) - height) / 2, width,
               height, FALSE);
}

BOOL onInitDialog(HWND dialog) {
    centreOnScreenWithoutVisibleOwner(dialog);
    if (app.dialogCommand == SETUP_AT_START) EnableWindow(GetDlgItem(dialog, IDCANCEL), FALSE);
    char path[kTextSize];
    ReadSettingText(ZAN_SECTION, KEY_SHORTDIR, "", path, kSettingsPathLimit + 1, STORE_WININI);
    if (path[0] == '\0') {
        proposeSettingsPath(path, sizeof path);
        std::strcpy(app.privateSettingsPath, path);
    }
    // Paths are DOS (OEM) texts; the field shows them in the display set.
    OemToAnsi(path, path);
    SetDlgItemText(dialog, SETUP_SETTINGS_PATH, path);
    SendDlgItemMessage(dialog, SETUP_SETTINGS_PATH, EM_LIMITTEXT, kSettingsPathLimit, 0);
    fillProgramField(dialog, SETUP_EDITOR, KEY_EDIT);
    fillProgramField(dialog, SETUP_VIEWER, KEY_VIEW);
    return TRUE;
}

// Makes sure the settings file exists, creating it empty when it is missing. The profile
// functions do it, so the file is made where they will look for it: a bare name beside WIN.INI,
// a path on its drive.
bool ensureFileExists(const char* path) { return WritePrivateProfileString(nullptr, nullptr, nullptr, path) != FALSE; }

void writeProgramField(HWND dialog, int field, WORD key) {
    char program[kTextSize];
    if (GetDlgItemText(dialog, field, program, sizeof program) > 0)
        WriteSettingText(ZAN_SECTION, key, program, STORE_WININI);
}

void onOk(HWND dialog) {
    GetDlgItemText(dialog, SETUP_SETTINGS_PATH, app.privateSettingsPath, sizeof app.privateSettingsPath);
    if (app.privateSettingsPath[0] == '\0') {
        MessageBeep(0);
        return;
    }
    AnsiToOem(app.privateSettingsPath, app.privateSettingsPath);
    WriteSettingText(ZAN_SECTION, KEY_SHORTDIR, app.privateSettingsPath, STORE_WININI);
    if (!ensureFileExists(app.privateSettingsPath)) {
        MessageBeep(0);
        return;
    }
    writeProgramField(dialog, SETUP_EDITOR, KEY_EDIT);
    writeProgramField(dialog, SETUP_VIEWER, KEY_VIEW);
    if (app.dialogCommand == SETUP_FROM_MENU) ScanDrives();
    EndDialog(dialog, 1);
}

void onHelp(HWND dialog) { ShowHelpContext(dialog, SETUP_HELP_CONTEXT); }

BOOL onCommand(HWND dialog, int id) {
    switch (id) {
    case IDOK: onOk(dialog); return TRUE;
    case IDCANCEL: EndDialog(dialog, 0); return TRUE;
    case DIALOG_HELP: onHelp(dialog); return TRUE;
    default: return FALSE;
    }
}

}  // namespace

void proposeSettingsPath(char* buffer, int size) {
    char directory[64] = {};
    char current[kTextSize] = {};
    if (dosGetCurrentDirectory(0, directory) == 0) {
        std::snprintf(current, sizeof current, "%c:\\%s", 'a' + dosGetCurrentDisk(), directory);
        lowerOemText(current);
    }
    if (std::strlen(current) > kMaxCurrentDirectory) current[0] = '\0';
    char file[16];
    LoadString(app.instance, STR_DEFAULT_SETTINGS_FILE, file, sizeof file);
    const size_t length = std::strlen(current);
    const char* separator = length > 0 && current[length - 1] == '\\' ? "" : "\\";
    std::snprintf(buffer, static_cast<size_t>(size), "%s%s%s", current, separator, file);
}

BOOL SETUPPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
    case WM_INITDIALOG: return onInitDialog(dialog);
    case WM_COMMAND: return onCommand(dialog, LOWORD(wParam));
    default: return FALSE;
    }
}

int SetupCommand(HWND frame, WORD mode) {
    app.dialogCommand = mode;
    return DialogBox(app.instance, MAKEINTRESOURCE(DIALOG_SETUP), frame, SETUPPROC) == 1 ? 1 : 0;
}
