// DOS packed dates and times and their conversion from and to host time stamps (local time).
#pragma once

#include <cstdint>
#include <ctime>

namespace dos {

struct PackedDateTime {
    uint16_t date = 0;  // bits 0-4 day, 5-8 month, 9-15 years since 1980
    uint16_t time = 0;  // bits 0-4 seconds/2, 5-10 minutes, 11-15 hours
};

// A host time stamp in local time at DOS's 2-second resolution (rounded down), clamped to
// 1980-01-01 00:00:00 ... 2107-12-31 23:59:58.
PackedDateTime packDateTime(std::time_t when);
// The host time stamp of a packed date and time in local time; fields out of range (month 0,
// day 31 in April, hour 25...) are clamped to the nearest valid value.
std::time_t unpackDateTime(uint16_t date, uint16_t time);

}  // namespace dos
