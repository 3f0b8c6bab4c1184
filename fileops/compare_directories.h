// Comparing the files of two panels and selecting in the first those that meet a criterion.
#pragma once

#include "core/listing_records.h"

enum class CompareMode : BYTE { Select = 0, Deselect = 1 };
enum class CompareCriterion : BYTE { Name = 0, Exact = 1, Older = 2, Younger = 3 };

struct CompareOptions {
    CompareMode mode = CompareMode::Select;
    bool keepOldSelection = false;
    CompareCriterion criterion = CompareCriterion::Name;
};

// Selects (or in Deselect mode unselects) the files of `active` whose namesake in `other` meets
// the criterion: it exists (Name); its size, date, time and attributes are equal (Exact); it is
// younger (Older) or older (Younger) than the file. A file that does not meet it gets the
// opposite, or keeps its state with keepOldSelection. Selected directories are unselected first.
// Returns 1 when the selection of `active` was written, 0 when either listing is empty (nothing
// changes then). `other` is not changed.
int CompareDirectories(PanelState& active, const PanelState& other, const CompareOptions& options);
