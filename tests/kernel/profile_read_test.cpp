// Reading profiles: values, key lists, numbers, odd files and the cache.
#include <fcntl.h>
#include <sys/stat.h>

#include "profile_fixture.h"

using namespace std::string_literals;

namespace {

struct ValueCase {
    const char* what;
    std::string file;
    const char* section;
    const char* key;
    std::string expected;
};

TEST_F(ProfileTest, ValuesFollowTheWindowsRules) {
    // A lookup stops at the first section that matches: j stands only under [S], a second [s], so
    // it is not found. The s suffix on the NUL cases keeps the whole literal, which would
    // otherwise end at its first NUL.
    const ValueCase cases[] = {
        {"names ignore case", "[Zo Zod 3]\nOptions=385\n", "zO zOD 3", "OPTIONS", "385"},
        {"blanks around names and values", "  [ s ]  \n\t key \t=  a b \t\n", "s", " key ", "a b"},
        {"first section wins", "[s]\nk=1\n[S]\nk=2\nj=3\n", "s", "j", "<none>"},
        {"first key wins", "[s]\nk=1\nK=2\n", "s", "k", "1"},
        {"quotes removed", "[s]\nk=\"  x \"\n", "s", "k", "  x "},
        {"a lone quote stays", "[s]\nk=\"\n", "s", "k", "\""},
        {"empty value is no default", "[s]\nk=\n", "s", "k", ""},
        {"comment is no key", "[s]\n;k=1\nk=2\n", "s", "k", "2"},
        {"line without = is skipped", "[s]\njust text\nk=2\n", "s", "k", "2"},
        {"key before any section", "k=1\n[s]\n", "s", "k", "<none>"},
        {"second = belongs to the value", "[s]\nk=a=b\n", "s", "k", "a=b"},
        {"CR LF line ends", "[s]\r\nk=v\r\nj=w\r\n", "s", "k", "v"},
        {"last line without line end", "[s]\nk=v", "s", "k", "v"},
        {"missing section", "[s]\nk=v\n", "t", "k", "<none>"},
        {"NUL cuts the value, the next line stays", "[s]\nk=a\0b\nj=c\n"s, "s", "j", "c"},
        {"NUL cuts the value", "[s]\nk=a\0b\nj=c\n"s, "s", "k", "a"},
        // Windows-1252 case mapping: a-umlaut 0xE4 and A-umlaut 0xC4, y-diaeresis and its capital.
        {"ANSI letters ignore case", "[\xE4]\n\xFF=\xFE\x80\n", "\xC4", "\x9F", "\xFE\x80"},
        {"bytes that are not UTF-8", "[s]\n\xC3=\xFF\xC3\x28\n", "s", "\xC3", "\xFF\xC3\x28"},
    };
    for (const ValueCase& c : cases) {
        put(root / "t.ini", c.file);
        profile::testing::clearCache();
        EXPECT_EQ(privateString(c.section, c.key, "t.ini"), c.expected) << c.what;
    }
}

TEST_F(ProfileTest, ValueAndDefaultAreCutToTheBuffer) {
    put(root / "t.ini", "[s]\nk=abcdef\n");
    // The size counts the closing NUL, so 4 leaves room for three characters. The default is cut
    // by the same rule: uvwxyz in 3 bytes becomes uv.
    EXPECT_EQ(privateString("s", "k", "t.ini", "", 4), "abc");
    EXPECT_EQ(privateString("s", "x", "t.ini", "uvwxyz", 3), "uv");
    EXPECT_EQ(privateString("s", "k", "t.ini", "", 1), "");
    EXPECT_EQ(GetPrivateProfileString("s", "k", "", nullptr, 10, "t.ini"), 0);
    EXPECT_EQ(privateString("s", "x", "t.ini", nullptr), "");
}

TEST_F(ProfileTest, VeryLongLinesAreReadWhole) {
    const std::string value(200000, 'v');
    // A reader that split long lines at a fixed length would cut the value of k short or lose its
    // place before j.
    put(root / "t.ini", "[s]\n" + std::string(100000, 'x') + "\nk=" + value + "\nj=1");
    EXPECT_EQ(privateString("s", "k", "t.ini", "", 300000), value);
    EXPECT_EQ(privateString("s", "j", "t.ini"), "1");
}

struct KeyListCase {
    const char* what;
    std::string file;
    int size;
    std::string expected;  // the buffer's bytes up to and including the final NUL
    int result;
};

TEST_F(ProfileTest, KeyListsAreNulSeparatedAndCutLikeWindows) {
    // The result leaves out the last NUL: a, NUL, bb, NUL, NUL is 6 bytes and gives 5. A list that
    // does not fit still ends in two NULs and gives the size less 2: 5 bytes hold a, NUL, b, NUL,
    // NUL, and the result is 3.
    const KeyListCase cases[] = {
        {"whole list", "[s]\na=1\nbb=2\n", 64, "a\0bb\0\0"s, 5},
        {"exactly fits", "[s]\na=1\nbb=2\n", 6, "a\0bb\0\0"s, 5},
        {"one short: cut, two NULs", "[s]\na=1\nbb=2\n", 5, "a\0b\0\0"s, 3},
        {"cut inside the first name", "[s]\nabcdef=1\n", 4, "ab\0\0"s, 2},
        {"two bytes", "[s]\na=1\n", 2, "\0\0"s, 0},
        {"each name once, in file order", "[s]\nb=1\na=2\nB=3\n;c=4\nd\n", 64, "b\0a\0\0"s, 4},
        {"only the first section", "[s]\na=1\n[t]\nx=1\n[s]\nb=2\n", 64, "a\0\0"s, 2},
        {"missing section", "[t]\na=1\n", 64, "\0\0"s, 0},
    };
    for (const KeyListCase& c : cases) {
        put(root / "t.ini", c.file);
        profile::testing::clearCache();
        // Eight filler bytes lie beyond the size passed on, so a short overrun changes them and
        // stays inside the string's memory.
        std::string buffer(static_cast<size_t>(c.size) + 8, '\x7f');
        EXPECT_EQ(GetPrivateProfileString("s", nullptr, "dflt", buffer.data(), c.size, "t.ini"), c.result) << c.what;
        EXPECT_EQ(buffer.substr(0, c.expected.size()), c.expected) << c.what;
        EXPECT_EQ(buffer.substr(static_cast<size_t>(c.size)), std::string(8, '\x7f')) << c.what << ": wrote past size";
    }
}

struct IntCase {
    const char* line;
    int deflt;
    UINT expected;
};

TEST_F(ProfileTest, NumbersAreTheLeadingDigitsAsA16BitUint) {
    // Values and defaults are reduced to 16 bits: 70000 becomes 4464, and a default of -1 comes
    // back as 65535. Without a leading digit, or a minus and a digit, the default is used, so an
    // empty value gives 7 and not 0.
    const IntCase cases[] = {
        {"k=385", 7, 385},    {"k=  17abc", 7, 17}, {"k=\"12\"", 7, 12},
        {"k=-128", 7, 65408},  // -128 in its unsigned 16-bit form
        {"k=abc", 7, 7},      {"k=", 7, 7},         {"k=-", 7, 7},
        {"k=+5", 7, 7},       {"k= 1 2", 7, 1},     {"k=70000", 7, 70000 - 65536},
        {"j=1", 7, 7},        {"j=1", -1, 65535},
    };
    for (const IntCase& c : cases) {
        put(root / "t.ini", "[s]\n"s + c.line + "\n");
        profile::testing::clearCache();
        const UINT n = GetPrivateProfileInt("s", "k", c.deflt, "t.ini");
        EXPECT_EQ(n, c.expected) << c.line;
    }
    put(root / "t.ini", "[s]\nk=-127\n");
    profile::testing::clearCache();
    EXPECT_EQ(static_cast<int16_t>(GetPrivateProfileInt("s", "k", 0, "t.ini")), -127);
}

TEST_F(ProfileTest, WinIniFunctionsReadWinIni) {
    put(winIni, "[intl]\niDate=2\nsDate=-\n");
    char buffer[8];
    EXPECT_EQ(GetProfileInt("intl", "iDate", 1), 2u);
    EXPECT_EQ(GetProfileString("intl", "sDate", ".", buffer, 2), 1);
    EXPECT_STREQ(buffer, "-");
    EXPECT_EQ(GetProfileString("intl", "sTime", ".", buffer, 2), 1);
    EXPECT_STREQ(buffer, ".");
}

TEST_F(ProfileTest, MissingOrUnreadableFilesReadAsEmpty) {
    EXPECT_EQ(privateString("s", "k", "absent.ini", "d"), "d");
    EXPECT_EQ(GetPrivateProfileInt("s", "k", 9, "absent.ini"), 9u);
    // A folder exists under this name but has no text to parse: a value falls back to the default,
    // while a key list is empty and ignores it.
    std::filesystem::create_directory(root / "dir.ini");
    EXPECT_EQ(privateString("s", "k", "dir.ini", "d"), "d");
    EXPECT_EQ(privateString("s", nullptr, "dir.ini", "d"), "");
    EXPECT_EQ(privateString(nullptr, "k", "t.ini", "d"), "d");
}

TEST_F(ProfileTest, CacheSeesChangesMadeBehindItsBack) {
    put(root / "t.ini", "[s]\nk=1\n");
    EXPECT_EQ(privateString("s", "k", "t.ini"), "1");

    // A longer file.
    put(root / "t.ini", "[s]\nk=22\n");
    EXPECT_EQ(privateString("s", "k", "t.ini"), "22");

    // Same size, rewritten in place: only the modification time tells, to the nanosecond.
    struct stat before {};
    ASSERT_EQ(::stat((root / "t.ini").c_str(), &before), 0);
    put(root / "t.ini", "[s]\nk=33\n");
    timespec times[2] = {before.st_atim, before.st_mtim};
    // Moves the old time on by one nanosecond. The remainder keeps the field below a full second,
    // as utimensat requires; 999999999 turns into 0, which still differs from the old time.
    times[1].tv_nsec = (times[1].tv_nsec + 1) % 1'000'000'000;
    ASSERT_EQ(::utimensat(AT_FDCWD, (root / "t.ini").c_str(), times, 0), 0);
    EXPECT_EQ(privateString("s", "k", "t.ini"), "33");

    // Removed.
    std::filesystem::remove(root / "t.ini");
    EXPECT_EQ(privateString("s", "k", "t.ini"), "<none>");
}

}  // namespace
