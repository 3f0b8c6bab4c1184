// Copy, move and rename of the selected files of a panel (commands 32 and 33, and a drop of
// files onto another panel's list).
#pragma once

#include "core/listing_records.h"
#include "core/settings_bits.h"
#include "fileops/operation.h"
#include "platform/win16.h"

// Copies (command CMD_COPY) or moves (CMD_RENAME) the selected files of `source`, or the file
// under its cursor when nothing is selected, into the target that the target dialog confirms
// (proposed: `target`'s directory; skipped with OPERATION_NO_TARGET_DIALOG in `operation`), with
// the confirmation switches `confirmations` (a working copy: All answers never change them). The
// program's user side runs with `owner` as the window the dialogs and questions belong to.
// Returns 1 when at least one file was copied, moved or failed, else 0. Directories selected in
// `source` are left to the tree operations: nothing is done.
int CopyMoveFiles(HWND owner, PanelState& source, PanelState& target, WORD operation, ConfirmBits confirmations);

// The same engine with a given user side (tests give a recording one).
int CopyMoveFilesWith(OperationUser& user, PanelState& source, PanelState& target, WORD operation,
                      ConfirmBits confirmations);
