// Copy and move of directory trees, on the tree walk: each directory of the source tree is made in
// the target when the walk enters it, its files are copied or moved one per pass of the idle loop,
// and for a move with "*.*" it is removed when the walk leaves it, emptied.
#include "fileops/copy_move_tree.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "core/listing_paths.h"
#include "core/message_service.h"
#include "core/operation_word.h"
#include "core/shared_ops.h"
#include "core/tree_walk.h"
#include "fileops/broadcast_change.h"
#include "fileops/file_data.h"
#include "fileops/listing_access.h"
#include "fileops/program_user.h"
#include "fileops/target_path.h"
#include "platform/dos.h"
#include "resources/command_ids.h"
#include "resources/string_ids.h"

namespace {

// Why a tree stopped (CopyFilesOfDirectory's results, and the tree's own).
constexpr int STOP_AT_REPLACE = 1;
constexpr int STOP_AT_READONLY = 2;
constexpr int STOP_AFTER_FAILED_MOVE = 3;
constexpr int STOP_AFTER_FAILED_COPY = 4;
constexpr int STOP_TARGET_NOT_MADE = 5;
constexpr int STOP_SOURCE_NOT_REMOVED = 6;
constexpr int STOP_CANCELLED = 50;

// The attributes a directory or a file carries over.
constexpr BYTE KEPT_ATTRIBUTES = FA_RDONLY | FA_HIDDEN | FA_SYSTEM | FA_ARCH;

// Whether directory `inner` is `outer` or lies below it: by their texts, or on the host (two
// drives on one folder, or a drive inside another's folder).
bool within(const char* outer, const char* inner) {
    if (comparePrefix(outer, inner) != PREFIX_NONE) return true;
    bool inside = false;
    return dosDirectoryWithin(outer, inner, inside) == 0 && inside;
}

// One run: the working flags and what the walk needs.
struct TreeRun {
    FileOperation& operation;
    bool move;
    bool wholeTree;           // the template is "*.*": a move removes the emptied directories
    ConfirmBits sharedFlags;  // what each directory of a move starts from
    const char* templ;
    CopyBuffer buffer;
    bool attempted = false;   // a tree was begun
    bool topMayGo = false;    // the tree's top directory is moved too (a selected directory)
    bool topRenamed = false;  // the top directory went to the target by one rename
};

// Whether every directory of the tree at `source` keeps to the target length rule below `target`.
bool treeFitsBelow(const char* source, const char* target) {
    char directory[TARGET_PATH_SIZE];
    DirectoryWithoutBackslash(source, directory);
    size_t longest = 0;
    if (dosLongestDirectoryPath(directory, longest) != 0) return false;
    // Without the final backslash.
    return longest - std::strlen(directory) + std::strlen(target) - 1 <= TREE_TARGET_LENGTH;
}

// One tree: `sourceRoot` copied or moved to `targetRoot`.
class TreeCopier : public TreeVisitor {
public:
    TreeCopier(TreeRun& run, const char* sourceRoot, const char* targetRoot)
        : run_(run), sourceRootLength_(std::strlen(sourceRoot)) {
        std::snprintf(targetRoot_, sizeof targetRoot_, "%s", targetRoot);
    }

    int enterDirectory(const char* path, int depth) override {
        char target[TARGET_PATH_SIZE];
        if (!targetOf(path, target)) return failToMake(target);
        if (movedWhole(path, target, depth)) return WALK_SKIP_DIRECTORY;
        bool made = false;
        if (EnsureTargetDirectory(target, made) != ENSURE_DONE) return failToMake(target);
        // A new directory gets the source's attributes when it is left: a read-only one would
        // refuse its files now.
        if (made) madeAt_[depth < MAX_DEPTH ? depth : MAX_DEPTH - 1] = true;
        // A move answers All for the rest of one directory's files only.
        if (run_.move) run_.operation.confirmations = run_.sharedFlags;
        return WALK_GO_ON;
    }

    int visitFile(const char* path, const char* name, const DosFindData& found, int depth) override {
        (void)depth;
        if (!NextStep(run_.operation)) return STOP_CANCELLED;
        char source[TARGET_PATH_SIZE], target[TARGET_PATH_SIZE], directory[TARGET_PATH_SIZE];
        std::snprintf(source, sizeof source, "%s%s", path, name);
        const bool fits = targetOf(path, directory) && std::strlen(directory) + std::strlen(name) < sizeof target;
        if (fits) std::memcpy(::stpcpy(target, directory), name, std::strlen(name) + 1);
        else target[0] = '\0';
        run_.operation.user.showProgress(source, target);
        if (!fits) return failed(source);
        return copyOne(source, target, found.attribute);
    }

    int leaveDirectory(const char* path, int depth) override {
        const int slot = depth < MAX_DEPTH ? depth : MAX_DEPTH - 1;
        if (madeAt_[slot]) {
            madeAt_[slot] = false;
            char target[TARGET_PATH_SIZE], source[TARGET_PATH_SIZE], made[TARGET_PATH_SIZE];
            BYTE attributes = 0;
            DirectoryWithoutBackslash(path, source);
            if (targetOf(path, target) && dosGetAttributes(source, attributes) == 0 &&
                (attributes & KEPT_ATTRIBUTES) != 0) {
                DirectoryWithoutBackslash(target, made);
                dosSetAttributes(made, attributes & KEPT_ATTRIBUTES);
            }
        }
        // The tree's own top directory is the caller's business.
        if (!run_.move || !run_.wholeTree || depth == 0) return WALK_GO_ON;
        return RemoveEmptiedDirectory(path) ? WALK_GO_ON : STOP_SOURCE_NOT_REMOVED;
    }

    // Removes a moved directory, emptied: its attributes set to normal first.
    static bool RemoveEmptiedDirectory(const char* path) {
        char directory[TARGET_PATH_SIZE];
        DirectoryWithoutBackslash(path, directory);
        return dosSetAttributes(directory, FA_NORMAL) == 0 && dosRemoveDirectory(directory) == 0;
    }

private:
    static constexpr int MAX_DEPTH = 64;

    // A move of all files to a directory that does not exist yet on the same drive gives the same
    // tree as moving file by file and removing the emptied directories: the directory is renamed
    // into the target at once.
    bool movedWhole(const char* path, const char* target, int depth) {
        if (!run_.move || !run_.wholeTree || (depth == 0 && !run_.topMayGo) || !MovesByRename(path, target))
            return false;
        char from[TARGET_PATH_SIZE], to[TARGET_PATH_SIZE];
        DirectoryWithoutBackslash(path, from);
        DirectoryWithoutBackslash(target, to);
        BYTE attributes = 0;
        if (dosGetAttributes(to, attributes) == 0 || !treeFitsBelow(path, target)) return false;
        run_.operation.user.showProgress(from, to);
        if (dosRename(from, to) != 0) return false;
        if (depth == 0) run_.topRenamed = true;
        return true;
    }

    // The target directory of source directory `path`.
    bool targetOf(const char* path, char (&out)[TARGET_PATH_SIZE]) const {
        const int written = std::snprintf(out, sizeof out, "%s%s", targetRoot_, path + sourceRootLength_);
        return written >= 0 && static_cast<size_t>(written) < sizeof out;
    }

    int failToMake(const char* target) {
        run_.operation.user.ask(QuestionOwner::OwnerWindow, MSG_CANNOT_CREATE_DIRECTORY, target);
        return STOP_TARGET_NOT_MADE;
    }

    // Message 117 about a file that was not copied or moved: OK goes on, Cancel stops the tree.
    int failed(const char* source) {
        if (ReportFailure(run_.operation, MSG_CANNOT_COPY_FILE, source, QuestionOwner::OwnerWindow) == StepAnswer::Skip)
            return WALK_GO_ON;
        return run_.move ? STOP_AFTER_FAILED_MOVE : STOP_AFTER_FAILED_COPY;
    }

    // An existing target: asked about, made writable and deleted. Go, Skip, or the stop.
    int replaceExisting(const char* source, const char* target, BYTE existing, bool& skip) {
        FileOperation& operation = run_.operation;
        skip = false;
        if (existing & FA_DIREC) {
            skip = true;
            return failed(source);
        }
        // Two names of one host file: deleting the target would delete the source.
        bool same = false;
        if (dosSameFile(source, target, same) != 0 || same) {
            skip = true;
            return failed(source);
        }
        StepAnswer answer = ConfirmStep(operation, CONFIRM_REPLACE, MSG_FILE_EXISTS, target);
        if (answer == StepAnswer::Stop) return STOP_AT_REPLACE;
        if (answer == StepAnswer::Go && (existing & FA_RDONLY)) {
            answer = ConfirmStep(operation, CONFIRM_DELETE_READONLY, MSG_OVERWRITE_READONLY, target);
            if (answer == StepAnswer::Stop) return STOP_AT_READONLY;
            if (answer == StepAnswer::Go) dosSetAttributes(target, FA_NORMAL);
        }
        if (answer == StepAnswer::Skip) {
            skip = true;
            return WALK_GO_ON;
        }
        dosDelete(target);
        return WALK_GO_ON;
    }

    int copyOne(const char* source, const char* target, BYTE attributes) {
        BYTE existing = 0;
        const bool existed = dosGetAttributes(target, existing) == 0;
        if (existed) {
            bool skip = false;
            const int result = replaceExisting(source, target, existing, skip);
            if (result != WALK_GO_ON || skip) return result;
        }
        // Across drives a move deletes the source after its copy, which a read-only mark refuses.
        const bool unmark = run_.move && (attributes & FA_RDONLY) && !MovesByRename(source, target);
        if (unmark) dosSetAttributes(source, FA_NORMAL);
        const CopyBuffer& b = run_.buffer;
        const int result =
            run_.move ? MoveFileData(source, target, b.data, b.size) : CopyFileData(source, target, b.data, b.size);
        if (result != FILE_DATA_DONE) {
            if (unmark) dosSetAttributes(source, attributes & KEPT_ATTRIBUTES);
            return failed(source);
        }
        const auto wanted = static_cast<BYTE>((attributes & KEPT_ATTRIBUTES) | (run_.move ? 0 : FA_ARCH));
        // A renamed file keeps its attributes, and a file made anew has the archive attribute
        // alone: setting them again would cost the host a write for nothing.
        const bool renamed = run_.move && MovesByRename(source, target);
        if (!(renamed || (!existed && wanted == FA_ARCH))) dosSetAttributes(target, wanted);
        ++run_.operation.filesDone;
        return WALK_GO_ON;
    }

    TreeRun& run_;
    size_t sourceRootLength_;
    char targetRoot_[TARGET_PATH_SIZE];
    bool madeAt_[MAX_DEPTH] = {};
};

// Copies or moves one tree; 0 when everything went through.
int copyOrMoveTree(TreeRun& run, const char* sourceRoot, const char* targetRoot) {
    run.attempted = true;
    TreeCopier copier(run, sourceRoot, targetRoot);
    char path[DIRECTORY_TEXT_SIZE];
    std::snprintf(path, sizeof path, "%s", sourceRoot);
    TreeWalkOptions options;
    options.fileTemplate = run.templ;
    options.fileAttributes = FA_RDONLY | FA_HIDDEN | FA_SYSTEM;
    options.order = FileOrder::FilesFirst;
    const int result = WalkTree(path, copier, options);
    if (result == WALK_PATH_TOO_LONG) {
        run.operation.user.ask(QuestionOwner::OwnerWindow, MSG_CANNOT_CREATE_DIRECTORY, targetRoot);
        return STOP_TARGET_NOT_MADE;
    }
    return result;
}

// The selected directories, each into a directory of its name in the target. The result of the
// tree that stopped, else 0.
int treesOfSelection(TreeRun& run, const PanelState& source, const char* sourceDirectory, const char* target) {
    EntryFacts entry;
    for (int index = nextEntry(source, -1); index >= 0 && entryAt(source, index, entry);
         index = nextEntry(source, index)) {
        if (entry.kind != KIND_DIRECTORY) continue;
        char from[TARGET_PATH_SIZE], to[TARGET_PATH_SIZE];
        std::snprintf(from, sizeof from, "%s%s\\", sourceDirectory, entry.fileName);
        const int written = std::snprintf(to, sizeof to, "%s%s\\", target, entry.fileName);
        if (written < 0 || static_cast<size_t>(written) >= sizeof to) {
            run.operation.user.ask(QuestionOwner::OwnerWindow, MSG_CANNOT_CREATE_DIRECTORY, target);
            return STOP_TARGET_NOT_MADE;
        }
        if (within(from, target)) {
            run.operation.user.ask(QuestionOwner::OwnerWindow, MSG_SUBTREE_ONTO_ITSELF, nullptr);
            continue;
        }
        run.topRenamed = false;
        run.topMayGo = true;
        const int result = copyOrMoveTree(run, from, to);
        if (result != 0) return result;
        ++run.operation.directoriesDone;
        if (run.move && run.wholeTree && !run.topRenamed && !TreeCopier::RemoveEmptiedDirectory(from))
            return STOP_SOURCE_NOT_REMOVED;
    }
    return 0;
}

// The target text taken apart: a last component with "?" or "*" is the template.
void splitTemplate(char (&text)[TARGET_PATH_SIZE], char (&templ)[TARGET_PATH_SIZE]) {
    std::strcpy(templ, "*.*");
    char* last = std::strrchr(text, '\\');
    if (last) ++last;
    else if (char* colon = std::strchr(text, ':')) last = colon + 1;
    else last = text;
    if (!std::strpbrk(last, "?*")) return;
    std::snprintf(templ, sizeof templ, "%s", last);
    *last = '\0';
    if (text[0] == '\0') std::strcpy(text, ".");
}

void broadcast(WORD code, const char* directory) { BroadcastChange(MakeChangeNotice(code, directory)); }

}  // namespace

int EnsureTargetDirectory(const char* target, bool& made) {
    made = false;
    char directory[TARGET_PATH_SIZE];
    DirectoryWithoutBackslash(target, directory);
    if (std::strlen(directory) > TREE_TARGET_LENGTH) return ENSURE_TOO_LONG;
    BYTE attributes = 0;
    if (dosGetAttributes(directory, attributes) == 0 && (attributes & FA_DIREC)) return ENSURE_DONE;
    if (dosMakeDirectory(directory) != 0) return ENSURE_CANNOT_MAKE;
    made = true;
    return ENSURE_DONE;
}

int CopyMoveTreeWith(OperationUser& user, PanelState& source, PanelState& target, WORD operationWord,
                     ConfirmBits confirmations) {
    const WORD command = operationCommand(operationWord);
    if (command != CMD_COPY_TREE && command != CMD_MOVE_TREE) return TREE_NOTHING_DONE;
    const bool move = command == CMD_MOVE_TREE;
    const bool selected = source.selectedCount != 0 && source.selectionKind == KIND_DIRECTORY;
    const WORD variant = selected ? command
                         : move   ? OPERATION_MOVE_CURRENT_DIRECTORY
                                  : OPERATION_COPY_CURRENT_DIRECTORY;
    char text[TARGET_PATH_SIZE];
    std::snprintf(text, sizeof text, "%c:%.*s", target.drive, PANEL_PATH_SIZE - 1, target.path);
    if (!(operationWord & OPERATION_NO_TARGET_DIALOG) && !user.chooseTarget(variant, text, sizeof text))
        return TREE_NOTHING_DONE;
    char templ[TARGET_PATH_SIZE];
    splitTemplate(text, templ);
    char sourceDirectory[PANEL_DIRECTORY_SIZE];
    panelDirectory(source, sourceDirectory);
    char notice[TARGET_PATH_SIZE] = {};
    if (!ResolveTargetDirectory(text, notice)) {
        user.ask(QuestionOwner::OwnerWindow, MSG_INVALID_PATH, nullptr);
        return TREE_NOTHING_DONE;
    }
    if (notice[0] == '\0') std::strcpy(notice, text);
    // The panel's own directory as the target, or (for its contents) a target inside it.
    if (pathRelation(source, text) == PREFIX_EQUAL || (!selected && within(sourceDirectory, text))) {
        user.ask(QuestionOwner::OwnerWindow, MSG_SUBTREE_ONTO_ITSELF, nullptr);
        return TREE_NOTHING_DONE;
    }

    FileOperation operation(user, operationWord, confirmations);
    TreeRun run{operation, move, std::strcmp(templ, "*.*") == 0, confirmations, templ, {}};
    if (!AllocCopyBuffer(run.buffer)) {
        user.ask(QuestionOwner::OwnerWindow, MSG_NOT_ENOUGH_MEMORY, nullptr);
        return TREE_NOTHING_DONE;
    }
    user.openProgress(variant, 0, ProgressLines::SourceAndTarget);
    user.showProgress("", "");
    if (selected) treesOfSelection(run, source, sourceDirectory, text);
    else copyOrMoveTree(run, sourceDirectory, text);
    user.closeProgress();
    FreeCopyBuffer(run.buffer);
    char current[DIRECTORY_TEXT_SIZE];
    changeToPanelDirectory(&source, current, CHANGE_DRIVE | CHANGE_DIRECTORY);

    if (!run.attempted) return TREE_NOTHING_DONE;
    if (!move) {
        RepaintPanel(PanelWindowOf(source));
        broadcast(CHG_TREE, notice);
        return TREE_COPIED;
    }
    if (pathRelation(source, text) == PREFIX_NONE) {
        broadcast(CHG_TREE_GONE, sourceDirectory);
        broadcast(CHG_TREE, notice);
    } else {
        broadcast(CHG_TREE_GONE, notice);
    }
    return TREE_MOVED;
}

int CopyMoveTree(HWND owner, PanelState& source, PanelState& target, WORD operation, ConfirmBits confirmations) {
    ProgramUser user(owner);
    return CopyMoveTreeWith(user, source, target, operation, confirmations);
}
