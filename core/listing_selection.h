// The selection of a listing: iteration over the entries an operation applies to, clearing,
// making it one kind, and the byte sum.
#pragma once

#include <cstdint>

#include "core/listing_records.h"

// The index of the next entry an operation applies to after `previous`, or -1 when none is left.
// Start with -1 (files only when nothing is selected) or -2 (the cursor entry whatever its kind).
int nextSelected(const PanelState& state, const FileEntry* entries, int previous);

// Unselects every entry.
void clearSelection(PanelState& state, FileEntry* entries);

// Keeps the kind of the first selected entry, unselects the others and recounts.
void normaliseSelection(PanelState& state, FileEntry* entries);

// Sum of the sizes of the selected entries (sizes of 4 GiB and more included).
uint64_t selectedBytes(const PanelState& state);
