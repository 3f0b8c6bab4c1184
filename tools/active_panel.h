// What the tools read of the active panel: a copy of its state and of its listing, taken at one
// moment, so that a dialog or a long walk never holds the panel's memory locked.
#pragma once

#include <string>
#include <vector>

#include "core/listing_records.h"

struct PanelSnapshot {
    PanelState state{};
    std::vector<FileEntry> entries;  // entryCount entries (none without an array)
};

// Copies the active panel's state and listing; false when there is no active panel.
bool snapshotActivePanel(PanelSnapshot& snapshot);

// "name.ext" of an entry, or "name" when it has no extension (OEM, as stored).
std::string entryFileName(const FileEntry& entry);
