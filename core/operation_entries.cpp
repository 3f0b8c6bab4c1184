// The installed entries of the copy and move operations.
#include "core/operation_entries.h"

namespace {
// Forwards copy and move calls to two replaceable procedures kept in one record. Each pointer is
// tested at its own call, so installing only one leaves the other call returning 0.
// SetCopyMoveEntries replaces both together.
CopyMoveEntries installed;
}  // namespace

CopyMoveEntries SetCopyMoveEntries(CopyMoveEntries entries) {
    const CopyMoveEntries previous = installed;
    installed = entries;
    return previous;
}

int CallCopyMoveFiles(HWND owner, PanelState& source, PanelState& target, WORD operation, ConfirmBits confirmations) {
    return installed.files ? installed.files(owner, source, target, operation, confirmations) : 0;
}

int CallCopyMoveTree(HWND owner, PanelState& source, PanelState& target, WORD operation, ConfirmBits confirmations) {
    return installed.trees ? installed.trees(owner, source, target, operation, confirmations) : 0;
}
