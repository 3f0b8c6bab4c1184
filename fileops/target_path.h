// Target paths of the copy, move and directory operations: the text of the target dialog taken
// apart into a directory and a name template, a directory resolved to its canonical form, and
// the missing levels of a directory path made.
#pragma once

#include <cstddef>

#include "fileops/operation.h"

// Room for a path, a target text or a name template.
constexpr int TARGET_PATH_SIZE = 128;

struct CopyTarget {
    char directory[TARGET_PATH_SIZE];  // "d:\dir\...\", lower case, with its final backslash
    char templ[TARGET_PATH_SIZE];      // the name template, "*.*" when the text gave none
};

// Takes the target text (OEM) apart for `files` files (0 counts as 1). The last component becomes
// the template when it holds "?" or "*"; an empty one, and one beginning with ".", name a
// directory; otherwise the text is looked up: a directory is the target directory; a file or
// nothing gives one file its new name; several files onto one file are refused (message 115);
// several files into nothing ask whether to create that directory (message 114, Yes/No). The
// directory is then resolved (ResolveTargetDirectory), making missing levels. False when the text
// cannot be taken apart, created or resolved: the caller reports "Invalid path!".
bool ParseCopyTarget(OperationUser& user, const char* text, int files, CopyTarget& target);

// Resolves the directory `path` (OEM, TARGET_PATH_SIZE bytes; relative to the current directory
// unless it begins with a drive or a backslash) in place into its canonical form "d:\dir\" (lower
// case, final backslash), making the levels that are missing (CreateDirectoryPath, which fills
// `parent`, TARGET_PATH_SIZE bytes, when given). The current drive and its current directory, and
// the current directory of the path's drive, are as they were afterwards. False when the
// directory can be neither entered nor made.
bool ResolveTargetDirectory(char* path, char* parent = nullptr);

// Results of CreateDirectoryPath.
constexpr int CREATE_PATH_DONE = 0;
constexpr int CREATE_PATH_NO_DRIVE = 1;  // the drive did not become current
constexpr int CREATE_PATH_FAILED = 2;    // a level could not be made

// Makes every missing level of the directory `path` (OEM; a leading drive is made the current
// drive; relative to that drive's current directory unless a backslash follows the drive) and
// ends inside it. `parent` (TARGET_PATH_SIZE bytes, when given) receives the deepest directory
// that existed before ("d:\dir\", lower case), empty when nothing was made. With `restore` the
// current drive and that drive's current directory are put back afterwards; without, the
// process stays in the drive and the directory reached.
int CreateDirectoryPath(const char* path, bool restore, char* parent = nullptr);

// The directory path `path` ("d:\dir\") without its final backslash, as DOS names a directory
// (a root keeps it: "d:\").
void DirectoryWithoutBackslash(const char* path, char (&out)[TARGET_PATH_SIZE]);
