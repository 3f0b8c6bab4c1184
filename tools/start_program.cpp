// The start dialog and the start of its command line.
#include "tools/start_program.h"

#include <cstring>
#include <string>

#include "core/app_state.h"
#include "core/listing_filter.h"
#include "core/message_service.h"
#include "core/shared_ops.h"
#include "resources/dialogs.h"
#include "resources/help_ids.h"
#include "resources/string_ids.h"
#include "tools/active_panel.h"

namespace {

constexpr UINT FIRST_INSTANCE = 32;  // WinExec results below this are failures
// The command line after the mode character: the program, a space and the parameters fill the
// shared text up to this many characters.
constexpr int COMMAND_LINE_ROOM = 124;
// The message service inserts a text only while text and message stay below 128 characters
// together; message 130 has 27, so a longer line is shown by its beginning and "...".
constexpr size_t LONGEST_SHOWN_LINE = 100;

char* commandLine() { return app.sharedText + 1; }

// The mode the start dialog offers for the file under the active panel's cursor, with its name
// behind the mode character; START_PRESET_NONE for an empty panel or a directory.
char presetFromCursor() {
    commandLine()[0] = '\0';
    PanelSnapshot panel;
    if (!snapshotActivePanel(panel) || panel.state.cursorIndex >= panel.entries.size()) return START_PRESET_NONE;
    const FileEntry& entry = panel.entries[panel.state.cursorIndex];
    if (entry.kind == KIND_DIRECTORY) return START_PRESET_NONE;
    const std::string name = entryFileName(entry);
    std::strncpy(commandLine(), name.c_str(), SHARED_TEXT_SIZE - 2);
    commandLine()[SHARED_TEXT_SIZE - 2] = '\0';
    char programs[PROGRAM_LIST_SIZE] = {};
    LoadString(app.instance, STR_PROGRAM_LIST, programs, sizeof programs);
    splitProgramList(programs);
    return isProgramExtension(entry.extension, programs) ? START_PRESET_PROGRAM : START_PRESET_PARAMETER;
}

int showCommandOf(char mode) {
    switch (mode) {
    case START_MODE_ICON: return SW_SHOWMINNOACTIVE;
    case START_MODE_MAXIMIZED: return SW_SHOWMAXIMIZED;
    default: return SW_SHOWNORMAL;
    }
}

bool checked(HWND dialog, int id) { return IsDlgButtonChecked(dialog, id) != 0; }

BOOL onInitDialog(HWND dialog) {
    CheckRadioButton(dialog, START_NORMAL, START_MAXIMIZED, START_NORMAL);
    CheckDlgButton(dialog, START_MINIMIZE_ZAN, (app.options & OPTION_MINIMIZE_ON_RUN) ? 1 : 0);
    SendDlgItemMessage(dialog, START_PROGRAM, EM_LIMITTEXT, START_PROGRAM_LENGTH, 0);
    const char preset = app.sharedText[0];
    if (preset == START_PRESET_PROGRAM || preset == START_PRESET_PARAMETER) {
        char name[SHARED_TEXT_SIZE];
        OemToAnsi(commandLine(), name);
        SetDlgItemText(dialog, preset == START_PRESET_PROGRAM ? START_PROGRAM : START_PARAMETERS, name);
    }
    return TRUE;
}

// A minimised start and minimising the frame exclude each other: the check box does not change
// while "&Icon" is chosen, and "&Icon" cannot be chosen while the check box is checked.
void onMinimizeClicked(HWND dialog) {
    if (checked(dialog, START_ICON)) return;
    CheckDlgButton(dialog, START_MINIMIZE_ZAN, checked(dialog, START_MINIMIZE_ZAN) ? 0 : 1);
}

void onModeClicked(HWND dialog, int id) {
    if (id == START_ICON && checked(dialog, START_MINIMIZE_ZAN)) return;
    CheckRadioButton(dialog, START_NORMAL, START_MAXIMIZED, id);
}

void onOk(HWND dialog) {
    const int chosen = FirstCheckedButton(dialog, START_NORMAL, START_MAXIMIZED);
    const char mode = static_cast<char>(chosen < 0 ? START_MODE_NORMAL : chosen - START_NORMAL);
    char* line = commandLine();
    GetDlgItemText(dialog, START_PROGRAM, line, START_PROGRAM_LENGTH + 1);
    const int programLength = static_cast<int>(std::strlen(line));
    char parameters[SHARED_TEXT_SIZE] = {};
    if (programLength > 0) GetDlgItemText(dialog, START_PARAMETERS, parameters, sizeof parameters);
    // Parameters cut to what fits would start the program with other arguments than typed: the
    // dialog stays open for the user to shorten them.
    if (static_cast<int>(std::strlen(parameters)) > COMMAND_LINE_ROOM - programLength) {
        MessageBeep(0);
        SetFocus(GetDlgItem(dialog, START_PARAMETERS));
        SelectEditText(dialog, START_PARAMETERS);
        return;
    }
    if (mode != START_MODE_ICON) {
        if (checked(dialog, START_MINIMIZE_ZAN)) app.options |= OPTION_MINIMIZE_ON_RUN;
        else app.options &= static_cast<OptionBits>(~OPTION_MINIMIZE_ON_RUN);
    }
    app.sharedText[0] = mode;
    AnsiToOem(line, line);
    if (programLength > 0) {
        line[programLength] = ' ';
        AnsiToOem(parameters, line + programLength + 1);
    }
    EndDialog(dialog, 1);
}

void onHelp(HWND dialog) {
    if (WinHelp(dialog, app.helpPath, HELP_CONTEXT, START_HELP_CONTEXT)) app.helpUsed = true;
}

BOOL onCommand(HWND dialog, int id) {
    switch (id) {
    case START_MINIMIZE_ZAN: onMinimizeClicked(dialog); return TRUE;
    case START_NORMAL:
    case START_ICON:
    case START_MAXIMIZED: onModeClicked(dialog, id); return TRUE;
    case IDOK: onOk(dialog); return TRUE;
    case IDCANCEL: EndDialog(dialog, 0); return TRUE;
    case DIALOG_HELP: onHelp(dialog); return TRUE;
    default: return FALSE;
    }
}

}  // namespace

BOOL STARTPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
    case WM_INITDIALOG: return onInitDialog(dialog);
    case WM_COMMAND: return onCommand(dialog, LOWORD(wParam));
    default: return FALSE;
    }
}

void StartProgram(HWND frame) {
    app.sharedText[0] = presetFromCursor();
    if (DialogBox(app.instance, MAKEINTRESOURCE(DIALOG_START), frame, STARTPROC) != 1) return;
    const int show = showCommandOf(app.sharedText[0]);
    const std::string line = commandLine();
    if (WinExec(line.c_str(), static_cast<UINT>(show)) < FIRST_INSTANCE) {
        const std::string shown =
            line.size() > LONGEST_SHOWN_LINE ? line.substr(0, LONGEST_SHOWN_LINE - 3) + "..." : line;
        ShowMessage(frame, MSG_UNABLE_TO_START, shown.c_str());
        return;
    }
    if (show != SW_SHOWMINNOACTIVE && (app.options & OPTION_MINIMIZE_ON_RUN) && IsWindow(frame))
        ShowWindow(frame, SW_SHOWMINNOACTIVE);
}
