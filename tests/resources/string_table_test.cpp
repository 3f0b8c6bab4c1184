// The program's string table: the texts other code depends on byte for byte, and texts that must
// fit the buffers their users load them into.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "resources/program_resources.h"
#include "resources/string_table.h"

namespace {

std::string text(HINSTANCE inst, UINT id) {
    char buffer[256];
    LoadString(inst, id, buffer, sizeof buffer);
    return buffer;
}

TEST(ProgramStringTable, TextsOtherCodeDependsOn) {
    HINSTANCE inst = registerProgramResources();
    ASSERT_GE(static_cast<int>(inst), 32);
    EXPECT_EQ(registerProgramResources(), inst);  // registered once
    EXPECT_EQ(GetModuleHandle(programModuleName), inst);

    struct Case {
        UINT id;
        const char* expected;
    };
    const Case cases[] = {
        {1, "Not enough memory!"},
        {16, "ZANMAIN"},
        {17, "ZANCHILD"},
        {18, "DISPLAY"},
        {19, "Kestrel for Windows"},
        {20, "intl"},
        {21, "sDate"},
        {22, "iDate"},
        {23, "sTime"},
        {96, "SHORTDIR"},
        {101, "EXTENSIONS"},
        {102, "exe pif com"},  // split at positions 3 and 7 into three extensions
        {107, "DISPOPT"},
        {111, "NUMPANELS"},
        {164, "*.ARC"},  // the reader is chosen by the text behind "*."
        {165, "*.LZH"},
        {166, "*.ZIP"},
        {131, "No timer available\nNo Auto-Show-Function!"},
        {192, " Bytes in "},  // joined to the numbers without blanks of their own
        {373, "Sort descending"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(text(inst, c.id), c.expected);
    }
    // Dialog control ids that share numbers with texts are not texts of their own: 151 is a
    // check box, 160 is "searching in".
    EXPECT_EQ(text(inst, 151), "");
    EXPECT_EQ(text(inst, 160), "searching in");
}

TEST(ProgramStringTable, TextsFitTheBuffersTheyAreLoadedInto) {
    struct Range {
        UINT first;
        UINT last;
        size_t bufferSize;  // the text must fit with its NUL
        const char* user;
    };
    const Range ranges[] = {
        {20, 23, 16, "names given by id"},
        {96, 111, 16, "names given by id"},
        {164, 166, 8, "archive patterns"},
        {32, 89, 40, "report labels and dialog headings"},
        {208, 219, 40, "report labels"},
        {224, 227, 64, "report captions"},
        {256, 386, 64, "the menu-information line"},
        {112, 150, 128, "messages"},
    };
    for (const Range& r : ranges) {
        for (size_t i = 0; i < programStringTableSize; ++i) {
            const StringTableEntry& e = programStringTable[i];
            if (e.id < r.first || e.id > r.last) continue;
            SCOPED_TRACE(std::to_string(e.id) + " for " + r.user);
            EXPECT_LT(std::strlen(e.text), r.bufferSize);
        }
    }
}

}  // namespace
