// Delete of the selected files or empty directories of a panel (command 34, F8 and Delete).
#pragma once

#include "core/listing_records.h"
#include "core/settings_bits.h"
#include "fileops/operation.h"
#include "platform/win16.h"

// Deletes what is selected in `state` (files, or empty directories) inside the progress window's
// idle loop, or without a selection the entry under the cursor (a file or an empty directory,
// never "..") without a progress window, with the confirmation switches `confirmations` (a
// working copy). The panels showing the directory read it again. Returns 0.
int DeleteSelection(HWND owner, PanelState& state, ConfirmBits confirmations);

// The same with a given user side (tests give a recording one).
int DeleteSelectionWith(OperationUser& user, PanelState& state, ConfirmBits confirmations);
