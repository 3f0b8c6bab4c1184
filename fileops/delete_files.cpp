// Delete of files and empty directories.
#include "fileops/delete_files.h"

#include <cstdio>

#include "core/message_service.h"
#include "fileops/broadcast_change.h"
#include "fileops/listing_access.h"
#include "fileops/program_user.h"
#include "fileops/target_path.h"
#include "platform/dos.h"
#include "resources/command_ids.h"
#include "resources/string_ids.h"

namespace {

struct Deleting {
    FileOperation& operation;
    char directory[PANEL_DIRECTORY_SIZE];
    QuestionOwner owner;
};

// Removes one entry: a directory (empty) or a file. A read-only one that DOS refuses is made
// writable and removed then (a link that shows its target's mark goes at once, and the target
// keeps it); one that still cannot be removed gets its attributes back.
int removeEntry(const char* path, const EntryFacts& entry) {
    const auto remove = [&] { return entry.kind == KIND_DIRECTORY ? dosRemoveDirectory(path) : dosDelete(path); };
    int error = remove();
    if (error == 0 || !(entry.attributes & FA_RDONLY)) return error;
    dosSetAttributes(path, FA_NORMAL);
    error = remove();
    if (error != 0) dosSetAttributes(path, entry.attributes & 0x27);
    return error;
}

int failureMessage(const EntryFacts& entry) {
    return entry.kind == KIND_DIRECTORY ? MSG_CANNOT_DELETE_DIRECTORY : MSG_CANNOT_DELETE_FILE;
}

void counted(FileOperation& operation, const EntryFacts& entry) {
    if (entry.kind == KIND_DIRECTORY) ++operation.directoriesDone;
    else ++operation.filesDone;
}

// The cursor entry: every answer other than Yes or All ends the command, and so does a failure.
void deleteCursorEntry(Deleting& d, const PanelState& state) {
    FileOperation& operation = d.operation;
    EntryFacts entry;
    const int index = nextEntry(state, -2);
    if (index < 0 || !entryAt(state, index, entry)) return;
    char path[TARGET_PATH_SIZE];
    std::snprintf(path, sizeof path, "%s%s", d.directory, entry.fileName);
    if (ConfirmStep(operation, CONFIRM_DELETE, MSG_DELETE_ENTRY, path, d.owner) != StepAnswer::Go) return;
    // Only files are asked about their read-only mark here, as DOS would refuse the directory.
    if (entry.kind != KIND_DIRECTORY && (entry.attributes & FA_RDONLY) &&
        ConfirmStep(operation, CONFIRM_DELETE_READONLY, MSG_DELETE_READONLY, path, d.owner) != StepAnswer::Go)
        return;
    if (entry.kind == KIND_DIRECTORY) entry.attributes = static_cast<BYTE>(entry.attributes & ~FA_RDONLY);
    if (removeEntry(path, entry) != 0) {
        operation.user.ask(d.owner, failureMessage(entry), path);
        return;
    }
    counted(operation, entry);
}

// The selected entries, one per pass of the idle loop.
void deleteSelectedEntries(Deleting& d, const PanelState& state) {
    FileOperation& operation = d.operation;
    int index = -1;
    while (NextStep(operation)) {
        index = nextEntry(state, index);
        EntryFacts entry;
        if (index < 0 || !entryAt(state, index, entry)) break;
        char path[TARGET_PATH_SIZE];
        std::snprintf(path, sizeof path, "%s%s", d.directory, entry.fileName);
        operation.user.showProgress(path, nullptr);
        StepAnswer answer = ConfirmStep(operation, CONFIRM_DELETE, MSG_DELETE_ENTRY, path);
        if (answer == StepAnswer::Go && (entry.attributes & FA_RDONLY))
            answer = ConfirmStep(operation, CONFIRM_DELETE_READONLY, MSG_DELETE_READONLY, path);
        if (answer == StepAnswer::Stop) break;
        if (answer == StepAnswer::Skip) continue;
        if (removeEntry(path, entry) != 0) ReportFailure(operation, failureMessage(entry), path);
        else counted(operation, entry);
    }
}

}  // namespace

int DeleteSelectionWith(OperationUser& user, PanelState& state, ConfirmBits confirmations) {
    FileOperation operation(user, CMD_DELETE, confirmations);
    Deleting d{operation, {}, QuestionOwner::OwnerWindow};
    panelDirectory(state, d.directory);
    if (state.selectedCount == 0) {
        deleteCursorEntry(d, state);
    } else {
        const bool directories = state.selectionKind == KIND_DIRECTORY;
        if (!(confirmations & CONFIRM_DELETE)) {
            char count[16];
            std::snprintf(count, sizeof count, "%u", static_cast<unsigned>(state.selectedCount));
            if (user.ask(QuestionOwner::OwnerWindow, directories ? MSG_DELETE_DIRECTORIES : MSG_DELETE_FILES, count) !=
                MESSAGE_OK)
                return 0;
        }
        d.owner = QuestionOwner::ProgressWindow;
        user.openProgress(CMD_DELETE, directories ? STR_DELETING_DIRECTORY : STR_DELETING_FILE,
                          ProgressLines::SourceOnly);
        deleteSelectedEntries(d, state);
        user.closeProgress();
    }
    if (operation.directoriesDone > 0) BroadcastChange(MakeChangeNotice(CHG_TREE_GONE, d.directory));
    else if (operation.filesDone > 0) BroadcastChange(MakeChangeNotice(CHG_REMOVED, d.directory));
    return 0;
}

int DeleteSelection(HWND owner, PanelState& state, ConfirmBits confirmations) {
    ProgramUser user(owner);
    return DeleteSelectionWith(user, state, confirmations);
}
