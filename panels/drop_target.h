// The drop of a file list's selection onto another panel's list: the operation word it starts and
// the one entry that hands it to the copy and move operations.
#pragma once

#include "panels/listing_records.h"
#include "platform/win16.h"
#include "shell/settings_bits.h"

// The commands a drop starts (their menu command ids).
constexpr WORD DROP_COPY_FILES = 32;  // "&Copy....."
constexpr WORD DROP_MOVE_FILES = 33;  // "&Rename..."
constexpr WORD DROP_COPY_TREES = 35;  // "C&opy tree..."
constexpr WORD DROP_MOVE_TREES = 36;  // "&Move tree..."
// Bit 14 of an operation word: the operation starts without its target dialog.
constexpr WORD OPERATION_NO_TARGET_DIALOG = 0x4000;

// The operation word of a drop: copy (Shift up at the release) or move (Shift down), of trees when
// the selection holds directories, of files otherwise; without the target dialog unless
// "Confirm on mouse operations" (CONFIRM_MOUSE) is on.
WORD dropOperation(BYTE selectionKind, bool shift, ConfirmBits confirmations);

// Hands the selection of `source`, dropped from `list` onto the list of the panel that owns
// `target`, to the operation of `operation` with the confirmation switches.
void dropSelection(HWND list, PanelState& source, PanelState& target, WORD operation, ConfirmBits confirmations);
