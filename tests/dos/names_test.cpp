#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "colliding_names.h"
#include "platform/dos/name_assign.h"
#include "platform/dos/names.h"
#include "platform/kernel/charset.h"

namespace {

using dos::Fcb;
using dostest::collidingNames;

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

TEST(DosNames, AliasesBeginWithTheNameAndKeepTheExtension) {
    struct Case {
        const char* host;
        const char* prefix;     // what comes before the digits
        const char* extension;  // what follows them
    };
    const Case cases[] = {
        {"Documents", "DOC~", ""},
        {"Downloads", "DOW~", ""},
        {"index.html", "IND~", ".HTM"},
        {"report-final.pdf", "REP~", ".PDF"},
        {"My Document.docx", "MYD~", ".DOC"},           // blanks cannot stand in a DOS name
        {".bashrc", "BAS~", ""},                        // a dot-file has no extension
        {"a.b.c.tar.gz", "ABC~", ".GZ"},                // the last extension; dots of the name left out
        {"a b", "AB~", ""},                             // fewer usable characters than three
        {"\xE6\x97\xA5\xE6\x9C\xAC.txt", "~", ".TXT"},  // none at all
        {"x\xFF\xFE", "X~", ""},                        // bytes that are no UTF-8
        {"+++.+++", "~", ""},
        {"\xC3\xA4rger und mehr.text",
         "\x8E"
         "RG~",
         ".TEX"},  // ärger in 437
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.host);
        const std::string alias = dos::aliasName(c.host);
        ASSERT_TRUE(dos::parseName(alias)) << alias;
        const std::string prefix = c.prefix;
        const std::string extension = c.extension;
        ASSERT_EQ(alias.size(), prefix.size() + dos::ALIAS_DIGITS + extension.size()) << alias;
        EXPECT_EQ(alias.substr(0, prefix.size()), prefix);
        EXPECT_EQ(alias.substr(prefix.size() + dos::ALIAS_DIGITS), extension);
        EXPECT_EQ(alias, dos::aliasName(c.host));  // a function of the name alone
        // A later candidate keeps the beginning and the extension and changes the digits.
        const std::string second = dos::aliasName(c.host, 1);
        EXPECT_NE(second, alias);
        EXPECT_EQ(second.substr(0, prefix.size()), prefix);
        EXPECT_EQ(second.substr(prefix.size() + dos::ALIAS_DIGITS), extension);
    }
    EXPECT_NE(dos::aliasName("report-final.pdf"), dos::aliasName("report-final-v2.pdf"));
}

dos::AgeOf agesInOrder(std::vector<std::string> oldestFirst) {
    return [oldestFirst](const std::string& host) {
        dos::EntryAge age;
        age.hasBirth = true;
        age.birthSeconds = std::find(oldestFirst.begin(), oldestFirst.end(), host) - oldestFirst.begin();
        return age;
    };
}

std::map<std::string, std::string> dosNamesOf(const dos::NameTable& table) {
    std::map<std::string, std::string> names;  // host -> DOS
    for (const dos::NameEntry& e : table.entries) names[e.hostName] = e.dosName;
    return names;
}

TEST(DosNameTable, EveryEntryGetsOneDistinctNameAndNoneIsLeftOut) {
    // Three case variants of one DOS name and a host file that bears the alias one of them
    // would get: once the variant whose alias that was vanished from the listing.
    const std::string taken = dos::aliasName("readme.txt");
    const std::vector<std::string> hosts = {"readme.txt",       "README.txt", "Readme.TXT", taken,
                                            "longfilename.txt", "b",          ".",          ".."};
    const dos::NameTable table =
        dos::assignNames(hosts, nullptr, agesInOrder({"README.txt", "Readme.TXT", "readme.txt", taken}));
    ASSERT_EQ(table.entries.size(), 6u);
    std::map<std::string, std::string> names = dosNamesOf(table);
    EXPECT_EQ(names["README.txt"], "README.TXT");  // the oldest of the variants keeps the name
    EXPECT_EQ(names["Readme.TXT"], dos::aliasName("Readme.TXT"));
    EXPECT_EQ(names[taken], taken);                                   // a real 8.3 name is its own
    EXPECT_EQ(names["readme.txt"], dos::aliasName("readme.txt", 1));  // so its alias moves on
    EXPECT_EQ(names["longfilename.txt"], dos::aliasName("longfilename.txt"));
    EXPECT_EQ(names["b"], "B");
    std::set<std::string> distinct;
    for (const dos::NameEntry& e : table.entries) {
        distinct.insert(e.dosName);
        EXPECT_EQ(e.dosName, dos::nameOfChoice(e.hostName, e.choice));
        EXPECT_EQ(dos::fcbToName(e.fcb), e.dosName);
    }
    EXPECT_EQ(distinct.size(), table.entries.size());
    EXPECT_TRUE(std::is_sorted(table.entries.begin(), table.entries.end(),
                               [](const auto& a, const auto& b) { return a.dosName < b.dosName; }));
    // The directory's order does not matter.
    std::vector<std::string> reversed(hosts.rbegin(), hosts.rend());
    EXPECT_EQ(
        dosNamesOf(dos::assignNames(reversed, nullptr, agesInOrder({"README.txt", "Readme.TXT", "readme.txt", taken}))),
        dosNamesOf(table));
}

TEST(DosNameTable, OfTwoClashingAliasesTheOlderFileKeepsItsOwn) {
    const auto pair = collidingNames("report-final", ".pdf");
    const std::string older = pair.first, younger = pair.second;  // plain names: the lambda captures them
    ASSERT_EQ(dos::aliasName(older), dos::aliasName(younger));
    struct Case {
        std::vector<std::string> oldestFirst;
        std::string keeps;
    };
    const Case cases[] = {{{older, younger}, older}, {{younger, older}, younger}};
    for (const Case& c : cases) {
        std::map<std::string, std::string> names =
            dosNamesOf(dos::assignNames({older, younger}, nullptr, agesInOrder(c.oldestFirst)));
        const std::string& other = c.keeps == older ? younger : older;
        EXPECT_EQ(names[c.keeps], dos::aliasName(c.keeps));
        EXPECT_EQ(names[other], dos::aliasName(other, 1));
    }
    // Without birth times the lower inode number is the older file.
    const dos::AgeOf byInode = [&](const std::string& host) {
        dos::EntryAge age;
        age.inode = host == younger ? 7 : 9;
        return age;
    };
    EXPECT_EQ(dosNamesOf(dos::assignNames({older, younger}, nullptr, byInode))[younger], dos::aliasName(younger));
}

TEST(DosNameTable, NamesHandedOutStayWhateverAppearsBeside) {
    const auto [listed, clashing] = collidingNames("Downloads", "");
    const dos::NameTable first = dos::assignNames({"NOTES.TXT", "notes.txt", listed}, nullptr, {});
    std::map<std::string, std::string> before = dosNamesOf(first);
    ASSERT_EQ(before["NOTES.TXT"], "NOTES.TXT");
    const dos::HandedOutNames handedOut = dos::handedOutNames(first);
    // Files appear that would win the names by age (older) or by being real 8.3 names, and the
    // file that held NOTES.TXT goes: nothing that was handed out moves.
    const std::string literal = before[listed];
    const dos::NameTable second =
        dos::assignNames({"notes.txt", listed, clashing, literal}, &handedOut, agesInOrder({clashing, literal}));
    std::map<std::string, std::string> after = dosNamesOf(second);
    EXPECT_EQ(after["notes.txt"], before["notes.txt"]);
    EXPECT_EQ(after[listed], before[listed]);
    EXPECT_EQ(after[clashing], dos::aliasName(clashing, 1));
    EXPECT_EQ(after[literal], dos::aliasName(literal));  // its own name is taken
    EXPECT_EQ(second.entries.size(), 4u);
    // A new entry added in place gets what a second reading would give it.
    dos::NameTable edited = first;
    const dos::NameEntry added = dos::nameForNewEntry(edited, clashing);
    EXPECT_EQ(added.dosName, dos::aliasName(clashing, 1));
}

TEST(DosNameTable, OwnNamesAreSortedAsTextAndAnAliasHandedOutStays) {
    // "A-" sorts before "A.B" as text although its padded form sorts after it.
    const dos::NameTable table = dos::assignNames({"a.b", "A-", "ab", "a", "Z.TXT", "~1", ".", ".."}, nullptr, {});
    std::vector<std::string> names;
    for (const dos::NameEntry& e : table.entries) {
        names.push_back(e.dosName);
        EXPECT_EQ(e.choice, dos::OWN_NAME);
        EXPECT_EQ(dos::fcbToName(e.fcb), e.dosName);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"A", "A-", "A.B", "AB", "Z.TXT", "~1"}));
    EXPECT_EQ(table.find("A.B")->hostName, "a.b");

    // Once the entry that held NOTES.TXT is gone, the other keeps the alias it was listed under.
    const dos::NameTable first = dos::assignNames({"NOTES.TXT", "notes.txt"}, nullptr, agesInOrder({"NOTES.TXT"}));
    const std::string alias = dosNamesOf(first)["notes.txt"];
    ASSERT_NE(alias, "NOTES.TXT");
    const dos::HandedOutNames handedOut = dos::handedOutNames(first);
    EXPECT_EQ(dosNamesOf(dos::assignNames({"notes.txt"}, &handedOut, {}))["notes.txt"], alias);
}

}  // namespace
