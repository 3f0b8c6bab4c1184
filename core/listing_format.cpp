// Text forms of dates, times and byte counts, and the row width.
#include "core/listing_format.h"

#include <cstdio>
#include <cstring>

#include "core/app_state.h"

namespace {

// Writes value modulo 100 as two digits and returns the position after them.
char* twoDigits(unsigned value, char* out) {
    // The remainder keeps the field at two digits, so a year of 124 prints as 24.
    value %= 100;
    out[0] = static_cast<char>('0' + value / 10);
    out[1] = static_cast<char>('0' + value % 10);
    return out + 2;
}

}  // namespace

char* formatDate(unsigned day, unsigned month, unsigned year, char* out) {
    const unsigned values[3] = {day, month, year};  // indexed by DateField
    char* p = out;
    for (int i = 0; i < 3; ++i) {
        if (i > 0) {
            *p++ = app.dateFormat.dateSeparator;
        }
        // The remainder by 3 keeps the index inside `values` whatever order value is stored.
        p = twoDigits(values[app.dateFormat.dateOrder[i] % 3], p);
    }
    *p = '\0';
    return out;
}

char* formatTime(unsigned hours, unsigned minutes, unsigned seconds, int count, char* out) {
    const unsigned values[3] = {hours, minutes, seconds};
    if (count > 3) {
        count = 3;
    }
    char* p = out;
    for (int i = 0; i < count; ++i) {
        if (i > 0) {
            *p++ = app.dateFormat.timeSeparator;
        }
        p = twoDigits(values[i], p);
    }
    *p = '\0';
    return out;
}

char* formatEntryDate(const FileEntry& entry, char* out) {
    // A DOS date packs the day in bits 0-4, the month in bits 5-8 and the years since 1980 above
    // them. Adding 80 counts from 1900: a stored 44 becomes 124, shown as 24.
    return formatDate(entry.date & 0x1F, (entry.date >> 5) & 0x0F, 80 + (entry.date >> 9), out);
}

char* formatEntryTime(const FileEntry& entry, char* out) {
    return formatTime(entry.time >> 11, (entry.time >> 5) & 0x3F, 0, 2, out);
}

char* groupThousands(char* out, size_t outSize, const char* digits) {
    const size_t count = std::strlen(digits);
    if (count == 0 || outSize == 0) {
        return nullptr;
    }
    // One separator goes before each full group of three except the leftmost: 6 digits need 1, 7
    // digits need 2.
    const size_t length = count + (count - 1) / 3;
    if (length + 1 > outSize) {
        return nullptr;
    }
    // Built aside first, so `digits` may lie anywhere in `out`.
    char grouped[64];
    if (length + 1 > sizeof grouped) {
        return nullptr;
    }
    size_t at = length;
    grouped[at] = '\0';
    for (size_t i = 0; i < count; ++i) {
        if (i > 0 && i % 3 == 0) {
            grouped[--at] = '.';
        }
        grouped[--at] = digits[count - 1 - i];
    }
    // The terminator lands on the last byte of `out`, so the text usually starts further in:
    // "1234" in 27 bytes starts at offset 21. Callers must use the returned pointer, not `out`.
    char* start = out + outSize - 1 - length;
    std::memcpy(start, grouped, length + 1);
    return start;
}

int formatSize(uint64_t size, int unit, const char* units, char* out) {
    // The length test keeps `units[unit - 1]` inside the string; a unit without a letter falls
    // back to plain bytes.
    if (unit <= 0 || unit > SIZE_UNIT_COUNT || units == nullptr || std::strlen(units) < static_cast<size_t>(unit)) {
        return std::snprintf(out, SIZE_TEXT_SIZE, "%llu", static_cast<unsigned long long>(size));
    }
    const unsigned shift = 10u * static_cast<unsigned>(unit);
    // Any remainder adds one: 5000000000 >> 10 is 4882812 with 512 bytes left, giving 4882813.
    // Rounding after the shift cannot overflow, even for the largest size.
    const uint64_t whole = (size >> shift) + ((size & ((uint64_t(1) << shift) - 1)) != 0 ? 1 : 0);
    return std::snprintf(out, SIZE_TEXT_SIZE, "%llu%c", static_cast<unsigned long long>(whole), units[unit - 1]);
}

WORD rowWidthFor(BYTE displayOptions) {
    // Columns are counted in characters, the symbol cell in pixels, so it is added after the
    // multiplication. Size, date and flags together give 43 characters, or 344 pixels at a width
    // of 8.
    int characters = 14;
    if (displayOptions & DISP_SIZE) characters += 9;
    if (displayOptions & DISP_DATETIME) characters += 15;
    if (displayOptions & DISP_FLAGS) characters += 5;
    int width = app.metrics.charWidth * characters;
    if (displayOptions & DISP_SYMBOLS) width += app.symbolCellWidth;
    return static_cast<WORD>(width);
}
