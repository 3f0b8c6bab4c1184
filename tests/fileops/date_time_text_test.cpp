// Dates and times as the attribute dialog reads and proposes them.
#include "fileops/date_time_text.h"

#include <gtest/gtest.h>

#include <string>

#include "core/app_state.h"
#include "dos_times.h"

namespace {

class DateTimeText : public ::testing::Test {
protected:
    void SetUp() override { app = AppState{}; }
    static void dateOrder(UINT iDate) { setDateOrder(app.dateFormat, iDate); }
};

TEST(ReadNumber, SkipsWhatIsNoDigitAndStopsAfterTheFirstNumber) {
    EXPECT_EQ(ReadNumber("  24.12"), 24u);
    EXPECT_EQ(ReadNumber("x007y3"), 7u);
    EXPECT_EQ(ReadNumber("none"), 0u);
    // Digits beyond any field's range stay large instead of wrapping to a small value.
    EXPECT_EQ(ReadNumber("4294967297"), NUMBER_LIMIT);
}

TEST_F(DateTimeText, DatesReadInTheOrderOfTheSettingsAndBecomeDosWords) {
    struct Case {
        UINT iDate;
        const char* text;
        bool valid;
        int year, month, day;  // the date the word holds when valid
    };
    const Case cases[] = {
        {1, "24.12.91", true, 1991, 12, 24},
        {1, "24/12/1991", true, 1991, 12, 24},
        {1, "24 12 91", true, 1991, 12, 24},
        {1, "24.12.91.17", true, 1991, 12, 24},  // numbers after the third are ignored
        {1, "12.24.91", false, 0, 0, 0},         // no 24th month
        {1, "1.1.79", false, 0, 0, 0},           // before 1980
        {1, "1.1", false, 0, 0, 0},              // two numbers
        {1, "", false, 0, 0, 0},
        {1, "0.0.91", true, 1991, 0, 0},  // day and month are bounded from above only
        {1, "24.12.2026", true, 2026, 12, 24},
        {1, "31.12.2107", true, 2107, 12, 31},  // the last year a DOS date holds
        {1, "1.1.2108", false, 0, 0, 0},        // does not wrap into 1980
        {1, "1.1.208", false, 0, 0, 0},         // the same year counted from 1900
        {1, "24.12.26", false, 0, 0, 0},        // two digits below 80 are the 1900s
        {1, "32.1.91", false, 0, 0, 0},
        {1, "1.1.4294969287", false, 0, 0, 0},  // a huge year does not wrap into a valid one
        {0, "12/24/91", true, 1991, 12, 24},
        {0, "24/12/91", false, 0, 0, 0},
        {2, "1991-12-24", true, 1991, 12, 24},
        {2, "2026.1.2", true, 2026, 1, 2},
    };
    for (const Case& c : cases) {
        dateOrder(c.iDate);
        unsigned day = 99, month = 99, year = 9999;
        const bool valid = ParseDate(c.text, day, month, year);
        EXPECT_EQ(valid, c.valid) << c.iDate << " " << c.text;
        if (valid && c.valid) {
            EXPECT_EQ(DosDateWord(day, month, year), testsupport::dosDate(c.year, c.month, c.day)) << c.text;
        }
    }
}

TEST_F(DateTimeText, TimesReadAsHourMinuteSecondWithMissingNumbersZero) {
    struct Case {
        const char* text;
        bool valid;
        WORD word;
    };
    const Case cases[] = {
        {"23:59:59", true, static_cast<WORD>((23 << 11) | (59 << 5) | 29)},  // 58 seconds
        {"17.05.08", true, testsupport::dosTime(17, 5, 8)},
        {"12", true, testsupport::dosTime(12, 0, 0)},
        {"12.30", true, testsupport::dosTime(12, 30, 0)},
        {"24:00", false, 0},
        {"12:60", false, 0},
        {"12:00:60", false, 0},
        {"65536:00", false, 0},
    };
    for (const Case& c : cases) {
        unsigned hour, minute, second;
        const bool valid = ParseTime(c.text, hour, minute, second);
        EXPECT_EQ(valid, c.valid) << c.text;
        if (valid && c.valid) {
            EXPECT_EQ(DosTimeWord(hour, minute, second), c.word) << c.text;
        }
    }
}

TEST_F(DateTimeText, TheProposedDateReadsBackAsTheSameDateInEveryOrder) {
    struct Case {
        UINT iDate;
        char separator;
        unsigned day, month, year;
        const char* text;
    };
    const Case cases[] = {
        {1, '.', 24, 12, 91, "24.12.91"},     // before 2000 as the list writes it
        {1, '.', 24, 12, 126, "24.12.2026"},  // from 2000 on with four digits
        {0, '/', 5, 1, 100, "01/05/2000"},
        {2, '-', 5, 1, 207, "2107-01-05"},
    };
    for (const Case& c : cases) {
        dateOrder(c.iDate);
        app.dateFormat.dateSeparator = c.separator;
        char text[TYPED_DATE_SIZE];
        EXPECT_EQ(std::string(FormatTypedDate(c.day, c.month, c.year, text)), c.text);
        unsigned day, month, year;
        ASSERT_TRUE(ParseDate(text, day, month, year)) << text;
        EXPECT_EQ(day, c.day);
        EXPECT_EQ(month, c.month);
        EXPECT_EQ(year, c.year);
    }
}

TEST_F(DateTimeText, TodayIsProposedAsADateTheDialogAccepts) {
    unsigned day, month, year;
    CurrentDate(day, month, year);
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    EXPECT_EQ(year, static_cast<unsigned>(local.tm_year));
    EXPECT_EQ(month, static_cast<unsigned>(local.tm_mon + 1));
    char text[TYPED_DATE_SIZE];
    unsigned d, m, y;
    EXPECT_TRUE(ParseDate(FormatTypedDate(day, month, year, text), d, m, y)) << text;
    unsigned hour, minute, second;
    CurrentTime(hour, minute, second);
    EXPECT_LE(hour, 23u);
    EXPECT_LE(second, 59u);
}

}  // namespace
