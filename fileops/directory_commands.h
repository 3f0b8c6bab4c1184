// Create and rename of directories (commands 48, F7, and 49): both place the active panel's
// cursor on the directory concerned afterwards.
#pragma once

#include "core/listing_records.h"
#include "fileops/operation.h"
#include "platform/win16.h"

// Asks for a directory path in the target dialog (variant 48) and makes every missing level of
// it, relative to the current directory (the active panel's, `active`) unless it begins with a
// drive or a backslash; the current drive and directory stay as they were. The panels showing the
// directory in which the first level was made read it again, and the cursor of `active` goes to
// the first level of a relative path.
void CreateDirectoryCommand(HWND owner, PanelState& active);
void CreateDirectoryWith(OperationUser& user, PanelState& active);

// Renames the directory under the cursor of `active` (when nothing or directories are selected)
// to the name the template dialog's rename variant gives, within the panel's directory; the
// cursor goes to the new name, or back to the old one when the rename was refused (message 122).
void RenameDirectoryCommand(HWND owner, PanelState& active);
void RenameDirectoryWith(OperationUser& user, PanelState& active);
