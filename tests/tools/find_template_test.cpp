// File find's template: the two fields joined, upper case, in the file system's set, and cut so
// that it fits its 19 characters with the whole extension kept.
#include <gtest/gtest.h>

#include <string>

#include "tools/file_find.h"

namespace {

TEST(FindTemplate, TheFieldsAreJoinedInUpperCaseOemAndTheNameIsCutToFit) {
    struct Case {
        const char* name;
        const char* extension;
        const char* templ;
    } const cases[] = {
        {"read*", "txt", "READ*.TXT"},
        {"*", "", "*"},
        {"*", "*", "*.*"},
        // "é" (0xE9 in the display set) is "É", 0x90 in code page 437.
        {"caf\xe9", "", "CAF\x90"},
        {"abcdefghijklmnopqrstuvwxyz", "txt", "ABCDEFGHIJKLMNO.TXT"},
        {"abcdefghijklmnopqrstuvwxyz", "", "ABCDEFGHIJKLMNOPQRS"},
        {"abcdefghijklmnopqrstuvwxyz", "c", "ABCDEFGHIJKLMNOPQ.C"},
    };
    for (const Case& k : cases) {
        char templ[FIND_TEMPLATE_LENGTH + 1];
        BuildFindTemplate(k.name, k.extension, templ);
        EXPECT_EQ(std::string(templ), k.templ) << k.name << "." << k.extension;
    }
}

}  // namespace
