// Where profiles live: the place of WIN.INI and the resolution of private profile names.
#include <cstdlib>

#include "profile_fixture.h"

namespace {

struct EnvCase {
    const char* zanHome;  // null: unset
    const char* home;
    std::string expected;
};

TEST_F(ProfileTest, WinIniPathComesFromOverrideThenZanHomeThenHome) {
    const EnvCase cases[] = {
        {"/srv/zan", "/home/u", "/srv/zan/win.ini"},
        {"", "/home/u", "/home/u/.config/zan/win.ini"},
        {nullptr, "/home/u", "/home/u/.config/zan/win.ini"},
    };
    const std::string oldHome = std::getenv("HOME") ? std::getenv("HOME") : "";
    profile::setWinIniPath("");
    for (const EnvCase& c : cases) {
        if (c.zanHome) ::setenv("ZAN_HOME", c.zanHome, 1);
        else ::unsetenv("ZAN_HOME");
        ::setenv("HOME", c.home, 1);
        EXPECT_EQ(profile::winIniPath(), c.expected) << (c.zanHome ? c.zanHome : "unset");
    }
    profile::setWinIniPath("/etc/zan/win.ini");
    EXPECT_EQ(profile::winIniPath(), "/etc/zan/win.ini");
    ::unsetenv("ZAN_HOME");
    ::setenv("HOME", oldHome.c_str(), 1);
}

TEST_F(ProfileTest, DosPathsGoThroughTheResolverInTheOemSet) {
    ASSERT_TRUE(WritePrivateProfileString("DSC", "DOS", "c:\\dos", "c:\\zan.ini"));
    EXPECT_EQ(get(root / "c" / "zan.ini"), "[DSC]\nDOS=c:\\dos\n");
    EXPECT_EQ(privateString("DSC", "DOS", "C:\\ZAN.INI"), "c:\\dos");
    ASSERT_FALSE(resolved.empty());
    EXPECT_EQ(resolved.front(), "c:\\zan.ini");

    // a-umlaut: 0xE4 in the ANSI set the program speaks, 0x84 in the OEM set DOS names use.
    resolved.clear();
    EXPECT_EQ(privateString("s", "k", "c:\\\xE4.ini"), "<none>");
    ASSERT_EQ(resolved.size(), 1u);
    EXPECT_EQ(resolved.front(), "c:\\\x84.ini");
}

TEST_F(ProfileTest, UnreachableNamesReadTheDefaultAndCannotBeWritten) {
    // The resolver knows no drive D; a missing folder on C cannot be written either.
    const char* names[] = {"d:\\zan.ini", "c:\\nodir\\zan.ini", "", nullptr, "..", "."};
    for (const char* name : names) {
        const char* shown = name ? name : "null";
        EXPECT_EQ(privateString("s", "k", name, "dflt"), "dflt") << shown;
        EXPECT_EQ(GetPrivateProfileInt("s", "k", 3, name), 3u) << shown;
        EXPECT_FALSE(WritePrivateProfileString("s", "k", "v", name)) << shown;
    }
    EXPECT_FALSE(std::filesystem::exists(root / "c" / "nodir"));

    profile::setPrivateProfileResolver(nullptr);
    EXPECT_FALSE(WritePrivateProfileString("s", "k", "v", "c:\\zan.ini"));
    EXPECT_EQ(privateString("s", "k", "c:\\zan.ini", "dflt"), "dflt");
    // A bare name needs no resolver.
    EXPECT_TRUE(WritePrivateProfileString("s", "k", "v", "zan.ini"));
    EXPECT_EQ(privateString("s", "k", "zan.ini"), "v");
}

}  // namespace
