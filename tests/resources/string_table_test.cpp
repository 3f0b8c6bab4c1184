// The program's string table: the texts other code depends on byte for byte.
#include <gtest/gtest.h>

#include <set>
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
        {102, "exe pif com"},  // split at fixed positions into three extensions
        {107, "DISPOPT"},
        {111, "NUMPANELS"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(text(inst, c.id), c.expected);
    }
}

TEST(ProgramStringTable, NamesFitTheSettingsBuffer) {
    // Section and key names given by id are loaded into a 16-byte buffer.
    HINSTANCE inst = registerProgramResources();
    for (UINT id : {20u, 21u, 22u, 23u, 96u, 98u, 99u, 101u, 103u, 104u, 105u, 106u, 107u, 108u, 109u, 111u}) {
        SCOPED_TRACE(id);
        std::string name = text(inst, id);
        EXPECT_FALSE(name.empty());
        EXPECT_LT(name.size(), 16u);
    }
}

TEST(ProgramStringTable, IdsAreUniqueAndTextsPresent) {
    std::set<UINT> seen;
    for (size_t i = 0; i < programStringTableSize; ++i) {
        const StringTableEntry& e = programStringTable[i];
        SCOPED_TRACE(e.id);
        EXPECT_TRUE(seen.insert(e.id).second) << "id given twice";
        ASSERT_NE(e.text, nullptr);
    }
}

}  // namespace
