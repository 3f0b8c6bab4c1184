// Delete of whole directory trees (command 37, Shift+F8 and Shift+Delete): the selected
// directories with everything below them, deepest directories first.
#pragma once

#include "core/listing_records.h"
#include "core/settings_bits.h"
#include "fileops/operation.h"
#include "platform/win16.h"

// Deletes the selected directories of `state` and their trees, after one question for them all
// (message 128) and, with confirmation bit 0x02 in `confirmations` (a working copy), one per
// directory, deepest first (message 129: No ends everything). A symbolic link inside a tree is
// removed as a link. Returns 1 when at least one tree was deleted, else 0; without selected
// directories nothing is done.
int DeleteTrees(HWND owner, PanelState& state, ConfirmBits confirmations);

// The same with a given user side (tests give a recording one).
int DeleteTreesWith(OperationUser& user, PanelState& state, ConfirmBits confirmations);
