// The walk over a directory tree that every tree operation shares (tree copy, move and delete, the
// tree report, file find), through the DOS directory search and with its path rules.
//
// Paths are absolute DOS paths "d:\dir\sub\" with their final backslash, lower case, in a buffer
// of DIRECTORY_TEXT_SIZE bytes. Before the walk descends into a subdirectory it appends the
// subdirectory's name and "\" to the buffer, and it cuts them off again when it comes back, so
// the buffer always names the directory being visited. Each level keeps its own search record:
// nested searches, and searches of the visitor, do not disturb one another. Subdirectories are
// the entries the search reports as directories (hidden and system ones too) whose names do not
// begin with "."; the DOS layer never reports a symbolic link as a directory, so a walk never
// leaves the tree it began in.
#pragma once

#include "platform/dos.h"
#include "platform/win16.h"

// A visitor's result that lets the walk go on; any other result stops the walk at once and
// becomes the walk's result.
constexpr int WALK_GO_ON = 0;
// The walk's own result when a subdirectory's path does not fit the path buffer.
constexpr int WALK_PATH_TOO_LONG = -1;
// What enterDirectory returns when it has dealt with the whole directory itself (a move that
// renamed it): the walk neither enters it nor leaves it, and goes on with the next one.
constexpr int WALK_SKIP_DIRECTORY = -2;

// What a walk calls on its way. `depth` is 0 for the directory the walk began in, 1 for its
// subdirectories, and so on. Every call may change the directory (delete its files, remove a
// subdirectory the walk has left): the search goes on over the entries it found.
class TreeVisitor {
public:
    virtual ~TreeVisitor() = default;
    // When the walk reaches a directory, before its files and subdirectories (WALK_SKIP_DIRECTORY
    // passes it by).
    virtual int enterDirectory(const char* path, int depth) {
        (void)path;
        (void)depth;
        return WALK_GO_ON;
    }
    // Each file the file search of the directory finds, in directory order; `name` is its
    // lower-case "name.ext" and `path` the directory's path.
    virtual int visitFile(const char* path, const char* name, const DosFindData& found, int depth) {
        (void)path;
        (void)name;
        (void)found;
        (void)depth;
        return WALK_GO_ON;
    }
    // After the directory's files and subdirectories.
    virtual int leaveDirectory(const char* path, int depth) {
        (void)path;
        (void)depth;
        return WALK_GO_ON;
    }
};

// Whether a directory's files are visited before its subdirectories are walked, or after.
enum class FileOrder { FilesFirst, SubdirectoriesFirst };

struct TreeWalkOptions {
    // The files to visit in each directory ("*.*", "*.txt"); nullptr visits none.
    const char* fileTemplate = nullptr;
    // The attributes the file search adds to normal files (FA_RDONLY, FA_HIDDEN, FA_SYSTEM).
    BYTE fileAttributes = FA_RDONLY | FA_HIDDEN | FA_SYSTEM;
    FileOrder order = FileOrder::FilesFirst;
};

// Walks the tree at `path` (a buffer of DIRECTORY_TEXT_SIZE bytes holding "d:\...\"): for each
// directory, pre-order, enterDirectory, then its files and its subdirectories in the order of
// `options`, then leaveDirectory. Returns the first result other than WALK_GO_ON, else
// WALK_GO_ON; `path` holds the starting directory again at the end.
int WalkTree(char* path, TreeVisitor& visitor, const TreeWalkOptions& options);
