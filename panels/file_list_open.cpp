// Opening the cursor entry of a file list (double click or Enter): entering a directory or going
// up, starting a program, or opening a file through its WIN.INI "EXTENSIONS" association.
//
// A command line is built from names and handed to WinExec, which starts the program with an
// argument vector and never through a shell: a file name stays data.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "core/app_state.h"
#include "core/listing_filter.h"
#include "core/listing_paths.h"
#include "core/message_service.h"
#include "core/panel_messages.h"
#include "core/settings.h"
#include "panels/file_list_internal.h"
#include "resources/command_ids.h"
#include "resources/string_ids.h"

namespace {

// A command line, as DOS can pass it.
constexpr size_t COMMAND_LINE_SIZE = 128;
// An association is read up to this many characters.
constexpr int ASSOCIATION_SIZE = 120;
// "name.ext" of a directory.
constexpr size_t FULL_NAME_SIZE = ENTRY_NAME_SIZE + ENTRY_EXTENSION_SIZE;

enum class OpenedBy { DoubleClick, Key };

bool keyHeld(int vk) { return GetKeyState(vk) < 0; }

// Enters the directory `entry` of the panel, or goes up for "..", and reads it; after going up
// the cursor lands on the directory just left.
void openDirectory(HWND list, const FileEntry& entry) {
    const HWND panel = GetParent(list);
    char left[FULL_NAME_SIZE] = {};
    bool remembered = false;
    int changed = CHANGE_DIRECTORY_FAILED;
    {
        LockedPanelState state(panel);
        if (!state) return;
        char* path = state->path;
        bool pathReady;
        if (entry.name[1] == '.') {
            remembered = cutLastComponent(path, left) == CUT_DONE;
            // The parent vanished too: the nearest directory above that exists, cursor on top.
            if (climbToExistingDirectory(state->drive, path)) remembered = false;
            pathReady = true;
        } else {
            char name[FULL_NAME_SIZE + 1];
            if (entry.extension[0] != '\0')
                std::snprintf(name, sizeof name, "%.8s.%.3s\\", entry.name, entry.extension);
            else std::snprintf(name, sizeof name, "%.8s\\", entry.name);
            // A path DOS cannot hold is not entered: the panel then reads where it is.
            pathReady = std::strlen(path) + std::strlen(name) < PANEL_PATH_SIZE;
            if (pathReady) std::strcat(path, name);
        }
        char text[DIRECTORY_TEXT_SIZE];
        if (pathReady) changed = changeToPanelDirectory(state.get(), text, CHANGE_DIRECTORY);
    }
    // When the change failed the panel adopts the directory that is still current.
    SendMessage(panel, FLM_REREAD, 1, 0);
    if (changed == CHANGE_DONE && remembered && IsWindow(list)) {
        SendMessage(list, FLM_FINDENTRY, 0, reinterpret_cast<LPARAM>(left));
    }
}

// The command line of an association value for a file named `name` (without extension): the
// value cut at the character before its last "^", a blank, the name and what followed the "^";
// a value without "^" as it stands.
std::string associationCommand(const char* value, const char* name) {
    const char* caret = std::strrchr(value, '^');
    if (!caret) return value;
    const size_t cut = caret > value ? static_cast<size_t>(caret - value) - 1 : 0;
    std::string command(value, cut);
    command += ' ';
    command += name;
    command += caret + 1;
    return command;
}

// A batch file without an association of its own: it is started as a program is (WinExec runs
// it in the DOS emulator) rather than offered to the Start Programs dialog.
bool unassociatedBatch(const FileEntry& entry) {
    char value[ASSOCIATION_SIZE];
    ReadSettingText(SECTION_EXTENSIONS, entry.extension, ".", value, sizeof value, STORE_WININI);
    return std::strcmp(entry.extension, "bat") == 0 && value[0] == '.';
}

// Starts the command line, minimised without activation with Shift, maximised with Ctrl.
void startCommand(const std::string& command) {
    const UINT show = keyHeld(VK_SHIFT) ? SW_SHOWMINNOACTIVE : keyHeld(VK_CONTROL) ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL;
    // WinExec refuses a command line longer than DOS can pass; so does this, with the message.
    const UINT result = command.size() < COMMAND_LINE_SIZE ? WinExec(command.c_str(), show) : 0;
    if (result < 32) {
        ShowMessage(app.frame, MSG_UNABLE_TO_START, command.c_str());
    } else if (show != SW_SHOWMINNOACTIVE && (app.options & OPTION_MINIMIZE_ON_RUN)) {
        ShowWindow(app.frame, SW_SHOWMINNOACTIVE);
    }
}

// Starts a program of the listing, or the program its extension is associated with; without an
// association the frame opens the Start Programs dialog.
void openFile(HWND list, const FileEntry& entry, OpenedBy by) {
    // The first click of the double click toggled the file; a Space without key data toggles it
    // back.
    if (by == OpenedBy::DoubleClick) PostMessage(list, WM_KEYDOWN, VK_SPACE, 0);

    char programs[PROGRAM_LIST_SIZE] = {};
    LoadString(app.instance, STR_PROGRAM_LIST, programs, sizeof programs);
    splitProgramList(programs);
    std::string command;
    if (isProgramExtension(entry.extension, programs) || unassociatedBatch(entry)) {
        LockedPanelState state(GetParent(list));
        if (!state) return;
        char line[COMMAND_LINE_SIZE + FULL_NAME_SIZE + 2];
        std::snprintf(line, sizeof line, "%c:%.63s%.8s.%.3s", state->drive, state->path, entry.name, entry.extension);
        command = line;
    } else {
        char value[ASSOCIATION_SIZE];
        ReadSettingText(SECTION_EXTENSIONS, entry.extension, ".", value, sizeof value, STORE_WININI);
        if (value[0] == '.') {
            SendMessage(app.frame, WM_COMMAND, CMD_START, 0);  // for a file without association
            return;
        }
        // WIN.INI is in the display set; a command line is in the file system's, as its names are.
        AnsiToOem(value, value);
        command = associationCommand(value, entry.name);
    }
    startCommand(command);
}

void openCursorEntry(HWND list, OpenedBy by) {
    FileEntry entry;
    {
        ListContext context(list);
        if (context.empty()) return;
        entry = context.cursorEntry();
    }
    const HCURSOR previous = SetCursor(app.waitCursor);
    if (entry.kind == KIND_DIRECTORY) openDirectory(list, entry);
    else openFile(list, entry, by);
    SetCursor(previous);
}

}  // namespace

void onLButtonDblClk(HWND list, POINT point) {
    {
        ListContext context(list);
        if (context.empty() || listDrag.shiftSelecting) return;
        const PanelState& state = *context.state();
        const int row = rowAt(point.y);
        if (point.y < 0 || row >= std::min<int>(visibleRows(state), state.entryCount)) return;
    }
    openCursorEntry(list, OpenedBy::DoubleClick);
}

void openByKey(HWND list) {
    {
        ListContext context(list);
        if (context.empty() || listDrag.shiftSelecting || !cursorVisible(*context.state())) return;
    }
    openCursorEntry(list, OpenedBy::Key);
}
