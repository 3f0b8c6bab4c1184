// The operation word that starts a copy or a move: the command id (CMD_COPY, CMD_RENAME,
// CMD_COPY_TREE, CMD_MOVE_TREE) in the low byte, and flags above it.
#pragma once

#include "platform/win16.h"

// Bit 14: the operation starts without its target dialog.
constexpr WORD OPERATION_NO_TARGET_DIALOG = 0x4000;

// The command id of an operation word.
constexpr WORD operationCommand(WORD operation) { return LOBYTE(operation); }

// The variants of the tree operations that work on the panel's own directory rather than on
// selected directories; the target dialog and the progress window show them by these ids.
constexpr WORD OPERATION_COPY_CURRENT_DIRECTORY = 46;
constexpr WORD OPERATION_MOVE_CURRENT_DIRECTORY = 47;
