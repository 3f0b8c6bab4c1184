// Delete of directory trees, on the tree walk: each directory is handled when the walk leaves it,
// after its subdirectories are gone: the question, its files one per pass of the idle loop, and
// the directory itself.
#include "fileops/delete_tree.h"

#include <cstdio>
#include <cstring>

#include "core/listing_paths.h"
#include "core/message_service.h"
#include "core/shared_ops.h"
#include "core/tree_walk.h"
#include "fileops/broadcast_change.h"
#include "fileops/listing_access.h"
#include "fileops/program_user.h"
#include "fileops/target_path.h"
#include "platform/dos.h"
#include "resources/command_ids.h"
#include "resources/string_ids.h"

namespace {

// Why a tree delete stopped.
constexpr int DELETE_CANNOT_ENTER = 1;
constexpr int DELETE_DECLINED = 2;
constexpr int DELETE_CANNOT_REMOVE = 3;
constexpr int DELETE_CANCELLED = 50;

// Removes an entry as if its attributes were cleared first. Only a read-only mark keeps DOS from
// removing it, so the attributes are cleared only after a refusal: a link that shows its target's
// mark is removed at once and leaves the target's attributes alone. An entry that cannot be
// removed is left with its attributes cleared.
bool removeWithoutAttributes(const char* path, int (*remove)(const char*)) {
    if (remove(path) == 0) return true;
    dosSetAttributes(path, FA_NORMAL);
    return remove(path) == 0;
}

class TreeDeleter : public TreeVisitor {
public:
    explicit TreeDeleter(FileOperation& operation) : operation_(operation) {}

    int removed = 0;  // directories removed, of whole trees or of one that stopped

    int enterDirectory(const char* path, int depth) override {
        (void)depth;
        char directory[TARGET_PATH_SIZE];
        DirectoryWithoutBackslash(path, directory);
        BYTE attributes = 0;
        if (dosGetAttributes(directory, attributes) == 0 && (attributes & FA_DIREC)) return WALK_GO_ON;
        operation_.user.ask(QuestionOwner::OwnerWindow, MSG_INVALID_PATH, nullptr);
        return DELETE_CANNOT_ENTER;
    }

    int leaveDirectory(const char* path, int depth) override {
        (void)depth;
        operation_.user.showProgress(path, nullptr);
        if (ConfirmStep(operation_, CONFIRM_DIRECTORY_DELETE, MSG_DELETE_TREE, path) != StepAnswer::Go)
            return DELETE_DECLINED;
        if (const int result = deleteFiles(path); result != WALK_GO_ON) return result;
        char directory[TARGET_PATH_SIZE];
        DirectoryWithoutBackslash(path, directory);
        if (!removeWithoutAttributes(directory, dosRemoveDirectory)) {
            operation_.user.ask(QuestionOwner::OwnerWindow, MSG_CANNOT_DELETE_DIRECTORY, directory);
            return DELETE_CANNOT_REMOVE;
        }
        ++removed;
        return WALK_GO_ON;
    }

private:
    // Every file of the directory, one per pass; one that cannot go is passed over (its directory
    // then cannot be removed).
    int deleteFiles(const char* path) {
        char search[TARGET_PATH_SIZE];
        std::snprintf(search, sizeof search, "%s*.*", path);
        DosFindData found{};
        for (int error = dosFindFirst(search, FA_RDONLY | FA_HIDDEN | FA_SYSTEM, found); error == 0;
             error = dosFindNext(found)) {
            if (found.attribute & FA_DIREC) continue;
            if (!NextStep(operation_)) return DELETE_CANCELLED;
            char file[TARGET_PATH_SIZE];
            std::snprintf(file, sizeof file, "%s%.13s", path, found.name);
            if (removeWithoutAttributes(file, dosDelete)) ++operation_.filesDone;
        }
        return WALK_GO_ON;
    }

    FileOperation& operation_;
};

}  // namespace

int DeleteTreesWith(OperationUser& user, PanelState& state, ConfirmBits confirmations) {
    char current[DIRECTORY_TEXT_SIZE];
    if (state.selectedCount == 0 || state.selectionKind != KIND_DIRECTORY) {
        changeToPanelDirectory(&state, current, CHANGE_DRIVE | CHANGE_DIRECTORY);
        return 0;
    }
    char count[16];
    std::snprintf(count, sizeof count, "%u", static_cast<unsigned>(state.selectedCount));
    if (user.ask(QuestionOwner::OwnerWindow, MSG_DELETE_TREES, count) != MESSAGE_OK) return 0;
    char directory[PANEL_DIRECTORY_SIZE];
    panelDirectory(state, directory);

    FileOperation operation(user, CMD_DELETE_TREE, confirmations);
    user.openProgress(CMD_DELETE_TREE, STR_DELETING_DIRECTORY, ProgressLines::SourceOnly);
    user.showProgress(directory, nullptr);
    TreeDeleter deleter(operation);
    TreeWalkOptions options;  // no files: each directory deletes its own when it is left
    options.order = FileOrder::SubdirectoriesFirst;
    EntryFacts entry;
    for (int index = nextEntry(state, -1); index >= 0 && entryAt(state, index, entry);
         index = nextEntry(state, index)) {
        if (entry.kind != KIND_DIRECTORY || entry.fileName[0] == '.') continue;
        char path[DIRECTORY_TEXT_SIZE];
        std::snprintf(path, sizeof path, "%s%s\\", directory, entry.fileName);
        const int result = WalkTree(path, deleter, options);
        if (result == WALK_PATH_TOO_LONG) user.ask(QuestionOwner::OwnerWindow, MSG_INVALID_PATH, nullptr);
        if (result != WALK_GO_ON) break;
        ++operation.directoriesDone;
    }
    user.closeProgress();
    changeToPanelDirectory(&state, current, CHANGE_DRIVE | CHANGE_DIRECTORY);
    // Directories of a tree that stopped are gone too: the panels that showed them look again.
    if (deleter.removed > 0 || operation.filesDone > 0) BroadcastChange(MakeChangeNotice(CHG_TREE_GONE, directory));
    return operation.directoriesDone > 0 ? 1 : 0;
}

int DeleteTrees(HWND owner, PanelState& state, ConfirmBits confirmations) {
    ProgramUser user(owner);
    return DeleteTreesWith(user, state, confirmations);
}
