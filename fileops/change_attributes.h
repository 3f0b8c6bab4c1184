// Setting the DOS attributes and the date and time of the selected entries of a panel.
#pragma once

#include <optional>

#include "core/listing_records.h"
#include "fileops/operation.h"

// What to set; each part left empty stays as it is.
struct AttributeChange {
    std::optional<BYTE> attributes;  // read-only, hidden, system and archive (the other bits are ignored)
    std::optional<WORD> date;        // a DOS date word
    std::optional<WORD> time;        // a DOS time word
};

// The four attribute bits the dialog sets.
constexpr BYTE CHANGEABLE_ATTRIBUTES = FA_ARCH | FA_HIDDEN | FA_SYSTEM | FA_RDONLY;

// Applies `change` to the selected entries of `state` in list order, or without a selection to
// the cursor entry (a directory too) unless it is "..". A date alone keeps each file's own time
// and a time alone its own date. What cannot be set is reported with message 133 and the path:
// OK goes on with the next entry, Cancel ends the run. The listing's entries take what was set;
// at the end every panel showing the directory reads it again. Returns the number of entries
// that got through.
int ApplyAttributesDateTimeWith(OperationUser& user, PanelState& state, const AttributeChange& change);
// The same with the program's user side, the questions owned by `owner`.
int ApplyAttributesDateTime(HWND owner, PanelState& state, const AttributeChange& change);
