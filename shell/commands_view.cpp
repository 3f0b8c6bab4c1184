// View and Edit: the viewer or the editor of WIN.INI started on the file under the cursor.
#include <cstring>
#include <string>

#include "core/app_state.h"
#include "core/settings.h"
#include "panels/panel_window.h"
#include "resources/string_ids.h"
#include "shell/commands_internal.h"
#include "shell/message_box.h"

namespace commands {

namespace {

constexpr int PROGRAM_SIZE = 128;  // VIEW and EDIT are read up to 127 characters
constexpr size_t LONGEST_COMMAND_LINE = 127;
constexpr UINT FIRST_INSTANCE = 32;  // WinExec results below this are failures
// The message service inserts a text only while text and message stay below 128 characters
// together; message 130 has 27, so a longer line is shown by its beginning and "...".
constexpr size_t LONGEST_SHOWN_LINE = 100;

// The name and extension of the file under the active panel's cursor; false when the panel is
// empty or the cursor stands on a directory.
bool currentFileName(std::string& name) {
    LockedPanelState state(app.activePanelState);
    if (!state || state->entryCount == 0 || !state->entries || state->cursorIndex >= state->entryCount) {
        return false;
    }
    const auto* entries = static_cast<const FileEntry*>(LocalLock(state->entries));
    if (entries == nullptr) {
        return false;
    }
    const FileEntry& entry = entries[state->cursorIndex];
    const bool isFile = entry.kind != KIND_DIRECTORY;
    if (isFile) {
        name.assign(entry.name, strnlen(entry.name, sizeof entry.name));
        const size_t extensionLength = strnlen(entry.extension, sizeof entry.extension);
        if (extensionLength > 0) {
            name += '.';
            name.append(entry.extension, extensionLength);
        }
    }
    LocalUnlock(state->entries);
    return isFile;
}

}  // namespace

void startOnCurrentFile(HWND frame, CurrentFileProgram program) {
    std::string fileName;
    if (!currentFileName(fileName)) {
        return;
    }
    char defaultProgram[PROGRAM_SIZE] = {};
    LoadString(app.instance, STR_DEFAULT_VIEWER, defaultProgram, sizeof defaultProgram);
    char programName[PROGRAM_SIZE] = {};
    ReadSettingText(ZAN_SECTION, program == CurrentFileProgram::Viewer ? KEY_VIEW : KEY_EDIT, defaultProgram,
                    programName, sizeof programName, STORE_WININI);
    // The file is named without its path: its directory is the current one.
    const std::string commandLine = std::string(programName) + " " + fileName;
    // DOS passes at most 127 characters; a longer line is not cut to something else.
    if (commandLine.size() > LONGEST_COMMAND_LINE || WinExec(commandLine.c_str(), SW_SHOWNORMAL) < FIRST_INSTANCE) {
        std::string shown = commandLine;
        if (shown.size() > LONGEST_SHOWN_LINE) {
            shown = shown.substr(0, LONGEST_SHOWN_LINE - 3) + "...";
        }
        ShowMessage(frame, MSG_UNABLE_TO_START, shown.c_str());
    }
}

}  // namespace commands
