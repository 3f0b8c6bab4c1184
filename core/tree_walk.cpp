// The tree walk: one level per call, each with its own search records.
#include "core/tree_walk.h"

#include <cstring>

#include "core/listing_paths.h"
#include "core/shared_ops.h"

namespace {

// Walks a tree by mutual recursion: walkLevel announces a directory to the visitor, then runs
// visitFiles and walkSubdirectories in the chosen order, and walkSubdirectories calls walkLevel
// again one level deeper. All levels share one path buffer, so each function must hand it back as
// it got it. A result other than WALK_GO_ON passes straight up through every level.
constexpr BYTE SUBDIRECTORY_SEARCH = FA_DIREC | FA_HIDDEN | FA_SYSTEM;

// The found name, lower case.
void foundName(const DosFindData& found, char (&name)[sizeof DosFindData::name]) {
    // Copies the whole field and forces a terminator, so a name that fills it still ends inside
    // the buffer.
    std::memcpy(name, found.name, sizeof name);
    name[sizeof name - 1] = '\0';
    lowerOemText(name);
}

// Searches the directory in `path` for `pattern`; `path` is unchanged afterwards. False when the
// search text does not fit the buffer (nothing can be found then).
bool startSearch(char* path, const char* pattern, BYTE attributes, DosFindData& found, int& error,
                 bool directories = false) {
    const size_t length = std::strlen(path);
    // The >= keeps one byte free for the terminating zero.
    if (length + std::strlen(pattern) >= DIRECTORY_TEXT_SIZE) {
        error = DOSERR_PATH_NOT_FOUND;
        return false;
    }
    std::strcpy(path + length, pattern);
    error = directories ? dosFindFirstDirectory(path, attributes, found) : dosFindFirst(path, attributes, found);
    path[length] = '\0';
    return true;
}

int visitFiles(char* path, TreeVisitor& visitor, const TreeWalkOptions& options, int depth) {
    if (options.fileTemplate == nullptr) return WALK_GO_ON;
    DosFindData found{};
    int error;
    // The return value can be ignored: when the text does not fit, `error` is nonzero and the loop
    // never starts.
    startSearch(path, options.fileTemplate, options.fileAttributes, found, error);
    for (; error == 0; error = dosFindNext(found)) {
        if (found.attribute & FA_DIREC) continue;
        char name[sizeof found.name];
        foundName(found, name);
        if (const int result = visitor.visitFile(path, name, found, depth); result != WALK_GO_ON) return result;
    }
    return WALK_GO_ON;
}

int walkLevel(char* path, TreeVisitor& visitor, const TreeWalkOptions& options, int depth);

int walkSubdirectories(char* path, TreeVisitor& visitor, const TreeWalkOptions& options, int depth) {
    DosFindData found{};
    int error;
    startSearch(path, "*.*", SUBDIRECTORY_SEARCH, found, error, true);
    const size_t length = std::strlen(path);
    for (; error == 0; error = dosFindNext(found)) {
        // Without the test for "." the entries "." and ".." would send the walk round in circles.
        if (!(found.attribute & FA_DIREC) || found.name[0] == '.') continue;
        char name[sizeof found.name];
        foundName(found, name);
        // The 1 is for the backslash. The test comes before the append, so the buffer still holds
        // this directory on return.
        if (length + std::strlen(name) + 1 >= DIRECTORY_TEXT_SIZE) return WALK_PATH_TOO_LONG;
        std::strcpy(path + length, name);
        std::strcat(path + length, "\\");
        const int result = walkLevel(path, visitor, options, depth + 1);
        // Cut before the result is examined, so the path is restored on a stopped walk too.
        path[length] = '\0';
        if (result != WALK_GO_ON) return result;
    }
    return WALK_GO_ON;
}

int walkLevel(char* path, TreeVisitor& visitor, const TreeWalkOptions& options, int depth) {
    int result = visitor.enterDirectory(path, depth);
    // The skip ends here as an ordinary WALK_GO_ON, so the caller carries on with the next sibling
    // and leaveDirectory is not called.
    if (result == WALK_SKIP_DIRECTORY) return WALK_GO_ON;
    if (result != WALK_GO_ON) return result;
    if (options.order == FileOrder::FilesFirst) {
        result = visitFiles(path, visitor, options, depth);
        if (result == WALK_GO_ON) result = walkSubdirectories(path, visitor, options, depth);
    } else {
        result = walkSubdirectories(path, visitor, options, depth);
        if (result == WALK_GO_ON) result = visitFiles(path, visitor, options, depth);
    }
    // A stopped walk gets no leaveDirectory call, neither here nor in the levels above.
    if (result != WALK_GO_ON) return result;
    return visitor.leaveDirectory(path, depth);
}

}  // namespace

int WalkTree(char* path, TreeVisitor& visitor, const TreeWalkOptions& options) {
    return walkLevel(path, visitor, options, 0);
}
