// Host times of calendar dates.
#include "dos_times.h"

namespace testsupport {

namespace {

// Turns calendar dates into host times: one helper fills the std::tm, and the two public functions
// differ only in reading it as local time or UTC.
std::tm calendar(int year, int month, int day, int hour, int minute, int second) {
    std::tm t{};
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = hour;
    t.tm_min = minute;
    t.tm_sec = second;
    // Negative, so mktime itself works out whether summer time applies on that date.
    t.tm_isdst = -1;
    return t;
}

}  // namespace

std::time_t localTime(int year, int month, int day, int hour, int minute, int second) {
    std::tm t = calendar(year, month, day, hour, minute, second);
    return std::mktime(&t);
}

std::time_t utcTime(int year, int month, int day, int hour, int minute, int second) {
    std::tm t = calendar(year, month, day, hour, minute, second);
    return ::timegm(&t);
}

}  // namespace testsupport
