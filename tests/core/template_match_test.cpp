/*
 * Checks the matching of file names against templates with * and ?, from whole names down to
 * single parts. matchTemplate is tested with complete names, splitTemplate with the cut at the
 * dot, and matchPart with one part at a time. The tables settle the cases in which these rules
 * differ from ordinary wildcard matching.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/template_match.h"

namespace {

struct MatchCase {
    const char* templ;
    const char* name;
    bool matches;
};

TEST(TemplateMatch, MatchesNamesAsDosTemplates) {
    const MatchCase cases[] = {
        {"*.txt", "readme.txt", true},
        {"*.txt", "a.txt", true},
        {"*.txt", "a.txtx", false},
        {"*.txt", "a.tx", false},
        {"*.txt", "readme", false},
        {"*.*", "a.b", true},
        {"*.*", "noext", true},
        {"*", "readme", true},
        {"*", "a.txt", false},
        {"r*", "readme", true},
        {"r*", "r", true},
        {"r*", "a", false},
        {"r*", "r.txt", false},
        {"?.c", "x.c", true},
        {"?.c", "ab.c", false},
        {"?.c", "x.h", false},
        {"a*b", "a", true},
        {"a*b", "axyz", true},
        {"a*b", "b", false},
        {"ab??", "ab", true},
        {"ab??", "abc", true},
        {"ab??", "abcd", true},
        {"ab??", "abcde", false},
        {"ab?d", "abxd", true},
        {"ab?d", "ab", false},
        {"A*", "abc", false},  // no case folding
        {"read*.t?t", "readme.txt", true},
        {"read*.t?t", "readme.tx", false},
        {"read*.tx?", "readme.tx", true},
        {"readme.txt", "readme.txt", true},
        {"readme.txt", "readme.tx", false},
        {"readme", "readm", false},
    };
    for (const MatchCase& c : cases) {
        EXPECT_EQ(matchTemplate(c.templ, c.name), c.matches) << c.templ << " against " << c.name;
    }
}

// Later dots stay in the extension, so "a.b.c" gives "a" and "b.c". A missing dot and a dot at the
// end both give an empty extension.
TEST(TemplateMatch, PartsSplitAtTheFirstDot) {
    struct {
        const char* text;
        const char* name;
        const char* extension;
    } const cases[] = {
        {"name.ext", "name", "ext"}, {"noext", "noext", ""}, {"a.b.c", "a", "b.c"},
        {".txt", "", "txt"},         {"a.", "a", ""},        {"", "", ""},
    };
    for (const auto& c : cases) {
        // Filling the buffers beforehand shows that an empty part is really written as an empty
        // string.
        char name[TEMPLATE_PART_SIZE] = "junk";
        char extension[TEMPLATE_PART_SIZE] = "junk";
        splitTemplate(c.text, name, extension);
        EXPECT_STREQ(name, c.name) << c.text;
        EXPECT_STREQ(extension, c.extension) << c.text;
    }
}

TEST(TemplateMatch, SplitCutsPartsToTheirBuffers) {
    char name[4];
    char extension[4];
    // The size applies to each buffer and includes the terminator, so 4 leaves three characters of
    // either part. The cut name does not spill over into the extension.
    splitTemplate("abcdefgh.ijklmn", name, extension, sizeof name);
    EXPECT_STREQ(name, "abc");
    EXPECT_STREQ(extension, "ijk");
}

TEST(TemplateMatch, MatchPartTreatsTrailingWildcardsAsOptional) {
    EXPECT_TRUE(matchPart("", ""));
    EXPECT_FALSE(matchPart("", "a"));
    EXPECT_TRUE(matchPart("??*", ""));
    EXPECT_FALSE(matchPart("?a", ""));
    EXPECT_TRUE(matchPart("a*z", "abc"));  // what follows the star is not looked at
}

}  // namespace
