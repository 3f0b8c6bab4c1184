#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "dos_times.h"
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

using testsupport::dosDate;
using testsupport::dosTime;
using testsupport::utcTime;

TEST_F(PackedTime, HostTimesPackToTwoSecondsWithinDosYears) {
    struct Case {
        std::time_t when;
        uint16_t date, time;
    };
    const Case cases[] = {
        {utcTime(1991, 12, 24, 17, 5, 33), dosDate(1991, 12, 24), dosTime(17, 5, 32)},  // odd second rounds down
        {utcTime(2000, 2, 29, 0, 0, 0), dosDate(2000, 2, 29), dosTime(0, 0, 0)},
        {utcTime(2107, 12, 31, 23, 59, 59), dosDate(2107, 12, 31), dosTime(23, 59, 58)},
        {utcTime(1979, 12, 31, 23, 59, 59), dosDate(1980, 1, 1), dosTime(0, 0, 0)},  // before DOS time
        {utcTime(1970, 1, 1, 0, 0, 0), dosDate(1980, 1, 1), dosTime(0, 0, 0)},
        {utcTime(2108, 1, 1, 0, 0, 0), dosDate(2107, 12, 31), dosTime(23, 59, 58)},  // beyond it
    };
    for (const Case& c : cases) {
        const dos::PackedDateTime packed = dos::packDateTime(c.when);
        EXPECT_EQ(packed.date, c.date) << c.when;
        EXPECT_EQ(packed.time, c.time) << c.when;
    }
}

TEST_F(PackedTime, PackedValuesUnpackToTheHostTimeAndClampNonsense) {
    EXPECT_EQ(dos::unpackDateTime(dosDate(1991, 12, 24), dosTime(17, 5, 32)), utcTime(1991, 12, 24, 17, 5, 32));
    EXPECT_EQ(dos::unpackDateTime(dosDate(2107, 12, 31), dosTime(23, 59, 58)), utcTime(2107, 12, 31, 23, 59, 58));
    // Month 0, day 0, April 31st and hour 31 are no dates: the nearest valid one is taken.
    EXPECT_EQ(dos::unpackDateTime(dosDate(1995, 0, 0), 0), utcTime(1995, 1, 1, 0, 0, 0));
    EXPECT_EQ(dos::unpackDateTime(dosDate(1995, 4, 31), 0), utcTime(1995, 4, 30, 0, 0, 0));
    EXPECT_EQ(dos::unpackDateTime(dosDate(1995, 2, 29), 0), utcTime(1995, 2, 28, 0, 0, 0));
    EXPECT_EQ(dos::unpackDateTime(dosDate(1995, 15, 1), static_cast<uint16_t>((31 << 11) | (63 << 5) | 31)),
              utcTime(1995, 12, 1, 23, 59, 58));
}

}  // namespace
