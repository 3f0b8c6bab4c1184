#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "platform/dos/packed_time.h"

namespace {

// Every case runs in its own process, so fixing the zone here touches no other test.
class PackedTime : public ::testing::Test {
protected:
    void SetUp() override {
        ::setenv("TZ", "UTC", 1);
        ::tzset();
    }
};

std::time_t utc(int year, int month, int day, int hour, int minute, int second) {
    std::tm t{};
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = hour;
    t.tm_min = minute;
    t.tm_sec = second;
    return ::timegm(&t);
}

uint16_t date(int year, int month, int day) { return static_cast<uint16_t>(((year - 1980) << 9) | (month << 5) | day); }
uint16_t time(int hour, int minute, int second) {
    return static_cast<uint16_t>((hour << 11) | (minute << 5) | (second / 2));
}

TEST_F(PackedTime, HostTimesPackToTwoSecondsWithinDosYears) {
    struct Case {
        std::time_t when;
        uint16_t date, time;
    };
    const Case cases[] = {
        {utc(1991, 12, 24, 17, 5, 33), date(1991, 12, 24), time(17, 5, 32)},  // odd second rounds down
        {utc(2000, 2, 29, 0, 0, 0), date(2000, 2, 29), time(0, 0, 0)},
        {utc(2107, 12, 31, 23, 59, 59), date(2107, 12, 31), time(23, 59, 58)},
        {utc(1979, 12, 31, 23, 59, 59), date(1980, 1, 1), time(0, 0, 0)},  // before DOS time
        {utc(1970, 1, 1, 0, 0, 0), date(1980, 1, 1), time(0, 0, 0)},
        {utc(2108, 1, 1, 0, 0, 0), date(2107, 12, 31), time(23, 59, 58)},  // beyond it
    };
    for (const Case& c : cases) {
        const dos::PackedDateTime packed = dos::packDateTime(c.when);
        EXPECT_EQ(packed.date, c.date) << c.when;
        EXPECT_EQ(packed.time, c.time) << c.when;
    }
}

TEST_F(PackedTime, PackedValuesUnpackToTheHostTimeAndClampNonsense) {
    EXPECT_EQ(dos::unpackDateTime(date(1991, 12, 24), time(17, 5, 32)), utc(1991, 12, 24, 17, 5, 32));
    EXPECT_EQ(dos::unpackDateTime(date(2107, 12, 31), time(23, 59, 58)), utc(2107, 12, 31, 23, 59, 58));
    // Month 0, day 0, April 31st and hour 31 are no dates: the nearest valid one is taken.
    EXPECT_EQ(dos::unpackDateTime(date(1995, 0, 0), 0), utc(1995, 1, 1, 0, 0, 0));
    EXPECT_EQ(dos::unpackDateTime(date(1995, 4, 31), 0), utc(1995, 4, 30, 0, 0, 0));
    EXPECT_EQ(dos::unpackDateTime(date(1995, 2, 29), 0), utc(1995, 2, 28, 0, 0, 0));
    EXPECT_EQ(dos::unpackDateTime(date(1995, 15, 1), static_cast<uint16_t>((31 << 11) | (63 << 5) | 31)),
              utc(1995, 12, 1, 23, 59, 58));
}

}  // namespace
