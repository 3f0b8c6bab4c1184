// The entries of the copy and move operations for the parts that cannot include them.
//
// The file list (panels/) hands a dropped selection to the copy and move operations, which live
// in fileops/, a folder beside it that it must not include. So the drop calls the entries
// declared here, and the shell, which sits above both, installs the operations at start-up
// (SetCopyMoveEntries), as it installs the message service. Tests install recording ones. While
// none is installed a call does nothing and gives 0.
#pragma once

#include "core/listing_records.h"
#include "core/settings_bits.h"
#include "platform/win16.h"

// An operation on the selection of `source` with `target` as the target panel: `operation` is the
// operation word (core/operation_word.h), `confirmations` the confirmation switches. The result
// is 1 when something was done or failed, else 0.
using COPYMOVEPROC = int (*)(HWND owner, PanelState& source, PanelState& target, WORD operation,
                             ConfirmBits confirmations);

struct CopyMoveEntries {
    COPYMOVEPROC files = nullptr;  // CopyMoveFiles: selected files
    COPYMOVEPROC trees = nullptr;  // CopyMoveTree: selected directories and their trees
};

// Installs the entries and returns the ones they replace.
CopyMoveEntries SetCopyMoveEntries(CopyMoveEntries entries);

// Calls the installed entry for files, or for directory trees.
int CallCopyMoveFiles(HWND owner, PanelState& source, PanelState& target, WORD operation, ConfirmBits confirmations);
int CallCopyMoveTree(HWND owner, PanelState& source, PanelState& target, WORD operation, ConfirmBits confirmations);
