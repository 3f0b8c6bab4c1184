// Dates and times for tests: DOS packed dates and times, and host times of a calendar date.
#pragma once

#include <ctime>

#include "platform/win16.h"

namespace testsupport {

// A DOS packed date (bits 0-4 day, 5-8 month, 9-15 years since 1980) and time (bits 0-4
// seconds / 2, 5-10 minutes, 11-15 hours).
constexpr WORD dosDate(int year, int month, int day) {
    return static_cast<WORD>(((year - 1980) << 9) | (month << 5) | day);
}
constexpr WORD dosTime(int hours, int minutes, int seconds = 0) {
    return static_cast<WORD>((hours << 11) | (minutes << 5) | (seconds / 2));
}

// The host time of a calendar date and time, read in the local time zone or in UTC.
std::time_t localTime(int year, int month, int day, int hour, int minute, int second = 0);
std::time_t utcTime(int year, int month, int day, int hour, int minute, int second = 0);

}  // namespace testsupport
