// What the file operations read of a panel's listing: the entries an operation applies to, the
// facts of one entry, and the panel's directory as a DOS path. The listing is locked only for the
// moment of each call, never across a question or the idle loop, where the panels may read their
// directories again.
#pragma once

#include "core/listing_records.h"
#include "core/locked_entries.h"

// What a step needs of its listing entry.
struct EntryFacts {
    char fileName[ENTRY_NAME_SIZE + ENTRY_EXTENSION_SIZE];  // "name.ext" or "name"
    BYTE attributes;
    BYTE kind;
};

// nextSelected on the locked listing: the next entry after `previous` (-1 to start with files,
// -2 to start with the cursor entry whatever its kind), or -1.
int nextEntry(const PanelState& state, int previous);
// The facts of entry `index`; false when the listing has no such entry.
bool entryAt(const PanelState& state, int index, EntryFacts& facts);
// Clears the `selected` flag of entry `index`.
void deselect(const PanelState& state, int index);
// Recounts the selection (normaliseSelection) on the locked listing.
void normaliseEntries(PanelState& state);

// Room for "d:" and a panel path.
constexpr int PANEL_DIRECTORY_SIZE = 2 + PANEL_PATH_SIZE;
// "d:\path\" of the panel.
void panelDirectory(const PanelState& state, char (&out)[PANEL_DIRECTORY_SIZE]);
