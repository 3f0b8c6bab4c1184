/*
 * Checks which found items a panel lists under no filter, a list of program extensions or a name
 * template. A program list is plain text until splitProgramList turns it, in place, into separate
 * extensions, and that has to happen before isProgramExtension or passesFilter reads it.
 * Directories pass in both filter modes.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "core/listing_filter.h"

namespace {

PanelState withFilter(BYTE mode, const char* text) {
    PanelState state{};
    state.filterMode = mode;
    std::memcpy(state.filterText, text, std::strlen(text) + 1);
    if (mode == FILTER_PROGRAMS) splitProgramList(state.filterText);
    return state;
}

TEST(ListingFilter, ProgramExtensionsMatchExactly) {
    char list[PROGRAM_LIST_SIZE] = "exe pif com";
    splitProgramList(list);
    for (const char* yes : {"exe", "pif", "com"}) EXPECT_TRUE(isProgramExtension(yes, list)) << yes;
    // "EXE" fails because case counts, and "pif com" because the split has made two extensions of
    // it.
    for (const char* no : {"ex", "exee", "EXE", "", "bat", "pif com"}) EXPECT_FALSE(isProgramExtension(no, list)) << no;
}

TEST(ListingFilter, SplitTerminatesAShortOrStaleList) {
    char list[PROGRAM_LIST_SIZE];
    std::memset(list, 'x', sizeof list);
    std::memcpy(list, "bat", 4);
    splitProgramList(list);
    EXPECT_TRUE(isProgramExtension("bat", list));
    EXPECT_FALSE(isProgramExtension("xxx", list));  // left-over bytes are no extensions
    // An unused place in the list counts as an empty extension, so a short list accepts "", which
    // the full list above refuses.
    EXPECT_TRUE(isProgramExtension("", list));
}

TEST(ListingFilter, FoundItemsPassByFilterMode) {
    struct {
        BYTE mode;
        const char* text;
        const char* name;
        BYTE attributes;
        bool passes;
    } const cases[] = {
        {FILTER_NONE, "", "readme", 0, true},
        {FILTER_PROGRAMS, "exe pif com", "readme", 0, false},
        {FILTER_PROGRAMS, "exe pif com", "setup.exe", 0, true},
        {FILTER_PROGRAMS, "exe pif com", "dosprmpt.pif", FA_RDONLY, true},
        {FILTER_PROGRAMS, "exe pif com", "a.bat", 0, false},
        {FILTER_PROGRAMS, "exe pif com", "docs", FA_DIREC, true},
        {FILTER_TEMPLATE, "*.txt", "a.txt", 0, true},
        {FILTER_TEMPLATE, "*.txt", "a.doc", 0, false},
        {FILTER_TEMPLATE, "*.txt", "docs", FA_DIREC, true},
        {FILTER_TEMPLATE, "r*", "readme", 0, true},
    };
    for (const auto& c : cases) {
        const PanelState state = withFilter(c.mode, c.text);
        EXPECT_EQ(passesFilter(state, c.name, c.attributes), c.passes) << int(c.mode) << " " << c.name;
    }
}

TEST(ListingFilter, TemplateFillingTheWholeFieldStaysInside) {
    PanelState state{};
    state.filterMode = FILTER_TEMPLATE;
    std::memcpy(state.filterText, "abcdefgh.txtZ", FILTER_TEXT_SIZE);  // no terminator
    state.listHeight = 0x7878;                                         // "xx" right after the field
    EXPECT_FALSE(passesFilter(state, "abcdefgh.txtzxx", 0));
    // The match has to end with the field's 13 characters, and a name of just that length still
    // passes.
    EXPECT_TRUE(passesFilter(state, "abcdefgh.txtZ", 0));
}

}  // namespace
