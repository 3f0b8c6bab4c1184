// Reading a directory into a panel's listing.
#pragma once

#include "core/listing_records.h"

// Results of readDirectory.
constexpr WORD READ_DONE = 0;
constexpr WORD READ_NO_ARRAY = 1;   // no memory for the first array: the panel is unchanged
constexpr WORD READ_NOT_GROWN = 2;  // the array could not grow: the entries read so far, unsorted
constexpr WORD READ_NOT_ALL = 3;    // the folder holds more than a listing: the first ones, sorted

// Most entries one listing holds (its counters are 16 bits), in whole steps of growth.
constexpr WORD MAX_LISTING_ENTRIES = 0xFFF0;

// Replaces the listing, the counters, the cursor and the selection of the panel with the entries
// of `directoryText` (drive, colon and path with its trailing backslash, in a buffer of
// DIRECTORY_TEXT_SIZE bytes, to which "*.*" is appended), filtered by the panel's display options
// and filter, and sorted. Shows "Not enough memory!" when the array cannot be had or grown, and
// "Could not display all items" when more entries pass than a listing holds (once for a folder
// while the saved panels are restored).
WORD readDirectory(PanelState& state, char* directoryText);
