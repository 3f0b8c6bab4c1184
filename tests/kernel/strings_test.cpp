// LoadString over registered string tables.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/win16.h"

namespace {

// Registers modules with string tables, loads texts by number and checks the copied text, the
// returned length and the bytes around the cut. The handle from registration selects the tables
// that LoadString searches, so the tests also cover a handle that names no module, one whose
// module was unregistered, and two modules using the same number.
const StringTableEntry kTexts[] = {
    {1, "Not enough memory!"},
    {5, "First line\nsecond line"},
    {7, ""},
    {300, "Sort descending"},
};
const StringTableEntry kMoreTexts[] = {
    {1, "shadowed"},
    {400, "from the second table"},
};

HINSTANCE registerTexts() {
    // The order matters: number 1 is in both tables, and the tests expect the text from kTexts,
    // which is listed first.
    const ResourceEntry resources[] = {
        StringTableResource(kTexts, std::size(kTexts), 1),
        StringTableResource(kMoreTexts, std::size(kMoreTexts), 2),
    };
    return RegisterModule("TEXTS", resources, std::size(resources));
}

TEST(LoadString, CopiesTheTextCutToTheBuffer) {
    HINSTANCE inst = registerTexts();
    ASSERT_TRUE(inst);
    struct Case {
        UINT id;
        int size;
        const char* expected;
    };
    // The size includes the closing NUL: the first text has 18 characters, so 19 bytes hold it
    // whole and 18 bytes lose the exclamation mark.
    const Case cases[] = {
        {1, 64, "Not enough memory!"},
        {1, 19, "Not enough memory!"},  // exactly fits with its NUL
        {1, 18, "Not enough memory"},
        {1, 4, "Not"},
        {1, 1, ""},
        {5, 64, "First line\nsecond line"},  // the line break is one newline byte
        {5, 12, "First line\n"},
        {300, 16, "Sort descending"},
        {400, 64, "from the second table"},  // every table of the module is searched
        {7, 64, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + " in " + std::to_string(c.size));
        // Larger than the largest size in the table, 64, so that the byte at index c.size can be
        // checked without leaving the array.
        char buffer[80];
        std::memset(buffer, 'x', sizeof buffer);
        int n = LoadString(inst, c.id, buffer, c.size);
        EXPECT_STREQ(buffer, c.expected);
        EXPECT_EQ(n, static_cast<int>(std::strlen(c.expected)));
        EXPECT_EQ(buffer[c.size], 'x');  // nothing written past the buffer
    }
}

TEST(LoadString, MissingTextGivesAnEmptyBufferAndZero) {
    HINSTANCE inst = registerTexts();
    char buffer[16] = "previous";
    // The old content must go even on failure, so that a caller who ignores the result does not
    // show a stale text.
    EXPECT_EQ(LoadString(inst, 2, buffer, sizeof buffer), 0);
    EXPECT_STREQ(buffer, "");

    std::strcpy(buffer, "previous");
    EXPECT_EQ(LoadString(HINSTANCE(0x7777), 1, buffer, sizeof buffer), 0);  // no such module
    EXPECT_STREQ(buffer, "");

    std::strcpy(buffer, "previous");
    EXPECT_EQ(LoadString(inst, 1, buffer, 0), 0);  // no room: nothing written
    EXPECT_STREQ(buffer, "previous");
    EXPECT_EQ(LoadString(inst, 1, nullptr, 16), 0);
}

TEST(LoadString, EachModuleHasItsOwnTexts) {
    HINSTANCE first = registerTexts();
    const StringTableEntry other[] = {{1, "other module"}};
    const ResourceEntry resources[] = {StringTableResource(other, std::size(other))};
    HINSTANCE second = RegisterModule("OTHER", resources, std::size(resources));
    char buffer[32];
    LoadString(second, 1, buffer, sizeof buffer);
    EXPECT_STREQ(buffer, "other module");
    LoadString(first, 1, buffer, sizeof buffer);
    EXPECT_STREQ(buffer, "Not enough memory!");
    // Number 300 exists only in the first module; the search does not go on into other modules.
    EXPECT_EQ(LoadString(second, 300, buffer, sizeof buffer), 0);

    UnregisterModule(second);
    EXPECT_EQ(LoadString(second, 1, buffer, sizeof buffer), 0);
}

}  // namespace
