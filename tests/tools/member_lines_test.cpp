// The member lines every reader writes, shown through ZIP archives, whose names may be longest:
// names matched whole whatever their length, shown cut to 124 characters, control characters
// shown as "?", and a found list that is full. The UTF-8 conversion agrees with the platform's
// own tables of the display set.
#include <cstdio>
#include <cstring>
#include <string>

#include "archive_builders.h"
#include "archive_fixture.h"
#include "platform/kernel/charset.h"
#include "tools/utf8_names.h"

namespace archive_test {
namespace {

using archives::ZipBuilder;

class MemberLine : public ArchiveFixture {
protected:
    Listing listOne(const std::string& name, const char* templ, uint16_t flags = 0) {
        ZipBuilder::Member m;
        m.name = name;
        m.flags = flags;
        write("ONE.ZIP", ZipBuilder().member(m).end().bytes);
        return list("ONE.ZIP", templ);
    }
};

TEST_F(MemberLine, NamesAreMatchedWholeWhateverTheLengthOfTheirParts) {
    const struct {
        const char* templ;
        bool matches;
    } cases[] = {
        {"LONGNAMEFILE.TEXT", true},  {"*.TEXT", true},
        {"LONGNAME*.TEX?", true},     {"LONGNAMEFILE.*", true},
        {"LONGNAME.TEX", false},      {"*.TEX", false},
        {"LONGNAMEFILE", false},      {"LONGNAMEFIL?.TEXT", true},
        {"LONGNAMEFILE?.TEXT", true}, {"LONGNAMEFILEX.TEXT", false},
    };
    for (const auto& k : cases) {
        const Listing listing = listOne("LONGNAMEFILE.TEXT", k.templ);
        EXPECT_EQ(listing.lines, k.matches ? memberLines({"longnamefile.text"}) : std::vector<std::string>{})
            << k.templ;
    }
}

TEST_F(MemberLine, TheLongestNameIsMatchedWholeAndShownCutTo124Characters) {
    const std::string name = std::string(0xFFFF - 4, 'A') + ".TXT";
    const std::vector<std::string> shown{" - " + std::string(MEMBER_NAME_SHOWN, 'a')};
    EXPECT_EQ(listOne(name, "*.TXT").lines, shown);
    EXPECT_EQ(listOne(name, "*.TX").lines, std::vector<std::string>{});
    // Exactly 124 characters are shown whole.
    const std::string fits = std::string(MEMBER_NAME_SHOWN - 4, 'B') + ".TXT";
    EXPECT_EQ(listOne(fits, "*.*").lines,
              std::vector<std::string>{" - " + std::string(MEMBER_NAME_SHOWN - 4, 'b') + ".txt"});
}

TEST_F(MemberLine, ControlCharactersAreShownAsQuestionMarks) {
    const struct {
        std::string stored;
        uint16_t flags;
        std::string shown;
    } cases[] = {
        {"TAB\tNAME.TXT", 0, " - tab?name.txt"},
        {std::string("LINE\r\nBREAK\x01\x1F\x7F.TXT"), 0, " - line??break???.txt"},
        {"UTF\xC2\x85\x7F\t.TXT", 0x0800, " - utf_??.txt"},  // U+0085 is no character of the display set
    };
    for (const auto& k : cases)
        EXPECT_EQ(listOne(k.stored, "*.TXT", k.flags).lines, std::vector<std::string>{k.shown}) << k.shown;
}

// A found list holds 64 KB of lines: the reader stops at the first line it refuses.
TEST_F(MemberLine, AFullListEndsTheWalkAndCountsOnlyTheLinesItTook) {
    ZipBuilder zip;
    for (int i = 0; i < 600; ++i) {
        char name[16];
        std::snprintf(name, sizeof name, "%03d", i);
        zip.member(std::string(name) + std::string(110, 'M') + ".TXT");
    }
    write("MANY.ZIP", zip.end().bytes);
    const Listing listing = list("MANY.ZIP", "*.*");
    ASSERT_GT(listing.result, 100);
    ASSERT_LT(listing.result, 600);
    ASSERT_EQ(listing.lines.size(), static_cast<size_t>(listing.result));
    char last[16];
    std::snprintf(last, sizeof last, " - %03d", listing.result - 1);
    EXPECT_EQ(listing.lines.back().substr(0, 6), last);
}

TEST(Utf8Names, EveryCharacterBecomesItsDisplaySetByteOrAnUnderscoreAsThePlatformMapsIt) {
    // Every character of the first planes that matter to names, then a sample of the others.
    for (char32_t c = 1; c <= 0x10FFFF; c += c < 0x3000 ? 1 : 0x35) {
        if (c >= 0xD800 && c <= 0xDFFF) continue;
        std::string utf8;
        charset::appendUtf8(utf8, c);
        std::string ours = utf8;
        Utf8ToAnsiInPlace(ours.data());
        ours.resize(std::strlen(ours.c_str()));
        // The platform gives the five unused bytes of the display set to the C1 controls U+0081,
        // U+008D, U+008F, U+0090 and U+009D; the readers show no control character.
        const std::string expected = c >= 0x80 && c <= 0x9F ? "_" : charset::utf8ToAnsi(utf8);
        ASSERT_EQ(ours, expected) << std::hex << static_cast<uint32_t>(c);
    }
}

}  // namespace
}  // namespace archive_test
