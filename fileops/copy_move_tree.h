// Copy and move of directory trees (commands 35, Shift+F5, and 36, Shift+F6; a drop of selected
// directories onto another panel): the selected directories, each of which becomes a directory
// of the target, or the contents of the panel's own directory, which go into the target itself.
// A template in the target text ("d:\backup\*.txt") restricts the files of every directory; every
// directory is made all the same.
#pragma once

#include "core/listing_records.h"
#include "core/settings_bits.h"
#include "fileops/operation.h"
#include "platform/win16.h"

// Results of CopyMoveTree.
constexpr int TREE_NOTHING_DONE = 0;
constexpr int TREE_COPIED = 2;
constexpr int TREE_MOVED = 3;

// Copies (CMD_COPY_TREE) or moves (CMD_MOVE_TREE) the trees of `source` into the target that the
// target dialog confirms (proposed: `target`'s directory; skipped with OPERATION_NO_TARGET_DIALOG
// in `operation`), with the confirmation switches `confirmations` (a working copy). A target inside
// a tree that is copied, on any drive that shows the same host folder, is refused (message 126).
int CopyMoveTree(HWND owner, PanelState& source, PanelState& target, WORD operation, ConfirmBits confirmations);

// The same engine with a given user side (tests give a recording one).
int CopyMoveTreeWith(OperationUser& user, PanelState& source, PanelState& target, WORD operation,
                     ConfirmBits confirmations);

// Results of EnsureTargetDirectory.
constexpr int ENSURE_DONE = 0;
constexpr int ENSURE_CANNOT_MAKE = 1;
constexpr int ENSURE_TOO_LONG = 2;
// The longest target directory path (without its final backslash) a tree operation makes or
// enters.
constexpr int TREE_TARGET_LENGTH = 50;

// Makes sure the directory `target` ("d:\dir\") exists, making it when it does not: ENSURE_DONE,
// ENSURE_CANNOT_MAKE, or ENSURE_TOO_LONG when its path without the final backslash is longer than
// TREE_TARGET_LENGTH (a root never is), also when it exists. `made` tells whether it was made.
int EnsureTargetDirectory(const char* target, bool& made);
