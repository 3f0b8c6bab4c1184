#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/dos/name_table.h"
#include "platform/dos/names.h"
#include "platform/kernel/charset.h"

namespace {

using dos::Fcb;

std::string fcbText(const Fcb& fcb) { return std::string(fcb.begin(), fcb.end()); }

TEST(DosNames, ValidAndInvalidEightDotThreeNames) {
    struct Case {
        const char* name;
        const char* fcb;  // nullptr: refused
    };
    // clang-format off
    const Case cases[] = {
        {"readme.txt", "README  TXT"}, {"A", "A          "},        {"12345678.123", "12345678123"},
        {"foo.", "FOO        "},       {"~1$&.{}", "~1$&    {} "},  {"123456789", nullptr},
        {"abc.defg", nullptr},         {"a.b.c", nullptr},          {".txt", nullptr},
        {"", nullptr},                 {".", nullptr},              {"..", nullptr},
        {"a b", nullptr},              {"a+b", nullptr},            {"a*", nullptr},
        {"a?", nullptr},               {"x\x01", nullptr},          {"[x]", nullptr},
        {"a;b", nullptr},              {"a=b", nullptr},            {"a|b", nullptr},
    };
    // clang-format on
    for (const Case& c : cases) {
        const std::optional<Fcb> fcb = dos::parseName(c.name);
        if (c.fcb) {
            ASSERT_TRUE(fcb) << c.name;
            EXPECT_EQ(fcbText(*fcb), c.fcb) << c.name;
        } else {
            EXPECT_FALSE(fcb) << c.name;
        }
    }
}

TEST(DosNames, PatternsMatchOnPaddedFieldsIgnoringCase) {
    struct Case {
        const char* pattern;
        const char* name;
        bool matches;
    };
    const Case cases[] = {
        {"*.*", "readme.txt", true},
        {"*.*", "readme", true},
        {"*", "readme", true},
        {"*", "readme.txt", false},
        {"*.", "readme", true},
        {"*.", "a.b", false},
        {"a?c.*", "ABC.DOC", true},
        {"a?c.*", "ac", false},
        {"a??.*", "ac", true},
        {"a?c.*", "abbc", false},
        {"ab??", "ab", true},
        {"ab??", "abcd", true},
        {"ab??", "abcde", false},
        {"a*b.txt", "axyz.txt", true},
        {"*.t?t", "x.txt", true},
        {"*.t?t", "x.tx", false},
        {"README.TXT", "readme.txt", true},
        {"readme.txt", "readme.tx", false},
        {"????????.???", "12345678.123", true},
    };
    for (const Case& c : cases) {
        const std::optional<Fcb> pattern = dos::parsePattern(c.pattern);
        const std::optional<Fcb> name = dos::parseName(c.name);
        ASSERT_TRUE(pattern && name) << c.pattern << " " << c.name;
        EXPECT_EQ(dos::matchesPattern(*pattern, *name), c.matches) << c.pattern << " " << c.name;
    }
    // The entries "." and ".." take part like any name.
    EXPECT_TRUE(dos::matchesPattern(*dos::parsePattern("*.*"), dos::dotFcb(2)));
    EXPECT_TRUE(dos::matchesPattern(*dos::parsePattern(".."), dos::dotFcb(2)));
    EXPECT_FALSE(dos::matchesPattern(*dos::parsePattern(".."), dos::dotFcb(1)));
    EXPECT_FALSE(dos::parsePattern("toolongfilename.txt"));
    EXPECT_FALSE(dos::parsePattern("a+b.*"));
}

TEST(DosNames, OemCaseFollowsTheCodePage) {
    // ä (0x84) and Ä (0x8E) are a pair in 437; á (0xA0) has no capital there but has in 850.
    EXPECT_EQ(dos::oemUpper(0x84), 0x8E);
    EXPECT_EQ(dos::oemLower(0x8E), 0x84);
    EXPECT_EQ(dos::oemUpper(0xA0), 0xA0);
    ASSERT_TRUE(charset::setOemCodePage(850));
    EXPECT_EQ(dos::oemUpper(0xA0), 0xB5);
    EXPECT_EQ(dos::oemLower(0xB5), 0xA0);
    charset::setOemCodePage(437);
}

TEST(DosNames, HostNamesThatAreDosNamesKeepThem) {
    EXPECT_EQ(dos::exactDosName("Readme.txt"), "README.TXT");
    EXPECT_EQ(dos::exactDosName("\xC3\xA4rger.txt"),
              "\x8E"
              "RGER.TXT");  // ärger.txt in 437
    for (const char* host :
         {"longfilename.txt", "a b.txt", "foo.", ".bashrc", "a.b.c", "\xE2\x82\xAC.txt", "x\xFF.txt"})
        EXPECT_FALSE(dos::exactDosName(host)) << host;
    EXPECT_EQ(dos::newHostName("\x8E"
                               "RGER.TXT"),
              "\xC3\xA4rger.txt");
}

TEST(DosNames, AliasesAreValidStableAndKeepTheExtension) {
    const std::string alias = dos::aliasName("My Document.docx");
    EXPECT_EQ(alias, dos::aliasName("My Document.docx"));
    ASSERT_TRUE(dos::parseName(alias)) << alias;
    EXPECT_EQ(alias.substr(0, 2), "M~");
    EXPECT_EQ(alias.substr(alias.size() - 4), ".DOC");
    EXPECT_NE(alias, dos::aliasName("My Document2.docx"));
    // A dot-file has no extension; a name without usable characters still gets an alias.
    const std::string hidden = dos::aliasName(".bashrc");
    EXPECT_EQ(hidden.find('.'), std::string::npos);
    EXPECT_EQ(hidden[0], 'B');
    for (const char* host : {"\xE6\x97\xA5\xE6\x9C\xAC", "a.b.c.tar.gz", "x\xFF\xFE", "+++.+++", "a b c"})
        EXPECT_TRUE(dos::parseName(dos::aliasName(host))) << host;
}

TEST(DosNames, AliasesOfManySimilarNamesDoNotCollide) {
    std::set<std::string> aliases;
    for (int i = 0; i < 2000; ++i) aliases.insert(dos::aliasName("IMG_2023" + std::to_string(i) + ".jpeg"));
    EXPECT_EQ(aliases.size(), 2000u);
}

TEST(DosNameTable, EveryEntryGetsOneDistinctName) {
    const dos::NameTable table =
        dos::buildNameTable({"abc.txt", "ABC.TXT", "Abc.Txt", "longfilename.txt", "b", ".", ".."});
    ASSERT_EQ(table.entries.size(), 5u);
    // The first of the case variants in host byte order keeps the name.
    ASSERT_TRUE(table.find("ABC.TXT"));
    EXPECT_EQ(table.find("ABC.TXT")->hostName, "ABC.TXT");
    EXPECT_EQ(table.find(dos::aliasName("abc.txt"))->hostName, "abc.txt");
    EXPECT_EQ(table.find(dos::aliasName("Abc.Txt"))->hostName, "Abc.Txt");
    EXPECT_EQ(table.find(dos::aliasName("longfilename.txt"))->hostName, "longfilename.txt");
    EXPECT_EQ(table.find("B")->hostName, "b");
    std::set<std::string> names;
    for (const dos::NameEntry& e : table.entries) names.insert(e.dosName);
    EXPECT_EQ(names.size(), table.entries.size());
    EXPECT_TRUE(std::is_sorted(table.entries.begin(), table.entries.end(),
                               [](const auto& a, const auto& b) { return a.dosName < b.dosName; }));
}

TEST(DosNameTable, AnAliasThatIsTakenHidesOnlyItsOwnEntry) {
    // A host file literally named like another file's alias keeps the name; the long one is
    // left out, and neither depends on the order the directory lists them in.
    const std::string alias = dos::aliasName("longfilename.txt");
    for (const auto& names :
         {std::vector<std::string>{"longfilename.txt", alias}, std::vector<std::string>{alias, "longfilename.txt"}}) {
        const dos::NameTable table = dos::buildNameTable(names);
        ASSERT_EQ(table.entries.size(), 1u);
        EXPECT_EQ(table.entries[0].hostName, alias);
    }
}

}  // namespace
