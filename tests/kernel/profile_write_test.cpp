// Writing profiles: every byte apart from the changed line stays, new keys and sections go where
// Windows puts them, removal, refusal of what could not be read back, and visibility at once.
#include "profile_fixture.h"

using namespace std::string_literals;

namespace {

struct EditCase {
    const char* what;
    std::string before;
    const char* section;
    const char* key;    // null removes the section
    const char* value;  // null removes the key
    std::string after;
};

TEST_F(ProfileTest, WritesChangeOnlyTheLinesConcerned) {
    const std::string odd = "junk \xFF\x00 no equals\n"s + std::string(5000, 'L') + "\n";
    const EditCase cases[] = {
        {"value replaced, text before it kept", "; c\n[s]\n  Key = old  \nz=1\n", "s", "KEY", "new",
         "; c\n[s]\n  Key = new\nz=1\n"},
        {"new key after the last key line", "[s]\na=1\n; tail\n\n[t]\nb=2\n", "s", "c", "3",
         "[s]\na=1\nc=3\n; tail\n\n[t]\nb=2\n"},
        {"new key in a section without keys", "[s]\n\n[t]\n", "s", "a", "1", "[s]\na=1\n\n[t]\n"},
        {"new section at the end after a blank line", "[s]\na=1\n", "t", "b", "2", "[s]\na=1\n\n[t]\nb=2\n"},
        {"no second blank line", "[s]\na=1\n\n", "t", "b", "2", "[s]\na=1\n\n[t]\nb=2\n"},
        {"last line without line end", "[s]\na=1", "s", "b", "2", "[s]\na=1\nb=2\n"},
        {"new section after a last line without end", "[s]\na=1", "t", "b", "2", "[s]\na=1\n\n[t]\nb=2\n"},
        {"CR LF kept for new lines", "[s]\r\na=1\r\n", "s", "b", "2", "[s]\r\na=1\r\nb=2\r\n"},
        {"CR LF kept for a new section", "[s]\r\na=1\r\n", "t", "b", "2", "[s]\r\na=1\r\n\r\n[t]\r\nb=2\r\n"},
        {"CR LF line keeps its end", "[s]\r\na=1\r\n", "s", "a", "2", "[s]\r\na=2\r\n"},
        {"duplicate sections: the first is written", "[s]\na=1\n[S]\nb=2\n", "s", "b", "9",
         "[s]\na=1\nb=9\n[S]\nb=2\n"},
        {"key removed, every line of it", "[s]\na=1\nb=2\nA=3\n[t]\na=4\n", "s", "a", nullptr, "[s]\nb=2\n[t]\na=4\n"},
        {"section removed, duplicates too", "[s]\na=1\n[t]\nb=2\n[S]\nc=3\n", "s", nullptr, nullptr, "[t]\nb=2\n"},
        {"odd lines survive", odd + "[s]\nk=1\n" + odd, "s", "k", "2", odd + "[s]\nk=2\n" + odd},
        {"new file", "", "s", "a", "1", "[s]\na=1\n"},
        {"names written trimmed", "", " s ", " a ", " v", "[s]\na= v\n"},
    };
    for (const EditCase& c : cases) {
        put(root / "t.ini", c.before);
        profile::testing::clearCache();
        EXPECT_TRUE(WritePrivateProfileString(c.section, c.key, c.value, "t.ini")) << c.what;
        EXPECT_EQ(get(root / "t.ini"), c.after) << c.what;
    }
}

// A file with CR-only line ends read as one line: every key was invisible and a write added a
// second [a].
TEST_F(ProfileTest, CrOnlyLineEndsAreLineEnds) {
    put(root / "t.ini", "[a]\rk=v\rj=w\r");
    EXPECT_EQ(privateString("a", "k", "t.ini"), "v");
    EXPECT_EQ(privateString("a", nullptr, "t.ini", "", 16), std::string("k\0j\0", 4));
    ASSERT_TRUE(WritePrivateProfileString("a", "k", "x", "t.ini"));
    ASSERT_TRUE(WritePrivateProfileString("a", "n", "1", "t.ini"));
    EXPECT_EQ(get(root / "t.ini"), "[a]\rk=x\rj=w\rn=1\r");

    // Mixed ends: each line keeps its own (CR, then an empty CR LF line), new lines take the
    // first line's.
    put(root / "t.ini", "[s]\r\na=1\r[t]\nb=2\r\r\n");
    profile::testing::clearCache();
    EXPECT_EQ(privateString("t", "b", "t.ini"), "2");
    ASSERT_TRUE(WritePrivateProfileString("t", "c", "3", "t.ini"));
    EXPECT_EQ(get(root / "t.ini"), "[s]\r\na=1\r[t]\nb=2\rc=3\r\n\r\n");
}

TEST_F(ProfileTest, AWriteIsVisibleToTheNextReadAtOnce) {
    ASSERT_TRUE(WritePrivateProfileString("FL0", "PATH", "c:\\dos\\", "t.ini"));
    EXPECT_EQ(privateString("fl0", "path", "t.ini"), "c:\\dos\\");
    ASSERT_TRUE(WritePrivateProfileString("FL0", "PATH", "c:\\", "t.ini"));
    EXPECT_EQ(privateString("FL0", "PATH", "t.ini"), "c:\\");
    ASSERT_TRUE(WritePrivateProfileString("FL0", "SORT", "-127", "t.ini"));
    EXPECT_EQ(static_cast<int16_t>(GetPrivateProfileInt("FL0", "SORT", 128, "t.ini")), -127);
    ASSERT_TRUE(WritePrivateProfileString("FL0", "PATH", nullptr, "t.ini"));
    EXPECT_EQ(privateString("FL0", "PATH", "t.ini"), "<none>");
    ASSERT_TRUE(WritePrivateProfileString("FL0", nullptr, nullptr, "t.ini"));
    EXPECT_EQ(privateString("FL0", "SORT", "t.ini"), "<none>");
}

TEST_F(ProfileTest, RemovingFromAMissingFileCreatesNothing) {
    EXPECT_TRUE(WritePrivateProfileString("s", "k", nullptr, "t.ini"));
    EXPECT_TRUE(WritePrivateProfileString("s", nullptr, nullptr, "t.ini"));
    EXPECT_FALSE(std::filesystem::exists(root / "t.ini"));
}

TEST_F(ProfileTest, WritesThatCouldNotBeReadBackAreRefused) {
    const std::string before = "[s]\nk=1\n";
    put(root / "t.ini", before);
    struct Bad {
        const char* section;
        const char* key;
        const char* value;
    };
    const Bad cases[] = {
        {"s", "k", "a\nb=evil"}, {"s", "k", "a\rb"}, {"s", "a=b", "1"}, {"s", "", "1"},      {"s", "  ", "1"},
        {"s", ";k", "1"},        {"s", "[t]", "1"},  {"s]x", "k", "1"}, {"s\n[t", "k", "1"}, {nullptr, "k", "1"},
    };
    for (const Bad& c : cases) {
        EXPECT_FALSE(WritePrivateProfileString(c.section, c.key, c.value, "t.ini"))
            << (c.section ? c.section : "null") << " / " << (c.key ? c.key : "null");
    }
    EXPECT_EQ(get(root / "t.ini"), before);
}

// The write check trimmed only space and tab while the parser also trims VT and FF: the key
// "\v[Drives]" was written as a line that read back as a [Drives] header hiding the real drive
// map, and "\f;comment" became a comment.
TEST_F(ProfileTest, TheWriteCheckAndTheParserAgreeOnBlanks) {
    const std::string before = "[ZO Zod 3]\nOPTIONS=385\n\n[Drives]\nc=/home/me\n";
    put(winIni, before);
    struct Bad {
        const char* section;
        const char* key;
        const char* value;
    };
    const Bad cases[] = {
        {"ZO Zod 3", "\v[Drives]", "x"}, {"ZO Zod 3", "\f;comment", "1"}, {"ZO Zod 3", " \v\f[x]", "1"},
        {"ZO Zod 3", "k\v", "1"},        {"ZO Zod 3", "OPTIONS", "1\v"},  {"ZO Zod 3", "OPTIONS", "\f1"},
        {"Drives\v", "c", "/tmp"},       {"\f[Drives", "c", "/tmp"},      {"ZO Zod 3\f", nullptr, nullptr},
    };
    for (const Bad& c : cases) {
        EXPECT_FALSE(WriteProfileString(c.section, c.key, c.value))
            << ::testing::PrintToString(std::string(c.section)) << " / "
            << ::testing::PrintToString(std::string(c.key ? c.key : "null"));
    }
    EXPECT_EQ(get(winIni), before);
    char value[64];
    GetProfileString("Drives", "c", "", value, sizeof value);
    EXPECT_STREQ(value, "/home/me");
    // Blanks the parser trims may still stand inside a value, as spaces and tabs.
    ASSERT_TRUE(WriteProfileString("ZO Zod 3", "VIEW", "my viewer\t-x"));
    GetProfileString("ZO Zod 3", "VIEW", "", value, sizeof value);
    EXPECT_STREQ(value, "my viewer\t-x");
}

TEST_F(ProfileTest, WinIniAndItsFolderAreCreatedByTheFirstWrite) {
    const std::filesystem::path home = root / "home" / "zan";
    profile::setWinIniPath("");
    ::setenv("ZAN_HOME", home.c_str(), 1);
    EXPECT_EQ(profile::winIniPath(), (home / "win.ini").string());
    EXPECT_TRUE(WriteProfileString("ZO Zod 3", "OPTIONS", "385"));
    EXPECT_EQ(get(home / "win.ini"), "[ZO Zod 3]\nOPTIONS=385\n");
    EXPECT_EQ(GetProfileInt("zo zod 3", "options", 0), 385u);
    // A bare private name lies beside it.
    EXPECT_TRUE(WritePrivateProfileString("ZO Zod 3", "NUMPANELS", "2", "ZAN.INI"));
    EXPECT_EQ(get(home / "zan.ini"), "[ZO Zod 3]\nNUMPANELS=2\n");
    ::unsetenv("ZAN_HOME");
}

}  // namespace
