// Target texts taken apart, directories resolved and directory paths made, on temporary drives.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "core/message_service.h"
#include "fileops/target_path.h"
#include "platform/dos.h"
#include "recording_user.h"
#include "resources/string_ids.h"
#include "temp_drives.h"

namespace {

namespace fs = std::filesystem;
using testsupport::RecordingUser;

// Takes target texts apart, resolves directories and makes directory paths on two temporary
// drives. SetUp makes c:\src and d:\work the current directories, because texts without a full
// path are resolved against them. The code under test may change drive and directory on its way,
// which is state of the whole process. So place() takes a picture of it before a call, and the
// tests compare it afterwards.
class TargetPath : public testsupport::DriveFixture {
protected:
    void SetUp() override {
        DriveFixture::SetUp();
        d_ = drives.map('d');
        folder("src");
        folder("dst");
        file("dst/a.txt");
        fs::create_directories(d_ + "/work");
        // As while the source panel is active: its directory is current.
        ASSERT_EQ(dosChangeDirectory("c:\\src"), 0);
        ASSERT_EQ(dosChangeDirectory("d:\\work"), 0);
    }
    // The current drive and the current directories of C and D.
    static std::string place() {
        char c[64], d[64];
        // Drives are numbered from 1 here, so 3 is C and 4 is D, while the current disk below
        // counts from 0: 2 gives 'c'. After SetUp the result is "c SRC WORK".
        dosGetCurrentDirectory(3, c);
        dosGetCurrentDirectory(4, d);
        return std::string(1, static_cast<char>('a' + dosGetCurrentDisk())) + " " + c + " " + d;
    }
    std::string d_;
};

TEST_F(TargetPath, ATextNamesADirectoryATemplateOrANewName) {
    // The number of files takes part in the decision: with one file an unknown last name is the
    // new name, as in c:\dst\new.txt, while c:\dst, an existing directory, gets the template *.*.
    struct Case {
        const char* text;
        int files;
        const char* directory;
        const char* templ;
    } const cases[] = {
        {"c:\\dst", 2, "c:\\dst\\", "*.*"},
        {"C:\\DST\\", 2, "c:\\dst\\", "*.*"},
        {"c:\\dst\\*.bak", 2, "c:\\dst\\", "*.bak"},
        {"c:*.bak", 2, "c:\\src\\", "*.bak"},
        {"*.?", 0, "c:\\src\\", "*.?"},
        {"", 2, "c:\\src\\", "*.*"},
        {"d:", 2, "d:\\work\\", "*.*"},
        {"..", 2, "c:\\", "*.*"},
        {"..\\dst", 2, "c:\\dst\\", "*.*"},
        {"c:\\dst\\new.txt", 1, "c:\\dst\\", "new.txt"},
        {"c:\\dst\\a.txt", 0, "c:\\dst\\", "a.txt"},
        {"new.txt", 1, "c:\\src\\", "new.txt"},
        {"d:new.txt", 1, "d:\\work\\", "new.txt"},
        // One file into levels that do not exist: they are made.
        {"c:\\made\\deeper\\x.txt", 1, "c:\\made\\deeper\\", "x.txt"},
    };
    const std::string before = place();
    for (const Case& k : cases) {
        RecordingUser user;
        CopyTarget target;
        ASSERT_TRUE(ParseCopyTarget(user, k.text, k.files, target)) << k.text;
        EXPECT_STREQ(target.directory, k.directory) << k.text;
        EXPECT_STREQ(target.templ, k.templ) << k.text;
        // The message part is evaluated only when the expectation fails, and then the list has a
        // first event to show.
        EXPECT_TRUE(user.events.empty()) << k.text << ": " << user.events.front();
        EXPECT_EQ(place(), before) << k.text;
    }
}

TEST_F(TargetPath, SeveralFilesAskToMakeAMissingDirectoryAndRefuseOneFile) {
    // With three files an unknown last name can only be a directory, so the user is asked before
    // it is made. A name that is an existing file is refused with message 115, whatever the
    // answer.
    struct Case {
        const char* text;
        int answer;
        bool parsed;
        std::vector<std::string> events;
    } const cases[] = {
        {"c:\\dst\\more", MESSAGE_YES, true, {"ask 114 c:\\dst\\more owner"}},
        // Yes makes one level; the missing parent is made when the directory is resolved.
        {"c:\\dst\\x\\y", MESSAGE_YES, true, {"ask 114 c:\\dst\\x\\y owner"}},
        {"c:\\dst\\less", MESSAGE_NO, false, {"ask 114 c:\\dst\\less owner"}},
        {"c:\\dst\\a.txt", MESSAGE_OK, false, {"ask 115 - owner"}},
    };
    for (const Case& k : cases) {
        RecordingUser user;
        user.answer({k.answer});
        CopyTarget target;
        EXPECT_EQ(ParseCopyTarget(user, k.text, 3, target), k.parsed) << k.text;
        EXPECT_EQ(user.events, k.events) << k.text;
    }
    EXPECT_TRUE(fs::is_directory(c_ + "/dst/more"));
    EXPECT_TRUE(fs::is_directory(c_ + "/dst/x/y"));
    EXPECT_FALSE(fs::exists(c_ + "/dst/less"));
}

TEST_F(TargetPath, WhatCannotBeResolvedFailsAndChangesNothing) {
    const std::string before = place();
    // Three ways to fail: a drive that is not mapped, a file used as a directory level, and a
    // character that DOS does not allow in a name.
    for (const char* text : {"q:\\dst\\", "c:\\dst\\a.txt\\sub\\", "c:\\dst\\bad|name\\"}) {
        RecordingUser user;
        CopyTarget target;
        EXPECT_FALSE(ParseCopyTarget(user, text, 2, target)) << text;
        EXPECT_EQ(place(), before) << text;
    }
}

TEST_F(TargetPath, MakingAPathRecordsTheDeepestLevelThatExistedAndRestoresWhenAsked) {
    const std::string before = place();
    // Starts with a text of its own, so that the check below shows a value the call has written.
    char parent[TARGET_PATH_SIZE] = "x";
    EXPECT_EQ(CreateDirectoryPath("d:\\work\\one\\two", true, parent), CREATE_PATH_DONE);
    EXPECT_STREQ(parent, "d:\\work\\");
    EXPECT_TRUE(fs::is_directory(d_ + "/work/one/two"));
    EXPECT_EQ(place(), before);

    // Everything exists: nothing is recorded.
    EXPECT_EQ(CreateDirectoryPath("d:\\work\\one", true, parent), CREATE_PATH_DONE);
    // The record of the call before must be cleared, or a caller would take it for a level that
    // was just extended.
    EXPECT_STREQ(parent, "");
    // Relative to the current directory; "." and ".." on the way.
    EXPECT_EQ(CreateDirectoryPath("new\\.\\deep\\..\\side", true, parent), CREATE_PATH_DONE);
    EXPECT_STREQ(parent, "c:\\src\\");
    EXPECT_TRUE(fs::is_directory(c_ + "/src/new/side"));
    EXPECT_TRUE(fs::is_directory(c_ + "/src/new/deep"));

    // Without restoring, the process stays where it arrived.
    EXPECT_EQ(CreateDirectoryPath("d:\\work\\three", false), CREATE_PATH_DONE);
    // Drive D is current now and its directory has moved on; C keeps its own.
    EXPECT_EQ(place(), "d SRC WORK\\THREE");

    EXPECT_EQ(CreateDirectoryPath("q:\\x", true), CREATE_PATH_NO_DRIVE);
    EXPECT_EQ(CreateDirectoryPath("c:\\dst\\a.txt\\sub", true), CREATE_PATH_FAILED);
    // A call that fails has to restore the place too, here the one the unrestored call above left.
    EXPECT_EQ(place(), "d SRC WORK\\THREE");
}

TEST_F(TargetPath, ResolvingGivesTheCanonicalDirectoryAndMakesWhatIsMissing) {
    const std::string before = place();
    char path[TARGET_PATH_SIZE] = "..\\DST";
    ASSERT_TRUE(ResolveTargetDirectory(path));
    EXPECT_STREQ(path, "c:\\dst\\");
    char parent[TARGET_PATH_SIZE];
    std::strcpy(path, "D:\\work\\a\\b\\");
    ASSERT_TRUE(ResolveTargetDirectory(path, parent));
    EXPECT_STREQ(path, "d:\\work\\a\\b\\");
    EXPECT_STREQ(parent, "d:\\work\\");
    EXPECT_EQ(place(), before);
}

}  // namespace
