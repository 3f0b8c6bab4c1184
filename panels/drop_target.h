// The drop of a file list's selection onto another panel's list: the operation word it starts and
// the one entry that hands it to the copy and move operations.
#pragma once

#include "core/listing_records.h"
#include "core/settings_bits.h"
#include "platform/win16.h"

// The operation word of a drop: copy (Shift up at the release) or move (Shift down), of trees when
// the selection holds directories, of files otherwise; without the target dialog unless
// "Confirm on mouse operations" (CONFIRM_MOUSE) is on.
WORD dropOperation(BYTE selectionKind, bool shift, ConfirmBits confirmations);

// Hands the selection of `source`, dropped from `list` onto the list of the panel that owns
// `target`, to the operation of `operation` with the confirmation switches: CopyMoveFiles for
// files, CopyMoveTree for directories, through the entries of core/operation_entries.h.
void dropSelection(HWND list, PanelState& source, PanelState& target, WORD operation, ConfirmBits confirmations);
