// Sorting a listing: the two-level comparison of two entries and one in-place quicksort.
#pragma once

#include <cstddef>

#include "core/listing_records.h"

enum class SortDirection { Descending, Ascending };

// Negative when a goes before b, 0 when they compare equal, positive otherwise. Directories go
// before files and ".." keeps its place among the directories in both directions; then the key
// (SORT_NAME, SORT_EXTENSION, SORT_SIZE, SORT_DATETIME) and its secondary key decide. Sizes are
// the 32-bit fields (sizes of 4 GiB and more all compare equal); sortEntries looks them up.
int compareEntries(const FileEntry& a, const FileEntry& b, BYTE key, SortDirection direction);

// Sorts `count` entries in place by the key and direction of `sortOrder`; SORT_UNSORTED and other
// keys without a comparison leave the order alone. Not stable. Sizes of 4 GiB and more are those
// of the listing in the block `listing` (listing_sizes.h), when given.
void sortEntryArray(FileEntry* entries, size_t count, BYTE sortOrder, HLOCAL listing = HLOCAL());

// Sorts the panel's listing in place by its sortOrder. cursorIndex and topIndex keep their numbers
// and every entry keeps its selected flag.
void sortEntries(PanelState& state);
