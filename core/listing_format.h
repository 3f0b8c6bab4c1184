// Text forms of dates, times and byte counts, and the width of a listing row.
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/listing_records.h"

// Room for three two-digit fields and two separators.
constexpr int DATE_TEXT_SIZE = 9;
constexpr int TIME_TEXT_SIZE = 9;
// Room for the grouped form of any 64-bit number (18.446.744.073.709.551.615).
constexpr int GROUPED_TEXT_SIZE = 27;
// Room for any size in any unit.
constexpr int SIZE_TEXT_SIZE = 22;
// The units of formatSize after plain bytes: K, M and G.
constexpr int SIZE_UNIT_COUNT = 3;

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

// `size` bytes as a text in unit `unit`: 0 the bytes in decimal; 1 to SIZE_UNIT_COUNT the size in
// 1024, 1024^2 or 1024^3 bytes, rounded up, followed by that unit's letter of `units` (the string
// "KMG"): 5000000000, 4882813K, 4769M, 5G. `out` holds SIZE_TEXT_SIZE bytes. Returns the length.
int formatSize(uint64_t size, int unit, const char* units, char* out);

// Width in pixels of one row for the display options.
WORD rowWidthFor(BYTE displayOptions);
