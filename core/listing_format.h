// Text forms of dates, times and byte counts, and the width of a listing row.
#pragma once

#include <cstddef>

#include "core/listing_records.h"

// Room for three two-digit fields and two separators.
constexpr int DATE_TEXT_SIZE = 9;
constexpr int TIME_TEXT_SIZE = 9;
// Room for the grouped form of any 32-bit number (4.294.967.295).
constexpr int GROUPED_TEXT_SIZE = 14;

// Writes day, month and year (years since 1900) as three two-digit fields in the date order of
// app.dateFormat, separated by its date separator; `out` holds DATE_TEXT_SIZE bytes. Returns out.
char* formatDate(unsigned day, unsigned month, unsigned year, char* out);

// Writes `count` (1 to 3) of hours, minutes and seconds as two-digit fields separated by the time
// separator of app.dateFormat, 24-hour; `out` holds TIME_TEXT_SIZE bytes. Returns out.
char* formatTime(unsigned hours, unsigned minutes, unsigned seconds, int count, char* out);

// The date and the time (hours and minutes) of an entry, as the list shows them.
char* formatEntryDate(const FileEntry& entry, char* out);
char* formatEntryTime(const FileEntry& entry, char* out);

// Groups a text of digits by three from the right with ".", right-aligned at the end of the
// `outSize` bytes of `out` (which may be the buffer holding the digits). Returns the first
// character of the grouped text, or nullptr for an empty text or one that does not fit.
char* groupThousands(char* out, size_t outSize, const char* digits);

// Width in pixels of one row for the display options.
WORD rowWidthFor(BYTE displayOptions);
