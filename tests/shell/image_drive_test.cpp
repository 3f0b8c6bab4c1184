// The program on a drive that shows a FAT image: its panel lists what the image holds, and a copy
// onto it is a file that fsck.fat finds clean and mtools reads back.
#include <gtest/gtest.h>

#include "dumps.h"
#include "fat_images.h"
#include "temp_folders.h"

namespace {

TEST(ImageDrive, TheProgramListsAnImageAndCopiesOntoIt) {
    testsupport::TempFolders folders;
    const std::string dir = folders.make("imagedrive");
    testsupport::writeTextFile(dir + "/c/hello.txt", "hello from c");
    const testsupport::FatImage image = testsupport::makeFatImage(dir + "/a.img", 1440, "-n OLDDISK");
    image.mtools("mmd", "::/DOCS");
    image.put("::/README.TXT", "on the floppy");
    image.mtools("mattrib", "+r ::/README.TXT");
    testsupport::writeTextFile(
        dir + "/win.ini", "[ZO Zod 3]\nSHORTDIR=c:\\zan.ini\n[Drives]\nc=" + dir + "/c\na=image:" + dir + "/a.img\n");
    // The active panel is switched to A and the other one, on C, made active: the copy takes its
    // first file, hello.txt, to A; a second run replaces it there (Yes to the question).
    const auto runProgram = [&](const std::string& steps) {
        testsupport::writeTextFile(dir + "/script", "click 150 58\nkey TAB\nkey F5\nkey RETURN\nwait idle\n" + steps);
        int status = 0;
        const std::string out = testsupport::runShell(
            std::string(ZAN30E_PROGRAM) + " --headless --win-ini " + dir + "/win.ini --script " + dir + "/script",
            &status);
        EXPECT_EQ(status, 0) << out;
        return out;
    };
    const std::string out = runProgram("dump panels\n");
    const auto dumps = testsupport::parsePanelDumps(out + "end panels\n", "end panels");
    ASSERT_EQ(dumps.size(), 1u) << out;
    testsupport::DumpedPanel a;
    for (const testsupport::DumpedPanel& panel : dumps[0])
        if (panel["drive"] == "a") a = panel;
    ASSERT_EQ(a.entries.size(), 3u) << out;
    EXPECT_EQ(a.entries[0].at("name"), "docs");
    EXPECT_EQ(a.entries[1].at("name"), "hello");
    EXPECT_EQ(a.entries[2].at("name"), "readme");
    EXPECT_EQ(a.entries[2].at("attr"), "ar..");
    std::string report;
    EXPECT_EQ(image.check(&report), 0) << report;
    EXPECT_EQ(image.get("::/HELLO.TXT"), "hello from c");

    testsupport::writeTextFile(dir + "/c/hello.txt", "hello again");
    runProgram("key RETURN\nwait idle\n");
    EXPECT_EQ(image.check(&report), 0) << report;
    EXPECT_EQ(image.get("::/HELLO.TXT"), "hello again");
}

}  // namespace
