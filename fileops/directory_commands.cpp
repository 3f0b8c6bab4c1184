// Create and rename of directories.
#include "fileops/directory_commands.h"

#include <cstdio>
#include <cstring>

#include "core/panel_messages.h"
#include "core/shared_ops.h"
#include "fileops/broadcast_change.h"
#include "fileops/listing_access.h"
#include "fileops/program_user.h"
#include "fileops/target_path.h"
#include "platform/dos.h"
#include "resources/command_ids.h"
#include "resources/string_ids.h"

namespace {

// The longest name the cursor is sent to: a "name.ext".
constexpr int CURSOR_NAME_LENGTH = 13;

// The active panel's cursor goes to the entry whose name begins with `name` (OEM, lower-cased
// here as the listing keeps names).
void moveCursorTo(const PanelState& active, const char* name) {
    char lower[CURSOR_NAME_LENGTH + 1];
    std::snprintf(lower, sizeof lower, "%s", name);
    lowerOemText(lower);
    const HWND panel = PanelWindowOf(active);
    if (panel) SendMessage(panel, FLM_FINDENTRY, 0, reinterpret_cast<LPARAM>(lower));
}

// The first level of a relative path, which lands in the panel's own directory; empty for a path
// from the root or from a drive, and for one whose second character is "." (".." among them).
void firstLevel(const char* text, char (&name)[CURSOR_NAME_LENGTH + 1]) {
    name[0] = '\0';
    if (text[0] == '\\' || (text[0] != '\0' && (text[1] == '.' || text[1] == ':'))) return;
    std::snprintf(name, sizeof name, "%.*s", static_cast<int>(std::strcspn(text, "\\")), text);
}

// A new name stays a name in the panel's directory: no path, no drive, neither "." nor "..".
bool plainName(const char* name) { return name[0] != '\0' && name[0] != '.' && !std::strpbrk(name, "\\/:"); }

}  // namespace

void CreateDirectoryWith(OperationUser& user, PanelState& active) {
    char text[TARGET_PATH_SIZE] = {};
    if (!user.chooseTarget(CMD_CREATE_DIRECTORY, text, sizeof text) || text[0] == '\0') return;
    char cursorName[CURSOR_NAME_LENGTH + 1];
    firstLevel(text, cursorName);
    char notice[TARGET_PATH_SIZE];
    if (CreateDirectoryPath(text, true, notice) != CREATE_PATH_DONE) {
        user.ask(QuestionOwner::OwnerWindow, MSG_CANNOT_CREATE_DIRECTORY, text);
        return;
    }
    // When every level existed already the notice names no directory and no panel reads again.
    BroadcastChange(MakeChangeNotice(CHG_TREE, notice));
    if (cursorName[0] != '\0') moveCursorTo(active, cursorName);
}

void RenameDirectoryWith(OperationUser& user, PanelState& active) {
    if (active.selectedCount != 0 && active.selectionKind != KIND_DIRECTORY) return;
    EntryFacts entry;
    if (!entryAt(active, active.cursorIndex, entry) || entry.kind != KIND_DIRECTORY) return;
    char newName[TARGET_PATH_SIZE];
    std::snprintf(newName, sizeof newName, "%s", entry.fileName);
    if (!user.chooseDirectoryName(newName, sizeof newName)) return;
    char directory[PANEL_DIRECTORY_SIZE];
    panelDirectory(active, directory);
    char from[TARGET_PATH_SIZE], to[TARGET_PATH_SIZE];
    std::snprintf(from, sizeof from, "%s%s", directory, entry.fileName);
    const bool fits = std::strlen(directory) + std::strlen(newName) < sizeof to;
    if (fits) std::memcpy(::stpcpy(to, directory), newName, std::strlen(newName) + 1);
    // ".." would name the parent directory, and a path would move the directory elsewhere.
    const bool renamed = fits && plainName(entry.fileName) && plainName(newName) && dosRename(from, to) == 0;
    if (!renamed) {
        user.ask(QuestionOwner::OwnerWindow, MSG_CANNOT_RENAME_DIRECTORY, entry.fileName);
        moveCursorTo(active, entry.fileName);
        return;
    }
    BroadcastChange(MakeChangeNotice(CHG_CHANGED, directory));
    moveCursorTo(active, newName);
}

void CreateDirectoryCommand(HWND owner, PanelState& active) {
    ProgramUser user(owner);
    CreateDirectoryWith(user, active);
}

void RenameDirectoryCommand(HWND owner, PanelState& active) {
    ProgramUser user(owner);
    RenameDirectoryWith(user, active);
}
