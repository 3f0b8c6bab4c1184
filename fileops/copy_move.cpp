// Copy, move and rename of the selected files of a panel.
#include "fileops/copy_move.h"

#include <cstdio>
#include <cstring>

#include "core/listing_paths.h"
#include "core/listing_selection.h"
#include "core/locked_entries.h"
#include "core/message_service.h"
#include "core/operation_word.h"
#include "core/shared_ops.h"
#include "fileops/broadcast_change.h"
#include "fileops/file_data.h"
#include "fileops/listing_access.h"
#include "fileops/name_template.h"
#include "fileops/program_user.h"
#include "fileops/target_path.h"
#include "platform/dos.h"
#include "resources/command_ids.h"
#include "resources/string_ids.h"

namespace {

// One run of the operation.
struct Copying {
    FileOperation& operation;
    PanelState& source;
    bool move;
    char sourceDirectory[PANEL_DIRECTORY_SIZE];  // "d:" and the panel path
    CopyTarget target;
    bool intoSourceDirectory;  // the target directory is the source panel's own
    CopyBuffer buffer;
};

// Nothing to copy: directories are selected, or nothing is and the cursor is on a directory.
bool selectionHoldsNoFiles(const PanelState& state) {
    if (state.entryCount == 0) return true;
    if (state.selectedCount != 0) return state.selectionKind == KIND_DIRECTORY;
    const LockedEntries entries(state);
    return !entries.get() || state.cursorIndex >= state.entryCount ||
           entries.get()[state.cursorIndex].kind == KIND_DIRECTORY;
}

// The target's name and path: the template applied, a final "." dropped (a name without
// extension). False when the name is empty or the path does not fit its 128 characters: the file
// then fails rather than go to another name.
bool composeTarget(const Copying& c, const char* fileName, char (&name)[TARGET_PATH_SIZE],
                   char (&path)[TARGET_PATH_SIZE]) {
    if (!ApplyNameTemplate(fileName, c.target.templ, name, sizeof name)) return false;
    const size_t length = std::strlen(name);
    if (length > 0 && name[length - 1] == '.') name[length - 1] = '\0';
    if (name[0] == '\0') return false;
    return static_cast<size_t>(std::snprintf(path, sizeof path, "%s%s", c.target.directory, name)) < sizeof path;
}

// Steps 3a-3b for an existing target: whether to go on replacing it.
StepAnswer confirmReplacing(Copying& c, const char* sourcePath, const char* targetPath, BYTE existing) {
    FileOperation& operation = c.operation;
    // A directory cannot be replaced by a file: no question would change that.
    if (existing & FA_DIREC) return ReportFailure(operation, MSG_CANNOT_COPY_FILE, sourcePath);
    // Two names of one host file (a link inside the drive and its target, a hard link): creating
    // the target would truncate the source.
    bool same = false;
    if (dosSameFile(sourcePath, targetPath, same) != 0)
        return ReportFailure(operation, MSG_CANNOT_COPY_FILE, sourcePath);
    if (same) return ReportSkipped(operation, MSG_FILES_ONTO_THEMSELVES, nullptr);
    StepAnswer answer = ConfirmStep(operation, CONFIRM_REPLACE, MSG_FILE_EXISTS, targetPath);
    if (answer != StepAnswer::Go || !(existing & FA_RDONLY)) return answer;
    answer = ConfirmStep(operation, CONFIRM_DELETE_READONLY, MSG_OVERWRITE_READONLY, targetPath);
    if (answer == StepAnswer::Go) dosSetAttributes(targetPath, FA_NORMAL);
    return answer;
}

// Whether the target has the attributes `wanted` already, so that setting them can be left out:
// a renamed file keeps its own (unless they were cleared for the move), and a file that DOS
// created anew has the archive attribute alone. A target that existed before keeps whatever it
// had, so it is always set.
bool targetHas(const Copying& c, bool targetExisted, bool sourceMadeWritable, BYTE listed, const char* sourcePath,
               const char* targetPath, BYTE wanted) {
    if (c.move && MovesByRename(sourcePath, targetPath)) return !sourceMadeWritable && listed == wanted;
    return !targetExisted && wanted == FA_ARCH;
}

void copyOneFile(Copying& c, int index, const EntryFacts& entry) {
    FileOperation& operation = c.operation;
    char sourcePath[TARGET_PATH_SIZE];
    std::snprintf(sourcePath, sizeof sourcePath, "%s%s", c.sourceDirectory, entry.fileName);
    char targetName[TARGET_PATH_SIZE];
    char targetPath[TARGET_PATH_SIZE] = {};
    const bool composed = composeTarget(c, entry.fileName, targetName, targetPath);
    operation.user.showProgress(sourcePath, targetPath);
    if (!composed) {
        ReportFailure(operation, MSG_CANNOT_COPY_FILE, sourcePath);
        return;
    }
    if (c.intoSourceDirectory && std::strcmp(targetName, entry.fileName) == 0) {
        ReportSkipped(operation, MSG_FILES_ONTO_THEMSELVES, nullptr);
        return;
    }
    BYTE existing = 0;
    const bool targetExists = dosGetAttributes(targetPath, existing) == 0;
    if (targetExists && confirmReplacing(c, sourcePath, targetPath, existing) != StepAnswer::Go) return;
    bool sourceMadeWritable = false;
    if (c.move && (entry.attributes & FA_RDONLY)) {
        // Asked before an existing target is deleted, so that No leaves both files as they are.
        if (ConfirmStep(operation, CONFIRM_DELETE_READONLY, MSG_DELETE_READONLY, sourcePath) != StepAnswer::Go) return;
        dosSetAttributes(sourcePath, FA_NORMAL);
        sourceMadeWritable = true;
    }
    if (c.move && targetExists) dosDelete(targetPath);
    const int result = c.move ? MoveFileData(sourcePath, targetPath, c.buffer.data, c.buffer.size)
                              : CopyFileData(sourcePath, targetPath, c.buffer.data, c.buffer.size);
    if (result != FILE_DATA_DONE) {
        // A failed file leaves its source as it was.
        if (sourceMadeWritable) dosSetAttributes(sourcePath, entry.attributes);
        ReportFailure(operation, MSG_CANNOT_COPY_FILE, sourcePath);
        return;
    }
    deselect(c.source, index);
    const auto wanted = static_cast<BYTE>(entry.attributes | (c.move ? 0 : FA_ARCH));
    if (!targetHas(c, targetExists, sourceMadeWritable, entry.attributes, sourcePath, targetPath, wanted))
        dosSetAttributes(targetPath, wanted);
    ++operation.filesDone;
}

void copyFiles(Copying& c) {
    int index = -1;
    while (NextStep(c.operation)) {
        index = nextEntry(c.source, index);
        EntryFacts entry;
        if (index < 0 || !entryAt(c.source, index, entry)) break;
        copyOneFile(c, index, entry);
    }
}

void broadcast(WORD code, const char* directory) { BroadcastChange(MakeChangeNotice(code, directory)); }

// The notices at the end: the panels of the directories that changed read them again.
void announceChanges(const Copying& c) {
    if (!c.move) {
        RepaintPanel(PanelWindowOf(c.source));
        broadcast(CHG_COPIED, c.target.directory);
    } else if (c.intoSourceDirectory) {
        broadcast(CHG_CHANGED, c.target.directory);
    } else {
        broadcast(CHG_REMOVED, c.sourceDirectory);
        broadcast(CHG_COPIED, c.target.directory);
    }
}

}  // namespace

int CopyMoveFilesWith(OperationUser& user, PanelState& source, PanelState& target, WORD operationWord,
                      ConfirmBits confirmations) {
    const WORD command = operationCommand(operationWord);
    if ((command != CMD_COPY && command != CMD_RENAME) || selectionHoldsNoFiles(source)) return 0;
    char text[TARGET_PATH_SIZE];
    std::snprintf(text, sizeof text, "%c:%.*s", target.drive, PANEL_PATH_SIZE - 1, target.path);
    if (!(operationWord & OPERATION_NO_TARGET_DIALOG) && !user.chooseTarget(command, text, sizeof text)) return 0;

    FileOperation operation(user, operationWord, confirmations);
    Copying c{operation, source, command == CMD_RENAME, {}, {}, false, {}};
    panelDirectory(source, c.sourceDirectory);
    if (!ParseCopyTarget(user, text, source.selectedCount, c.target)) {
        user.ask(QuestionOwner::OwnerWindow, MSG_INVALID_PATH, nullptr);
        return 0;
    }
    c.intoSourceDirectory = pathRelation(source, c.target.directory) == PREFIX_EQUAL;
    if (c.intoSourceDirectory && std::strcmp(c.target.templ, "*.*") == 0) {
        user.ask(QuestionOwner::OwnerWindow, MSG_FILES_ONTO_THEMSELVES, nullptr);
        return 0;
    }

    user.openProgress(command, 0, ProgressLines::SourceAndTarget);
    if (AllocCopyBuffer(c.buffer)) {
        copyFiles(c);
        FreeCopyBuffer(c.buffer);
    } else {
        user.ask(QuestionOwner::ProgressWindow, MSG_NOT_ENOUGH_MEMORY, nullptr);
    }
    normaliseEntries(source);
    user.closeProgress();

    if (operation.filesDone > 0 || operation.failuresGoingOn > 0) announceChanges(c);
    return operation.filesDone > 0 || operation.failures > 0 ? 1 : 0;
}

int CopyMoveFiles(HWND owner, PanelState& source, PanelState& target, WORD operation, ConfirmBits confirmations) {
    ProgramUser user(owner);
    return CopyMoveFilesWith(user, source, target, operation, confirmations);
}
