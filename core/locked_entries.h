// A panel's PanelState and its FileEntry array, locked for as long as the object lives.
#pragma once

#include "core/listing_records.h"

// A block of local memory holding a T, locked while the object lives; get() is nullptr when
// there is no block or it cannot be locked.
template <typename T>
class LockedLocal {
public:
    explicit LockedLocal(HLOCAL handle)
        : handle_(handle), data_(handle_ ? static_cast<T*>(LocalLock(handle_)) : nullptr) {}
    ~LockedLocal() {
        if (data_) LocalUnlock(handle_);
    }
    LockedLocal(const LockedLocal&) = delete;
    LockedLocal& operator=(const LockedLocal&) = delete;
    T* get() const { return data_; }

private:
    HLOCAL handle_;
    T* data_;
};

// The PanelState of a handle (app.activePanelState, app.targetPanelState).
using LockedState = LockedLocal<PanelState>;

// The listing of `state`. Never hold one across a question, a dialog or the idle loop: the
// panels may read their directories again there, which replaces the array.
class LockedEntries : public LockedLocal<FileEntry> {
public:
    explicit LockedEntries(const PanelState& state) : LockedLocal(state.entries) {}
};
