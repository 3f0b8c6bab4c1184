// The selection of a listing.
#include "core/listing_selection.h"

#include "core/listing_sizes.h"

// Works out which entries of a listing an operation applies to. The selected flags in the array
// and selectedCount in the PanelState have to agree, because nextSelected trusts the count when it
// chooses between walking the flags and offering the cursor entry. A caller passes each returned
// index back as previous until it gets -1.
int nextSelected(const PanelState& state, const FileEntry* entries, int previous) {
    if (state.selectedCount > 0) {
        for (int i = previous < 0 ? 0 : previous + 1; i < state.entryCount; ++i) {
            if (entries[i].selected == 1) {
                return i;
            }
        }
        return -1;
    }
    // Nothing selected: the cursor entry stands for the selection, once.
    if (previous >= 0 || state.entryCount == 0) {
        return -1;
    }
    const FileEntry& cursor = entries[state.cursorIndex];
    if (previous == -1 && cursor.kind == KIND_DIRECTORY) {
        return -1;
    }
    return cursor.name[0] == '.' ? -1 : state.cursorIndex;
}

void clearSelection(PanelState& state, FileEntry* entries) {
    for (int i = 0; i < state.entryCount; ++i) {
        entries[i].selected = 0;
    }
    state.selectedCount = 0;
}

void normaliseSelection(PanelState& state, FileEntry* entries) {
    bool fileSeen = false;
    bool directorySeen = false;
    WORD count = 0;
    for (int i = 0; i < state.entryCount; ++i) {
        FileEntry& entry = entries[i];
        if (entry.selected == 0) {
            continue;
        }
        // A reference, so setting it below records this entry's kind as seen. For selected entries
        // file, directory, file the directory is dropped and the count ends at 2.
        bool& own = entry.kind == KIND_DIRECTORY ? directorySeen : fileSeen;
        const bool other = entry.kind == KIND_DIRECTORY ? fileSeen : directorySeen;
        if (other) {
            entry.selected = 0;
            continue;
        }
        own = true;
        ++count;
    }
    state.selectedCount = count;
    // With nothing selected the kind falls back to KIND_FILE.
    state.selectionKind = directorySeen ? KIND_DIRECTORY : KIND_FILE;
}

uint64_t selectedBytes(const PanelState& state) {
    if (!state.entries || state.selectedCount == 0) {
        return 0;
    }
    const auto* entries = static_cast<const FileEntry*>(LocalLock(state.entries));
    if (entries == nullptr) {
        return 0;
    }
    uint64_t sum = 0;
    for (int i = 0; i < state.entryCount; ++i) {
        if (entries[i].selected == 1) {
            // The 32-bit field is not added directly, since it cannot hold the larger sizes.
            sum += entrySize(state.entries, entries[i]);
        }
    }
    LocalUnlock(state.entries);
    return sum;
}
