/*
 * Checks reading and writing of settings in two separate stores, one backed by win.ini and the
 * other by zan.ini. Values are written through the setting functions or put directly into the
 * files, then read back or searched for in the file text. The last test follows the [intl] values
 * further, through readDateFormat into app.dateFormat and on to the formatted date and time.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/app_state.h"
#include "core/listing_format.h"
#include "core/settings.h"
#include "settings_files.h"

namespace {

using testsupport::SettingsFixture;

using SettingsStore = SettingsFixture;

// The keys are written through constants and read back by literal name, which ties each constant
// to the name it must have in the file.
TEST_F(SettingsStore, EachStoreKeepsItsOwnValues) {
    WriteSettingText(ZAN_SECTION, KEY_VIEW, "view.exe", STORE_WININI);
    WriteSettingInt(ZAN_SECTION, KEY_CONFIRM, 69, STORE_PRIVATE);

    char text[128];
    // The return value is the number of characters copied without the terminator, 8 for
    // "view.exe".
    EXPECT_EQ(ReadSettingText(ZAN_SECTION, "VIEW", "notiz.exe", text, sizeof text, STORE_WININI), 8);
    EXPECT_STREQ(text, "view.exe");
    EXPECT_EQ(ReadSettingInt(ZAN_SECTION, "CONFIRM", 4, STORE_PRIVATE), 69);
    // Neither leaks into the other store.
    EXPECT_EQ(ReadSettingInt(ZAN_SECTION, KEY_CONFIRM, 4, STORE_WININI), 4);
    ReadSettingText(ZAN_SECTION, KEY_VIEW, "notiz.exe", text, sizeof text, STORE_PRIVATE);
    EXPECT_STREQ(text, "notiz.exe");

    EXPECT_NE(read("win.ini").find("[ZO Zod 3]"), std::string::npos);
    EXPECT_NE(read("win.ini").find("VIEW=view.exe"), std::string::npos);
    EXPECT_NE(read("zan.ini").find("CONFIRM=69"), std::string::npos);
}

// Six bytes leave room for five characters and the terminator, so the default "notiz.exe" is
// itself cut to "notiz" and 5 is returned.
TEST_F(SettingsStore, MissingKeysGiveTheDefaultAndLongValuesAreCut) {
    char text[6];
    EXPECT_EQ(ReadSettingText(ZAN_SECTION, KEY_EDIT, "notiz.exe", text, sizeof text, STORE_WININI), 5);
    EXPECT_STREQ(text, "notiz");
    EXPECT_EQ(ReadSettingInt(ZAN_SECTION, KEY_OPTIONS, OPTIONS_DEFAULT, STORE_WININI), 385);
    // A default of -1 comes back unchanged, so a caller can use it to recognise a missing key.
    EXPECT_EQ(ReadSettingInt("intl", KEY_IDATE, -1, STORE_WININI), -1);
}

// 0x4181 is stored in decimal as 16769. Reading returns a signed 16-bit value, so 0xFFFF comes
// back as -1.
TEST_F(SettingsStore, IntegersAreSixteenBits) {
    WriteSettingInt(ZAN_SECTION, KEY_OPTIONS, 0x4181, STORE_WININI);
    EXPECT_NE(read("win.ini").find("OPTIONS=16769"), std::string::npos);
    EXPECT_EQ(ReadSettingInt(ZAN_SECTION, KEY_OPTIONS, 0, STORE_WININI), 0x4181);
    WriteSettingInt(ZAN_SECTION, KEY_OPTIONS, 0xFFFF, STORE_WININI);
    EXPECT_EQ(ReadSettingInt(ZAN_SECTION, KEY_OPTIONS, 0, STORE_WININI), -1);
}

// A null key asks for the names of the keys in the section, and a null text deletes a key.
TEST_F(SettingsStore, NoKeyListsTheSectionAndNoTextRemovesTheKey) {
    WriteSettingText(SECTION_DSC, "win", "c:\\windows", STORE_PRIVATE);
    WriteSettingText(SECTION_DSC, "dos", "c:\\dos", STORE_PRIVATE);
    char list[64];
    const int copied = ReadSettingText(SECTION_DSC, nullptr, "", list, sizeof list, STORE_PRIVATE);
    // Each name ends in a null and one more null ends the list. The count leaves out that last
    // one: "win" and "dos" with their nulls make 8, so copied + 1 takes in all 9 bytes.
    EXPECT_EQ(std::string(list, copied + 1), std::string("win\0dos\0\0", 9));

    WriteSettingText("DSC", "win", nullptr, STORE_PRIVATE);
    char value[64];
    ReadSettingText("DSC", "win", "", value, sizeof value, STORE_PRIVATE);
    EXPECT_STREQ(value, "");
    // The other key must survive the deletion.
    ReadSettingText("DSC", "dos", "", value, sizeof value, STORE_PRIVATE);
    EXPECT_STREQ(value, "c:\\dos");
}

// The file is written by hand here, so the constants have to match these section and key names and
// not merely agree between a write and a read.
TEST_F(SettingsStore, NamesByIdAreTheStringTableTexts) {
    write("win.ini", "[intl]\niDate=2\n[EXTENSIONS]\ntxt=notepad.exe ^.txt\n");
    EXPECT_EQ(ReadSettingInt(SECTION_INTL, KEY_IDATE, 1, STORE_WININI), 2);
    char value[120];
    ReadSettingText(SECTION_EXTENSIONS, "txt", ".", value, sizeof value, STORE_WININI);
    EXPECT_STREQ(value, "notepad.exe ^.txt");
}

// iDate sets the order of the parts: 0 puts the month first, 1 the day and 2 the year. Missing
// values fall back to day first with dots.
TEST_F(SettingsStore, DateFormatFollowsIntl) {
    struct {
        const char* intl;
        const char* date;
        const char* time;
    } const cases[] = {
        {"", "31.12.91", "17.05"},
        {"iDate=2\nsDate=-\n", "91-12-31", "17.05"},
        {"iDate=0\nsDate=/\nsTime=:\n", "12/31/91", "17:05"},
        {"iDate=1\nsDate=--\nsTime=\n", "31-12-91", "17.05"},  // first character; empty keeps "."
    };
    for (const auto& c : cases) {
        // Replacing the whole file keeps one row's keys from reaching the next. app.dateFormat is
        // not reset, so the last row must turn the ":" of the row before it back into ".".
        write("win.ini", std::string("[intl]\n") + c.intl);
        // formatDate and formatTime are given no format, so the settings must be in app.dateFormat
        // before they are called.
        readDateFormat(app.dateFormat);
        char date[DATE_TEXT_SIZE];
        char time[TIME_TEXT_SIZE];
        EXPECT_STREQ(formatDate(31, 12, 91, date), c.date) << c.intl;
        EXPECT_STREQ(formatTime(17, 5, 0, 2, time), c.time) << c.intl;
    }
}

}  // namespace
