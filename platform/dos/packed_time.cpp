// Packed DOS date and time conversions.
#include "platform/dos/packed_time.h"

#include <algorithm>

namespace dos {
namespace {

constexpr int kFirstYear = 1980;
constexpr int kLastYear = 2107;

// The month counts from 1 and must be 1 to 12, since it indexes the table. Within the DOS range
// the century rule matters once: 2100 divides by 100 but not by 400, so its February has 28 days.
int daysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : kDays[month - 1];
}

}  // namespace

PackedDateTime packDateTime(std::time_t when) {
    std::tm local{};
    // 0x21 is month 1, day 1 of year 0, that is 1980-01-01; a date of 0 would carry month 0 and
    // day 0.
    if (!localtime_r(&when, &local)) return {0x21, 0};
    const int year = local.tm_year + 1900;
    if (year < kFirstYear) return {(1 << 5) | 1, 0};
    if (year > kLastYear)
        return {static_cast<uint16_t>(((kLastYear - kFirstYear) << 9) | (12 << 5) | 31),
                static_cast<uint16_t>((23 << 11) | (59 << 5) | 29)};
    PackedDateTime packed;
    // tm_mon counts from 0 and DOS months from 1. 2024-03-15 gives 44 << 9 | 3 << 5 | 15 = 0x586F.
    packed.date = static_cast<uint16_t>(((year - kFirstYear) << 9) | ((local.tm_mon + 1) << 5) | local.tm_mday);
    // A leap second (60) still fits the 2-second field as 58.
    const int second = std::min(local.tm_sec, 59);
    packed.time = static_cast<uint16_t>((local.tm_hour << 11) | (local.tm_min << 5) | (second / 2));
    return packed;
}

std::time_t unpackDateTime(uint16_t date, uint16_t time) {
    std::tm local{};
    const int year = kFirstYear + (date >> 9);
    // Four bits hold 0 to 15, so the month is clamped before daysInMonth uses it.
    const int month = std::clamp((date >> 5) & 0x0F, 1, 12);
    local.tm_year = year - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = std::clamp(date & 0x1F, 1, daysInMonth(year, month));
    local.tm_hour = std::min(time >> 11, 23);
    local.tm_min = std::min((time >> 5) & 0x3F, 59);
    local.tm_sec = std::min((time & 0x1F) * 2, 58);
    // Lets mktime work out whether daylight saving time applies on that date.
    local.tm_isdst = -1;
    return std::mktime(&local);
}

}  // namespace dos
