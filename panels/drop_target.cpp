// The drop of a file list's selection onto another panel's list.
#include "panels/drop_target.h"

#include "core/operation_entries.h"
#include "core/operation_word.h"
#include "resources/command_ids.h"

WORD dropOperation(BYTE selectionKind, bool shift, ConfirmBits confirmations) {
    WORD operation;
    if (selectionKind == KIND_DIRECTORY) operation = shift ? CMD_MOVE_TREE : CMD_COPY_TREE;
    else operation = shift ? CMD_RENAME : CMD_COPY;
    if (!(confirmations & CONFIRM_MOUSE)) operation |= OPERATION_NO_TARGET_DIALOG;
    return operation;
}

void dropSelection(HWND list, PanelState& source, PanelState& target, WORD operation, ConfirmBits confirmations) {
    // The operations live in fileops/, beside this folder: the drop reaches them through the
    // entries the shell installs (core/operation_entries.h): files to CopyMoveFiles, directories
    // to CopyMoveTree.
    const WORD command = operationCommand(operation);
    if (command == CMD_COPY_TREE || command == CMD_MOVE_TREE)
        CallCopyMoveTree(list, source, target, operation, confirmations);
    else CallCopyMoveFiles(list, source, target, operation, confirmations);
}
