/*
 * Writes WIN.INI texts into a temporary folder, loads the drive map from them, and checks which
 * letters come up and what can be reached through them. The drive map, the WIN.INI path, the code
 * page and the module folder outlive a single test, so the fixture clears the map on both sides of
 * each test. A test must write WIN.INI before it calls dosLoadDriveMapFromProfile, since the load
 * reads what stands there at that moment. Private profile calls then go through the same map.
 */
#include <gtest/gtest.h>

#include "dos_fixture.h"
#include "fat_images.h"
#include "platform/dos/names.h"
#include "platform/kernel/charset.h"
#include "platform/kernel/module_paths.h"
#include "platform/kernel/profile_paths.h"
#include "platform/win16/profile.h"

namespace {

using namespace dostest;

// WIN.INI in a temporary folder of its own.
class DosDriveConfig : public ::testing::Test {
protected:
    void SetUp() override {
        dosResetDrives();
        profile::setWinIniPath((settings_.path() / "win.ini").string());
    }
    void TearDown() override { dosResetDrives(); }

    void winIni(const std::string& text) { writeHostFile(settings_.path() / "win.ini", text); }

    TempFolder settings_;
    TempFolder c_;
    TempFolder d_;
};

TEST_F(DosDriveConfig, DrivesLabelsAndCodePageComeFromWinIni) {
    winIni("[Drives]\nc=" + c_.path().string() + "\nD = " + d_.path().string() +
           "\na=image:/tmp/disk.img\nq=" + (c_.path() / "missing").string() +
           "\nxy=/tmp\n"
           "[Labels]\nc=Work disk\n[DOS]\nCodePage=850\n");
    const std::vector<std::string> messages = dosLoadDriveMapFromProfile();
    EXPECT_EQ(messages.size(), 3u);  // the image, the missing folder, the key that is no letter
    // Bit n stands for letter n counted from A, so C and D give 4 + 8 = 12; the three refused keys
    // leave no bit behind.
    EXPECT_EQ(dosMappedDrives(), (1u << 2) | (1u << 3));
    EXPECT_EQ(dosGetCurrentDisk(), 2);
    EXPECT_EQ(charset::oemCodePage(), 850);
    // The label is shown like a file name: upper-cased, with a dot after the eighth character, so
    // "Work disk" splits into "WORK DIS" and "K".
    EXPECT_EQ(findNames("c:\\*.*", FA_LABEL), std::vector<std::string>{"WORK DIS.K"});
    writeHostFile(d_.path() / "on-d.txt");
    EXPECT_EQ(findNames("d:\\*.txt", FA_NORMAL).size(), 1u);
}

// The first start (no [Drives]) copies the sample floppy beside WIN.INI and shows it as A; the
// copy is the user's from then on.
TEST_F(DosDriveConfig, WithoutTheSectionDriveAIsTheUsersCopyOfTheSampleFloppy) {
    ::setenv("HOME", c_.path().c_str(), 1);
    const testsupport::FatImage sample =
        testsupport::makeFatImage((d_.path() / "sample_floppy.img").string(), 1440, "-n SAMPLE");
    sample.put("::/HELLO.TXT", "hello");
    module::setModuleSearchFolder(d_.path().string());
    winIni("[DOS]\nCodePage=437\n");
    EXPECT_TRUE(dosLoadDriveMapFromProfile().empty());
    EXPECT_EQ(dosMappedDrives(), (1u << 0) | (1u << 2));
    EXPECT_EQ(findNames("a:\\*.*", FA_LABEL), std::vector<std::string>{"SAMPLE"});
    EXPECT_EQ(dosDelete("a:\\hello.txt"), 0);
    // The second load must find the user's copy and keep it. A fresh copy of the sample would
    // bring HELLO.TXT back.
    dosLoadDriveMapFromProfile();
    EXPECT_TRUE(findNames("a:\\*.*", FA_NORMAL).empty());
    EXPECT_TRUE(fs::exists(settings_.path() / "a.img"));
    // Once a [Drives] section exists it alone decides, so A goes although a.img still lies beside
    // WIN.INI.
    winIni("[Drives]\nc=" + c_.path().string() + "\n");
    dosLoadDriveMapFromProfile();
    EXPECT_EQ(dosMappedDrives(), 1u << 2);
    // TearDown does not undo this setting, so the test clears it before its folder goes away.
    module::setModuleSearchFolder("");
}

TEST_F(DosDriveConfig, WithoutTheSectionDriveCIsTheHomeFolder) {
    ::setenv("HOME", c_.path().c_str(), 1);
    winIni("[DOS]\nCodePage=437\n");
    EXPECT_TRUE(dosLoadDriveMapFromProfile().empty());
    EXPECT_EQ(dosMappedDrives(), 1u << 2);
    EXPECT_EQ(dosHostPath("c:\\"), c_.path().string());
}

TEST_F(DosDriveConfig, PrivateProfilesAreReachedThroughTheDriveMap) {
    winIni("[Drives]\nc=" + c_.path().string() + "\n");
    ASSERT_TRUE(dosLoadDriveMapFromProfile().empty());
    fs::create_directory(c_.path() / "Zan Files");
    // The folder name has a space and is no 8.3 name, so DOS callers reach it by its alias.
    const std::string folder = dos::aliasName("Zan Files");
    const std::string file = "c:\\" + folder + "\\zan.ini";
    ASSERT_TRUE(WritePrivateProfileString("ZO Zod 3", "NUMPANELS", "2", file.c_str()));
    EXPECT_NE(readHostFile(c_.path() / "Zan Files" / "zan.ini").find("NUMPANELS=2"), std::string::npos);
    char value[16] = {};
    // Reads the value back by another spelling of the same path, with forward slashes and upper
    // case, which must lead to the same host file.
    GetPrivateProfileString("ZO Zod 3", "NUMPANELS", "", value, sizeof value, ("C:/" + folder + "/ZAN.INI").c_str());
    EXPECT_STREQ(value, "2");

    // Nothing outside the drive is reached: not by "..", not through a link, not on another drive.
    fs::create_directory_symlink(d_.path(), c_.path() / "out");
    // The three paths try the parent folder, a link into d_, and a letter that is not mapped.
    for (const char* escape : {"c:\\..\\..\\escape.ini", "c:\\out\\escape.ini", "e:\\escape.ini"})
        WritePrivateProfileString("S", "K", "V", escape);
    EXPECT_TRUE(hostNames(d_.path()).empty());
    EXPECT_FALSE(fs::exists(c_.path().parent_path() / "escape.ini"));
    EXPECT_TRUE(fs::exists(c_.path() / "escape.ini"));  // ".." stopped at the root
}

}  // namespace
