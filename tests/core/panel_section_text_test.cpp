/*
 * Checks the conversions between panel settings and the text stored for them, without touching a
 * settings file. The format functions write into buffers supplied by the caller, and the parse
 * functions return a value or fill a PanelState. Malformed text is covered too: it gives a
 * fallback value or no filter.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/listing_filter.h"
#include "core/panel_section_text.h"

namespace {

// A negative number is treated like 0, so -1 also names "FL0".
TEST(PanelSectionText, SectionNamesAreFlAndTheNumber) {
    const std::pair<int, const char*> cases[] = {{0, "FL0"}, {1, "FL1"}, {12, "FL12"}, {-1, "FL0"}};
    for (const auto& [k, expected] : cases) {
        char name[SECTION_NAME_SIZE];
        panelSectionName(k, name);
        EXPECT_STREQ(name, expected);
    }
}

// Bytes from 0x80 up come out negative: 0x84 is 132, and 132 - 256 gives -124.
TEST(PanelSectionText, SortIsTheSignedByte) {
    const std::pair<BYTE, const char*> cases[] = {{0x01, "1"}, {0x81, "-127"}, {0x80, "-128"},
                                                  {0x00, "0"}, {0x84, "-124"}, {0x7F, "127"}};
    for (const auto& [order, text] : cases) {
        char out[SORT_TEXT_SIZE];
        formatSortSetting(order, out);
        EXPECT_STREQ(out, text);
    }
    // Runs all 256 bytes through both conversions. The fallback 0x55 would expose text that could
    // not be parsed, for every byte but 0x55 itself.
    for (int b = 0; b < 256; ++b) {
        char out[SORT_TEXT_SIZE];
        formatSortSetting(static_cast<BYTE>(b), out);
        EXPECT_EQ(parseSortSetting(out, 0x55), b) << out;
    }
}

// 385 is 0x181, whose low byte is 0x81. Digits count up to the first other character, so "12x"
// gives 12, and text without digits gives the fallback passed in.
TEST(PanelSectionText, SortReadsTheLowByteOfASignedNumber) {
    const std::pair<const char*, BYTE> cases[] = {
        {"128", 0x80}, {"-128", 0x80}, {"1", 0x01},   {"-127", 0x81}, {"385", 0x81},
        {"12x", 12},   {"", 0x80},     {"abc", 0x80}, {"-", 0x80},
    };
    for (const auto& [text, order] : cases) EXPECT_EQ(parseSortSetting(text, 0x80), order) << text;
}

// The split program list reads as just "exe" up to its first null, while the expected text matches
// the spaced list passed as third argument. FILTER_NONE drops the text and leaves the digit alone.
TEST(PanelSectionText, FilterIsTheDigitAndTheText) {
    struct {
        BYTE mode;
        const char* filterText;
        const char* expected;
    } const cases[] = {
        {FILTER_PROGRAMS, "exe\0pif\0com", "1exe pif com"},
        {FILTER_TEMPLATE, "*.txt", "2*.txt"},
        {FILTER_NONE, "*.txt", "0"},
        {FILTER_TEMPLATE, "abcdefgh.txt", "2abcdefgh.txt"},
    };
    for (const auto& c : cases) {
        char out[FILTER_SETTING_SIZE];
        formatFilterSetting(c.mode, c.filterText, "exe pif com", out);
        EXPECT_STREQ(out, c.expected);
    }
}

// One state is reused throughout, so each parse must replace what the previous one left. The first
// pass of the loop below has to clear a template filter.
TEST(PanelSectionText, FilterReadsBack) {
    PanelState state{};
    parseFilterSetting("1exe pif com", state);
    EXPECT_EQ(state.filterMode, FILTER_PROGRAMS);
    EXPECT_TRUE(isProgramExtension("pif", state.filterText));
    EXPECT_TRUE(isProgramExtension("com", state.filterText));

    parseFilterSetting("2*.txt", state);
    EXPECT_EQ(state.filterMode, FILTER_TEMPLATE);
    EXPECT_STREQ(state.filterText, "*.txt");

    for (const char* none : {"0", "", "9abc", "x"}) {
        parseFilterSetting(none, state);
        EXPECT_EQ(state.filterMode, FILTER_NONE) << none;
    }

    // The field takes twelve characters here, eight for the name, the dot and three for the
    // extension, so "MORE" is dropped.
    parseFilterSetting("2abcdefgh.txtMORE", state);  // cut within the field
    EXPECT_EQ(state.filterMode, FILTER_TEMPLATE);
    EXPECT_STREQ(state.filterText, "abcdefgh.txt");
}

// The stored path already has its leading and trailing backslashes, so formatting puts the drive
// letter and a colon in front and adds no separator.
TEST(PanelSectionText, PathIsDriveColonAndPath) {
    PanelState state{};
    state.drive = 'c';
    std::strcpy(state.path, "\\");
    char out[PATH_SETTING_SIZE];
    formatPathSetting(state, out);
    EXPECT_STREQ(out, "c:\\");
    std::strcpy(state.path, "\\dos\\");
    formatPathSetting(state, out);
    EXPECT_STREQ(out, "c:\\dos\\");
}

}  // namespace
