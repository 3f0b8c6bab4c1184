/*
 * Checks the text the list shows for dates, times and sizes, and the width of a row. Date and time
 * text depends on app.dateFormat, which is global and keeps its values from test to test, so the
 * tests of those call useDateFormat first. groupThousands takes its digits as text and formatSize
 * a 64-bit number, so both reach beyond 32 bits.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/app_state.h"
#include "core/listing_format.h"
#include "listing_builders.h"

namespace {

using namespace testsupport;

void useDateFormat(UINT iDate, char dateSeparator, char timeSeparator) {
    setDateOrder(app.dateFormat, iDate);
    app.dateFormat.dateSeparator = dateSeparator;
    app.dateFormat.timeSeparator = timeSeparator;
}

TEST(ListingFormat, DateFollowsTheOrderOfIDate) {
    struct {
        UINT iDate;
        char separator;
        const char* expected;
    } const cases[] = {
        {0, '/', "12/31/91"},
        {1, '.', "31.12.91"},
        {2, '-', "91-12-31"},
        {3, '-', "91-12-91"},  // an edited WIN.INI: year, month, year
    };
    for (const auto& c : cases) {
        useDateFormat(c.iDate, c.separator, ':');
        char out[DATE_TEXT_SIZE];
        EXPECT_STREQ(formatDate(31, 12, 91, out), c.expected) << c.iDate;
    }
}

TEST(ListingFormat, EntryDateAndTimeAsTheListShowsThem) {
    useDateFormat(1, '.', ':');
    // The time is cut to the minute and not rounded: 17:05:58 shows as 17:05.
    const FileEntry e = entry("a", "", KIND_FILE, 0, dosDate(1991, 12, 24), dosTime(17, 5, 58));
    char date[DATE_TEXT_SIZE];
    char time[TIME_TEXT_SIZE];
    EXPECT_STREQ(formatEntryDate(e, date), "24.12.91");
    EXPECT_STREQ(formatEntryTime(e, time), "17:05");
    // The twenty-first century shows the last two digits of the year.
    const FileEntry later = entry("b", "", KIND_FILE, 0, dosDate(2024, 3, 9), dosTime(0, 0));
    EXPECT_STREQ(formatEntryDate(later, date), "09.03.24");
    EXPECT_STREQ(formatEntryTime(later, time), "00:00");
}

TEST(ListingFormat, TimeWritesAsManyFieldsAsAsked) {
    useDateFormat(1, '.', '.');
    char out[TIME_TEXT_SIZE];
    EXPECT_STREQ(formatTime(17, 5, 9, 3, out), "17.05.09");
    EXPECT_STREQ(formatTime(17, 5, 9, 2, out), "17.05");
    // Only the last two digits of the hour are written, so 117 gives 17 and the text keeps its
    // length.
    EXPECT_STREQ(formatTime(117, 5, 9, 1, out), "17");
}

TEST(ListingFormat, GroupThousandsByThreeFromTheRight) {
    struct {
        const char* digits;
        const char* expected;
    } const cases[] = {
        {"1", "1"},
        {"123", "123"},
        {"1234", "1.234"},
        {"123456", "123.456"},
        {"1234567", "1.234.567"},
        {"4294967295", "4.294.967.295"},
        {"4294967328", "4.294.967.328"},  // 4 GiB and 32 bytes: a sum above 32 bits
        {"18446744073709551615", "18.446.744.073.709.551.615"},
    };
    for (const auto& c : cases) {
        char out[GROUPED_TEXT_SIZE];
        // The text is built against the end of the buffer, and the result points at its first
        // character, not at out. Twenty digits need 26 characters with their six separators, and
        // one byte more for the terminator.
        const char* grouped = groupThousands(out, sizeof out, c.digits);
        ASSERT_NE(grouped, nullptr) << c.digits;
        EXPECT_STREQ(grouped, c.expected);
        EXPECT_EQ(grouped + std::strlen(grouped), out + sizeof out - 1) << "right-aligned";
    }
}

TEST(ListingFormat, GroupThousandsInPlace) {
    char buffer[GROUPED_TEXT_SIZE] = "1234567";
    EXPECT_STREQ(groupThousands(buffer, sizeof buffer, buffer), "1.234.567");
    char tight[10] = "1234567";  // exactly the room the grouped text needs
    // Seven digits, two separators and the terminator fill the 10 bytes. Source and target
    // overlap, so no digit may be overwritten before it is read.
    EXPECT_STREQ(groupThousands(tight, sizeof tight, tight), "1.234.567");
    // Eight digits would need 11 bytes, so the result is null, as it is for an empty text.
    EXPECT_EQ(groupThousands(tight, sizeof tight, "12345678"), nullptr);
    EXPECT_EQ(groupThousands(buffer, sizeof buffer, ""), nullptr);
}

TEST(ListingFormat, SizesInUnitsAreRoundedUp) {
    struct {
        uint64_t size;
        int unit;
        const char* expected;
    } const cases[] = {
        {0, 0, "0"},
        {4294967295u, 0, "4294967295"},
        {5000000000u, 0, "5000000000"},
        {0, 1, "0K"},
        {1, 1, "1K"},
        {1024, 1, "1K"},
        {1025, 1, "2K"},
        {5000000000u, 1, "4882813K"},
        {5000000000u, 2, "4769M"},
        {5000000000u, 3, "5G"},
        {uint64_t(5) << 30, 3, "5G"},
        {(uint64_t(5) << 30) + 1, 3, "6G"},
        {18446744073709551615u, 3, "17179869184G"},
        {1234, 4, "1234"},  // no such unit: bytes
    };
    // Units 1 to 3 pick a letter of "KMG". 1025 bytes are just over 1K and become 2K. For the
    // largest size, adding the unit less one before dividing would wrap in 64 bits, so the
    // rounding cannot be done that way.
    for (const auto& c : cases) {
        char out[SIZE_TEXT_SIZE];
        const int length = formatSize(c.size, c.unit, "KMG", out);
        EXPECT_STREQ(out, c.expected) << c.size << " " << c.unit;
        EXPECT_EQ(length, static_cast<int>(std::strlen(c.expected)));
    }
}

TEST(ListingFormat, RowWidthAddsTheShownColumns) {
    app.metrics.charWidth = 8;
    app.symbolCellWidth = 20;
    struct {
        BYTE options;
        WORD width;
    } const cases[] = {
        {0, 8 * 14},
        {DISP_SIZE, 8 * 23},
        {DISP_DATETIME, 8 * 29},
        {DISP_FLAGS, 8 * 19},
        {DISP_SYMBOLS, 8 * 14 + 20},
        {DISP_HIDDEN | DISP_SYSTEM | DISP_READONLY | DISP_SHORTINFO, 8 * 14},
        {0xFF, 8 * 43 + 20},
    };
    // The columns add up in characters: 14 for the base, 9 for the size, 15 for date and time, 5
    // for the flags, together 43. The symbol cell is 20 pixels and is not multiplied by charWidth,
    // so 0xFF gives 8 * 43 + 20 = 364.
    for (const auto& c : cases) EXPECT_EQ(rowWidthFor(c.options), c.width) << int(c.options);
}

}  // namespace
