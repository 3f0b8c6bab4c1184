// What the file operations read of a panel's listing.
#include "fileops/listing_access.h"

#include <cstdio>

#include "core/listing_selection.h"

int nextEntry(const PanelState& state, int previous) {
    // The lock lasts as long as this local object. Callers keep only the index, which means
    // something only until the listing is read again.
    const LockedEntries entries(state);
    return entries.get() ? nextSelected(state, entries.get(), previous) : -1;
}

bool entryAt(const PanelState& state, int index, EntryFacts& facts) {
    const LockedEntries entries(state);
    // `facts` stays untouched when this returns false.
    if (!entries.get() || index < 0 || index >= state.entryCount) return false;
    const FileEntry& entry = entries.get()[index];
    // The precisions cap the parts at 8 and 3 characters, and an entry without an extension gets
    // no dot.
    if (entry.extension[0] != '\0')
        std::snprintf(facts.fileName, sizeof facts.fileName, "%.8s.%.3s", entry.name, entry.extension);
    else std::snprintf(facts.fileName, sizeof facts.fileName, "%.8s", entry.name);
    facts.attributes = entry.attributes;
    facts.kind = entry.kind;
    return true;
}

void deselect(const PanelState& state, int index) {
    const LockedEntries entries(state);
    // Only the flag in the entry changes; the panel's counts stay as they were until
    // normaliseEntries recounts them.
    if (entries.get() && index >= 0 && index < state.entryCount) entries.get()[index].selected = 0;
}

void normaliseEntries(PanelState& state) {
    const LockedEntries entries(state);
    if (entries.get()) normaliseSelection(state, entries.get());
}

void panelDirectory(const PanelState& state, char (&out)[PANEL_DIRECTORY_SIZE]) {
    // No backslash is added: callers append a file name directly, so the path has to end in one.
    std::snprintf(out, sizeof out, "%c:%.*s", state.drive, PANEL_PATH_SIZE - 1, state.path);
}
