// Wipe of the selected files of a panel (command 41): each file's data overwritten with zeros and
// written through to the disk, the file cut to length 0, given a zero date and time, renamed to a
// neutral name and only then deleted, so that neither its data nor its name stays readable in
// the directory.
#pragma once

#include "core/listing_records.h"
#include "core/settings_bits.h"
#include "fileops/operation.h"
#include "platform/win16.h"

// Wipes the selected files of `state`, or the file under its cursor when nothing is selected,
// asking for every file (message 125) and with the confirmation switches `confirmations` (a
// working copy). Selected directories are refused (message 136). Returns the number of files
// wiped.
int WipeSelection(HWND owner, PanelState& state, ConfirmBits confirmations);

// The same with a given user side (tests give a recording one).
int WipeSelectionWith(OperationUser& user, PanelState& state, ConfirmBits confirmations);

// Wipes the file `path` (OEM, with its directory) with the zero-filled `buffer` of `size` bytes;
// `neutralName` is the name it is renamed to in its directory before it is deleted (when a file
// of that name exists there, it is deleted under its own name). 0 when the file is gone.
// A symbolic link, a file with other hard links (whose content would change under those names
// too), a write or a write-through to the disk that fails: not 0, and the file stays where it is.
int WipeFile(const char* path, const void* buffer, UINT size, const char* neutralName);

// Test hook: called with the file's path after its zeros were written through to the disk and
// before it is cut to length 0 (nullptr: none).
using WIPEOBSERVER = void (*)(const char* path);
void SetWipeObserver(WIPEOBSERVER observer);
