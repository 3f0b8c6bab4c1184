// The name a template gives a file.
#include <gtest/gtest.h>

#include <string>

#include "fileops/name_template.h"

namespace {

TEST(ApplyNameTemplate, TheTableOfExamples) {
    struct Case {
        const char* source;
        const char* templ;
        const char* result;
    } const cases[] = {
        {"readme.txt", "*.*", "readme.txt"},
        {"readme", "*.*", "readme."},
        {"readme.txt", "*.bak", "readme.bak"},
        {"letter.doc", "x?????.*", "xetter.doc"},
        {"letter.doc", "*x.txt", "letter.txt"},
        {"xyz.txt", "a*", "ayz"},
        {"report.txt", "new.*", "new.txt"},
        {"ab", "abc?", "abc"},
        // More of the same rules: "?" past the part's end gives nothing, a plain name replaces.
        {"a.c", "??????.?", "a.c"},
        {"readme.txt", "new.txt", "new.txt"},
        {"readme.txt", "*", "readme"},
        {"readme.txt", "*.", "readme."},
    };
    for (const Case& k : cases) {
        char out[128];
        ASSERT_TRUE(ApplyNameTemplate(k.source, k.templ, out, sizeof out)) << k.source << " " << k.templ;
        EXPECT_STREQ(out, k.result) << k.source << " " << k.templ;
    }
}

TEST(ApplyNameTemplate, AResultThatDoesNotFitIsRefusedNotCut) {
    char out[8];
    EXPECT_TRUE(ApplyNameTemplate("a.txt", "*.bak", out, sizeof out));
    EXPECT_STREQ(out, "a.bak");
    // The result needs 13 bytes with its terminator and 8 are there. The buffer is left as an
    // empty string, so no shortened name can be used by mistake.
    EXPECT_FALSE(ApplyNameTemplate("abcdefgh.txt", "*.*", out, sizeof out));
    EXPECT_STREQ(out, "");
}

}  // namespace
