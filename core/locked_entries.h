// A panel's PanelState and its FileEntry array, locked for as long as the object lives.
#pragma once

#include "core/listing_records.h"

// Locks the listing of `state`; get() is nullptr when the panel has no array. Never hold one
// across a question, a dialog or the idle loop: the panels may read their directories again
// there, which replaces the array.
class LockedEntries {
public:
    explicit LockedEntries(const PanelState& state)
        : handle_(state.entries), entries_(handle_ ? static_cast<FileEntry*>(LocalLock(handle_)) : nullptr) {}
    ~LockedEntries() {
        if (entries_) LocalUnlock(handle_);
    }
    LockedEntries(const LockedEntries&) = delete;
    LockedEntries& operator=(const LockedEntries&) = delete;
    FileEntry* get() const { return entries_; }

private:
    HLOCAL handle_;
    FileEntry* entries_;
};

// Locks the PanelState of a handle (app.activePanelState, app.targetPanelState); get() is nullptr
// when there is none.
class LockedState {
public:
    explicit LockedState(HLOCAL handle)
        : handle_(handle), state_(handle_ ? static_cast<PanelState*>(LocalLock(handle_)) : nullptr) {}
    ~LockedState() {
        if (state_) LocalUnlock(handle_);
    }
    LockedState(const LockedState&) = delete;
    LockedState& operator=(const LockedState&) = delete;
    PanelState* get() const { return state_; }

private:
    HLOCAL handle_;
    PanelState* state_;
};
