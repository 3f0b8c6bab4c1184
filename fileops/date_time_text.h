// Dates and times as the attribute dialog takes them: typed numbers in the order of the date
// settings, today's date and the present time, and the DOS words they become.
#pragma once

#include "platform/win16.h"

// Room for a date as the dialog writes it: a four-digit year, two two-digit fields, two separators.
constexpr int TYPED_DATE_SIZE = 11;

// The first decimal number in `text`: characters that are not digits are skipped, then the
// digits are read up to the first one that is not. 0 when there is none. A number too large for
// any date or time field stays at NUMBER_LIMIT rather than wrap into a small one.
constexpr unsigned NUMBER_LIMIT = 65535;
unsigned ReadNumber(const char* text);

// A date typed as three numbers in the date order of app.dateFormat (other characters separate
// them; more numbers are ignored). The year counts from 1900: a year of 1900 or more loses 1900,
// so 1991 and 91 give 91 and 2005 gives 105. Valid when all three are there, the day is at most
// 31, the month at most 12 and the year from 80 to 207 (1980 to 2107, what a DOS date holds).
bool ParseDate(const char* text, unsigned& day, unsigned& month, unsigned& year);

// A time typed as hour, minute and second; missing numbers count as 0 ("12" is 12:00:00). Valid
// when the hour is at most 23 and minute and second at most 59.
bool ParseTime(const char* text, unsigned& hour, unsigned& minute, unsigned& second);

// The DOS words of a parsed date (year from 1900, 80 to 207) and time (seconds halved).
WORD DosDateWord(unsigned day, unsigned month, unsigned year);
WORD DosTimeWord(unsigned hour, unsigned minute, unsigned second);

// Today's date (year from 1900) and the present time, from DOS.
void CurrentDate(unsigned& day, unsigned& month, unsigned& year);
void CurrentTime(unsigned& hour, unsigned& minute, unsigned& second);

// A date as the dialog proposes it: as formatDate writes it, but from the year 2000 on with the
// year in four digits (24.12.2026), so that ParseDate takes it back as the same date. `out`
// holds TYPED_DATE_SIZE bytes. Returns out.
char* FormatTypedDate(unsigned day, unsigned month, unsigned year, char* out);
