// Setting the attributes, the date and the time of the selected entries.
#include "fileops/change_attributes.h"

#include <cstdio>

#include "core/listing_selection.h"
#include "core/locked_entries.h"
#include "fileops/broadcast_change.h"
#include "fileops/program_user.h"
#include "platform/dos.h"
#include "resources/string_ids.h"

namespace {

constexpr int PATH_SIZE = 128;

int nextEntry(const PanelState& state, int previous) {
    const LockedEntries entries(state);
    return entries.get() ? nextSelected(state, entries.get(), previous) : -1;
}

// The entry at `index` while the listing is locked; nullptr when it is gone.
FileEntry* entryAt(const LockedEntries& entries, const PanelState& state, int index) {
    return entries.get() && index >= 0 && index < state.entryCount ? &entries.get()[index] : nullptr;
}

// The entry's path "d:\path\name.ext" and its date and time; false when it is gone.
bool describe(const PanelState& state, int index, char (&path)[PATH_SIZE], WORD& date, WORD& time) {
    const LockedEntries entries(state);
    const FileEntry* entry = entryAt(entries, state, index);
    if (!entry) return false;
    if (entry->extension[0] != '\0')
        std::snprintf(path, sizeof path, "%c:%.*s%.8s.%.3s", state.drive, PANEL_PATH_SIZE - 1, state.path, entry->name,
                      entry->extension);
    else std::snprintf(path, sizeof path, "%c:%.*s%.8s", state.drive, PANEL_PATH_SIZE - 1, state.path, entry->name);
    date = entry->date;
    time = entry->time;
    return true;
}

void noteAttributes(const PanelState& state, int index, BYTE attributes) {
    const LockedEntries entries(state);
    if (FileEntry* entry = entryAt(entries, state, index))
        entry->attributes = static_cast<BYTE>((entry->attributes & ~CHANGEABLE_ATTRIBUTES) | attributes);
}

void noteDateTime(const PanelState& state, int index, WORD date, WORD time) {
    const LockedEntries entries(state);
    if (FileEntry* entry = entryAt(entries, state, index)) {
        entry->date = date;
        entry->time = time;
    }
}

// Sets the date and time through a handle opened for reading.
bool setDateTime(const char* path, WORD date, WORD time) {
    uint16_t handle = 0;
    if (dosOpen(path, DOS_ACCESS_READ, handle) != 0) return false;
    const bool set = dosSetFileDateTime(handle, date, time) == 0;
    dosClose(handle);
    return set;
}

// One entry: false when it failed (the question has been asked).
bool changeEntry(FileOperation& operation, PanelState& state, int index, const AttributeChange& change) {
    char path[PATH_SIZE];
    WORD date = 0;
    WORD time = 0;
    if (!describe(state, index, path, date, time)) return false;
    if (change.attributes) {
        const auto attributes = static_cast<BYTE>(*change.attributes & CHANGEABLE_ATTRIBUTES);
        if (dosSetAttributes(path, attributes) != 0) {
            ReportFailure(operation, MSG_CANNOT_CHANGE_FLAGS, path, QuestionOwner::OwnerWindow);
            return false;
        }
        noteAttributes(state, index, attributes);
    }
    if (change.date || change.time) {
        date = change.date.value_or(date);
        time = change.time.value_or(time);
        // The attributes set above stay when the date cannot be set.
        if (!setDateTime(path, date, time)) {
            ReportFailure(operation, MSG_CANNOT_CHANGE_FLAGS, path, QuestionOwner::OwnerWindow);
            return false;
        }
        noteDateTime(state, index, date, time);
    }
    return true;
}

}  // namespace

int ApplyAttributesDateTimeWith(OperationUser& user, PanelState& state, const AttributeChange& change) {
    FileOperation operation(user);
    int changed = 0;
    // -2: the cursor entry counts whatever its kind.
    for (int index = nextEntry(state, -2); index >= 0 && operation.keepGoing; index = nextEntry(state, index)) {
        if (changeEntry(operation, state, index, change)) ++changed;
    }
    char directory[PATH_SIZE];
    std::snprintf(directory, sizeof directory, "%c:%.*s", state.drive, PANEL_PATH_SIZE - 1, state.path);
    BroadcastChange(MakeChangeNotice(CHG_CHANGED, directory));
    return changed;
}

int ApplyAttributesDateTime(HWND owner, PanelState& state, const AttributeChange& change) {
    ProgramUser user(owner);
    return ApplyAttributesDateTimeWith(user, state, change);
}
