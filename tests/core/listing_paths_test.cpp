/*
 * Checks the text operations on directory paths, which end in a backslash: adding that backslash
 * and cutting the last component. Both work in place and leave the text as it was when they
 * refuse, so a caller can go on with the old path after a failed call.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/listing_paths.h"

namespace {

TEST(ListingPaths, TrailingBackslashIsAddedOnce) {
    struct {
        const char* text;
        const char* expected;
    } const cases[] = {{"c:\\dos", "c:\\dos\\"}, {"c:\\dos\\", "c:\\dos\\"}, {"\\", "\\"}, {"c:", "c:\\"}};
    for (const auto& c : cases) {
        char buffer[16];
        std::strcpy(buffer, c.text);
        EXPECT_TRUE(addTrailingBackslash(buffer)) << c.text;
        EXPECT_STREQ(buffer, c.expected);
    }
}

TEST(ListingPaths, TrailingBackslashThatDoesNotFitIsRefused) {
    // No length is passed, so the bound comes from the type of the array: "abc" and its terminator
    // fill all 4 bytes.
    char full[4] = "abc";
    EXPECT_FALSE(addTrailingBackslash(full));
    EXPECT_STREQ(full, "abc");
}

TEST(ListingPaths, CutLastComponentGoesUpOneLevel) {
    struct {
        const char* path;
        int result;
        const char* after;
        const char* name;
    } const cases[] = {
        {"\\a\\b\\", CUT_DONE, "\\a\\", "b"},   {"\\a\\", CUT_DONE, "\\", "a"},
        {"c:\\dos\\", CUT_DONE, "c:\\", "dos"}, {"\\windows\\system\\", CUT_DONE, "\\windows\\", "system"},
        {"\\", CUT_AT_ROOT, "\\", ""},          {"c:\\", CUT_AT_ROOT, "c:\\", ""},
    };
    for (const auto& c : cases) {
        char path[64];
        std::strcpy(path, c.path);
        char name[13] = "";
        EXPECT_EQ(cutLastComponent(path, name), c.result) << c.path;
        EXPECT_STREQ(path, c.after) << c.path;
        EXPECT_STREQ(name, c.name) << c.path;
    }
}

TEST(ListingPaths, CutLastComponentWithoutNameBufferOrRoomForTheName) {
    char path[64] = "\\a\\bcd\\";
    EXPECT_EQ(cutLastComponent(path, nullptr), CUT_DONE);
    EXPECT_STREQ(path, "\\a\\");

    char longPath[64] = "\\a\\averylongname\\";
    char name[13] = "";
    // The name has 13 characters and would need 14 bytes with its terminator, one more than the
    // buffer has.
    EXPECT_EQ(cutLastComponent(longPath, name), CUT_NAME_TOO_LONG);
    EXPECT_STREQ(longPath, "\\a\\averylongname\\");
    EXPECT_STREQ(name, "");
}

}  // namespace
