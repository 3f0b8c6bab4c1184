#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/kernel/charset.h"
#include "platform/win16.h"

namespace {

struct CharPair {
    unsigned char oem;
    unsigned char ansi;
};

std::string oemToAnsi(std::string s) {
    OemToAnsi(s.c_str(), s.data());
    return s;
}

TEST(Charset, Oem437LettersMapToTheirAnsiCounterparts) {
    // ü é ä Ä ß ñ and the no-break space exist in both sets.
    const CharPair pairs[] = {{0x81, 0xFC}, {0x82, 0xE9}, {0x84, 0xE4}, {0x8E, 0xC4},
                              {0xE1, 0xDF}, {0xA4, 0xF1}, {0xFF, 0xA0}};
    for (const CharPair& p : pairs) {
        EXPECT_EQ(charset::oemByteToAnsi(p.oem), p.ansi) << int(p.oem);
        EXPECT_EQ(charset::ansiByteToOem(p.ansi), p.oem) << int(p.ansi);
    }
}

TEST(Charset, CharactersWithoutCounterpartBecomeTheReplacement) {
    // Box drawing 0xC9 and Greek alpha 0xE0 have no Windows-1252 form; the euro sign 0x80 and
    // the copyright sign 0xA9 have no code page 437 form.
    EXPECT_EQ(charset::oemByteToAnsi(0xC9), '_');
    EXPECT_EQ(charset::oemByteToAnsi(0xE0), '_');
    EXPECT_EQ(charset::ansiByteToOem(0x80), '_');
    EXPECT_EQ(charset::ansiByteToOem(0xA9), '_');
}

TEST(Charset, CodePage850HasLettersThat437Lacks) {
    EXPECT_EQ(charset::ansiByteToOem(0xC0), '_');  // À is not in 437
    ASSERT_TRUE(charset::setOemCodePage(850));
    EXPECT_EQ(charset::ansiByteToOem(0xC0), 0xB7);
    EXPECT_EQ(charset::oemByteToAnsi(0xB7), 0xC0);
    EXPECT_FALSE(charset::setOemCodePage(852));
    EXPECT_EQ(charset::oemCodePage(), 850);
}

TEST(Charset, RoundTripKeepsEveryCharacterBothSetsHave) {
    for (int b = 0; b < 256; ++b) {
        const uint8_t ansi = charset::oemByteToAnsi(static_cast<uint8_t>(b));
        if (ansi != '_') {
            EXPECT_EQ(charset::ansiByteToOem(ansi), b) << b;
        }
    }
}

TEST(Charset, OemToAnsiConvertsInPlace) { EXPECT_EQ(oemToAnsi("gr\x81n.txt"), "gr\xFCn.txt"); }

TEST(Charset, AnsiCaseMappingCoversAccentedLetters) {
    char text[] = "\xC4RGER \x8A\x9F\xDF\xD7 Abc";
    AnsiLower(text);
    EXPECT_STREQ(text, "\xE4rger \x9A\xFF\xDF\xD7 abc");
    AnsiUpper(text);
    EXPECT_STREQ(text, "\xC4RGER \x8A\x9F\xDF\xD7 ABC");
    char part[] = "ABC";
    EXPECT_EQ(AnsiLowerBuff(part, 2), 2u);
    EXPECT_STREQ(part, "abC");
}

TEST(Charset, IsCharAlphaKnowsLettersOnly) {
    EXPECT_TRUE(IsCharAlpha('a'));
    EXPECT_TRUE(IsCharAlpha('\xE9'));
    EXPECT_TRUE(IsCharAlpha('\x8A'));
    EXPECT_FALSE(IsCharAlpha('1'));
    EXPECT_FALSE(IsCharAlpha('\xD7'));
    EXPECT_FALSE(IsCharAlpha('_'));
}

TEST(Charset, Utf8ToOemReportsInexactNames) {
    bool exact = false;
    EXPECT_EQ(charset::utf8ToOem("gr\xC3\xBCn", &exact), "gr\x81n");
    EXPECT_TRUE(exact);
    EXPECT_EQ(charset::utf8ToOem("\xE2\x82\xAC", &exact), "_");
    EXPECT_FALSE(exact);
    EXPECT_EQ(charset::oemToUtf8("gr\x81n"), "gr\xC3\xBCn");
    // A broken sequence is not a character of any set.
    EXPECT_EQ(charset::utf8ToOem("\xC3", &exact), "_");
}

}  // namespace
