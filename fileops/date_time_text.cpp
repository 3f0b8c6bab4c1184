// Dates and times as the attribute dialog takes them.
#include "fileops/date_time_text.h"

#include <cstdio>

#include "core/app_state.h"
#include "core/listing_format.h"
#include "platform/dos.h"

namespace {

// Reads typed text into day, month and year or hour, minute and second values, and packs such
// values into DOS words. One digit scanner serves both parsers and ReadNumber. Years travel as
// offsets from 1900, and app.dateFormat.dateOrder decides which number is which field, in parsing
// and in writing alike. The packing functions check no ranges, so ParseDate and ParseTime have to
// accept typed values first.
constexpr unsigned FIRST_DOS_YEAR = 80;  // 1980, counted from 1900
constexpr unsigned LAST_DOS_YEAR = 207;  // 2107: the 7 bits of the DOS date's year end here
constexpr unsigned CENTURY_BASE = 1900;

// The next number of `text` from `at` on; false when no digit is left. `at` ends after it.
bool nextNumber(const char*& at, unsigned& value) {
    while (*at != '\0' && (*at < '0' || *at > '9')) ++at;
    if (*at == '\0') return false;
    value = 0;
    for (; *at >= '0' && *at <= '9'; ++at) {
        value = value * 10 + static_cast<unsigned>(*at - '0');
        // Capping after every digit keeps the next multiplication small (at most 655359), so a
        // long digit run cannot wrap.
        if (value > NUMBER_LIMIT) value = NUMBER_LIMIT;
    }
    return true;
}

// The first three numbers of `text`; how many there were.
int readNumbers(const char* text, unsigned (&values)[3]) {
    int found = 0;
    while (found < 3 && nextNumber(text, values[found])) ++found;
    return found;
}

}  // namespace

unsigned ReadNumber(const char* text) {
    unsigned value = 0;
    return nextNumber(text, value) ? value : 0;
}

bool ParseDate(const char* text, unsigned& day, unsigned& month, unsigned& year) {
    unsigned numbers[3] = {};
    if (readNumbers(text, numbers) < 3) return false;
    unsigned fields[3] = {};  // indexed by DateField
    // With the order month, day, year, "12/24/91" puts 12 in DATE_MONTH and 24 in DATE_DAY.
    for (int i = 0; i < 3; ++i) fields[app.dateFormat.dateOrder[i] % 3] = numbers[i];
    day = fields[DATE_DAY];
    month = fields[DATE_MONTH];
    year = fields[DATE_YEAR];
    // Must precede the range check: 2005 becomes 105 and passes, while a typed 05 stays 5 and is
    // refused.
    if (year >= CENTURY_BASE) year -= CENTURY_BASE;
    return day <= 31 && month <= 12 && year >= FIRST_DOS_YEAR && year <= LAST_DOS_YEAR;
}

bool ParseTime(const char* text, unsigned& hour, unsigned& minute, unsigned& second) {
    unsigned numbers[3] = {};
    // The count is ignored because the zeroed array already supplies missing fields; empty text is
    // midnight.
    readNumbers(text, numbers);
    hour = numbers[0];
    minute = numbers[1];
    second = numbers[2];
    return hour <= 23 && minute <= 59 && second <= 59;
}

WORD DosDateWord(unsigned day, unsigned month, unsigned year) {
    // 24.12.2026 (year 126) gives 24 + 384 + 512 * 46 = 23960.
    return static_cast<WORD>(day + 32 * month + 512 * ((year - FIRST_DOS_YEAR) & 0x7F));
}

WORD DosTimeWord(unsigned hour, unsigned minute, unsigned second) {
    // 13:45:31 gives 15 + 1440 + 26624 = 28079; the odd second is lost.
    return static_cast<WORD>(second / 2 + 32 * minute + 2048 * hour);
}

void CurrentDate(unsigned& day, unsigned& month, unsigned& year) {
    DosDate today{};
    dosGetDate(today);
    day = today.day;
    month = today.month;
    year = today.year - CENTURY_BASE;
}

void CurrentTime(unsigned& hour, unsigned& minute, unsigned& second) {
    DosTime now{};
    dosGetTime(now);
    hour = now.hour;
    minute = now.minute;
    second = now.second;
}

char* FormatTypedDate(unsigned day, unsigned month, unsigned year, char* out) {
    // Two digits suffice only before 2000: ParseDate would refuse 26 for 2026.
    if (year < 100) return formatDate(day, month, year, out);
    const unsigned values[3] = {day, month, year + CENTURY_BASE};  // indexed by DateField
    char* p = out;
    const char* end = out + TYPED_DATE_SIZE;
    for (int i = 0; i < 3; ++i) {
        const int field = app.dateFormat.dateOrder[i] % 3;
        const char* form = field == DATE_YEAR ? "%s%04u" : "%s%02u";
        // An empty string before the first field, so the text has no leading separator.
        const char separator[2] = {i > 0 ? app.dateFormat.dateSeparator : '\0', '\0'};
        p += std::snprintf(p, static_cast<size_t>(end - p), form, separator, values[field] % 10000);
    }
    return out;
}
