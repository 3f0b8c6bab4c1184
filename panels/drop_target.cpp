// The drop of a file list's selection onto another panel's list.
#include "panels/drop_target.h"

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
    // Directories go to CopyMoveTree, files to CopyMoveFiles, each called with the list, the two
    // states, the operation word and the confirmation switches. The copy and move engine that
    // provides them is not part of the program yet, so until it is, a drop ends the drag and
    // changes nothing.
    (void)list;
    (void)source;
    (void)target;
    (void)operation;
    (void)confirmations;
}
