// The copy of the active panel that the tools work on.
#include "tools/active_panel.h"

#include <cstring>

#include "core/app_state.h"

bool snapshotActivePanel(PanelSnapshot& snapshot) {
    snapshot = PanelSnapshot{};
    const auto* state = static_cast<const PanelState*>(LocalLock(app.activePanelState));
    if (state == nullptr) return false;
    snapshot.state = *state;
    const auto* entries = state->entries ? static_cast<const FileEntry*>(LocalLock(state->entries)) : nullptr;
    if (entries != nullptr) {
        snapshot.entries.assign(entries, entries + state->entryCount);
        LocalUnlock(state->entries);
    } else {
        // Without an array the listing is empty, whatever the counters say.
        snapshot.state.entryCount = 0;
        snapshot.state.directoryCount = 0;
        snapshot.state.selectedCount = 0;
    }
    LocalUnlock(app.activePanelState);
    return true;
}

std::string entryFileName(const FileEntry& entry) {
    std::string name(entry.name, strnlen(entry.name, sizeof entry.name));
    const size_t extension = strnlen(entry.extension, sizeof entry.extension);
    if (extension > 0) name.append(".").append(entry.extension, extension);
    return name;
}
