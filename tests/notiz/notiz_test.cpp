// notiz driven by scripts on a headless screen: opening, editing and saving (atomically, keeping
// the file's permissions and DOS attributes), the question before changes are lost, read-only and
// binary files, the size limit; and the turning of file bytes into the editor's text and back.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <filesystem>

#include "dumps.h"
#include "notiz/notiz_file.h"
#include "notiz/notiz_window.h"
#include "scripts.h"
#include "temp_folders.h"

namespace {

namespace fs = std::filesystem;
using testsupport::readTextFile;
using testsupport::writeTextFile;

class Notiz : public ::testing::Test {
protected:
    void SetUp() override { folder = folders.make("notiz"); }
    void TearDown() override { notiz::setSaveFaultForTesting({}); }

    // Runs notiz on `path` under the script; the script must end it.
    void run(const std::string& path, const std::string& script) {
        input.start(script);
        notiz::runNotiz(path);
        input.expectNoFailedStep();
    }
    // The names in the folder (a temporary file left behind shows here).
    std::vector<std::string> names() const {
        std::vector<std::string> found;
        for (const auto& e : fs::directory_iterator(folder)) found.push_back(e.path().filename().string());
        std::sort(found.begin(), found.end());
        return found;
    }
    std::string dumps() const { return input.output.str(); }

    HeadlessSession session{640, 480};
    testsupport::TempFolders folders;
    testsupport::ScriptedInput input;
    std::string folder;
};

TEST_F(Notiz, EditAndSaveKeepLineEndsPermissionsAndDosAttributes) {
    const std::string path = folder + "/notes.txt";
    writeTextFile(path, "first\nsecond\n");
    ::chmod(path.c_str(), 0640);
    const bool xattrs = ::setxattr(path.c_str(), "user.DOSATTRIB", "0x21", 4, 0) == 0;
    run(path,
        "key ctrl+END\n"
        "type third\n"
        "key RETURN\n"
        "key alt+F\nkey S\n"
        "dump windows\n"
        "key alt+F\nkey X\n");
    EXPECT_EQ(readTextFile(path), "first\nsecond\nthird\n");  // lines end with "\n" as they did
    EXPECT_EQ(names(), (std::vector<std::string>{"notes.txt"}));
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    if (xattrs) {
        char value[16] = {};
        EXPECT_EQ(::getxattr(path.c_str(), "user.DOSATTRIB", value, sizeof value), 4);
        EXPECT_STREQ(value, "0x21");
    }
    EXPECT_NE(dumps().find("text=\"Notiz - notes.txt\""), std::string::npos);
}

// Saving through a symbolic link replaces the file it names and keeps the link.
TEST_F(Notiz, SavingThroughALinkKeepsTheLink) {
    const std::string target = folder + "/real.txt", link = folder + "/link.txt";
    writeTextFile(target, "a\r\n");
    fs::create_symlink(target, link);
    notiz::LoadedFile file;
    std::string error;
    ASSERT_TRUE(notiz::loadTextFile(link, file, error));
    ASSERT_TRUE(notiz::saveFileAtomically(link, "b\r\n", error)) << error;
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(readTextFile(target), "b\r\n");
    EXPECT_EQ(names(), (std::vector<std::string>{"link.txt", "real.txt"}));
}

// A crash or a full disk between the writing and the rename leaves the old file and no
// temporary one.
TEST_F(Notiz, AFailedSaveLeavesTheOldFile) {
    const std::string path = folder + "/keep.txt";
    writeTextFile(path, "old\r\ntext\r\n");
    notiz::setSaveFaultForTesting([] { return false; });
    run(path,
        "type new \n"
        "key alt+F\nkey S\n"
        "dump windows\n"
        "key RETURN\n"
        "key alt+F\nkey X\n"
        "key N\n");
    EXPECT_EQ(readTextFile(path), "old\r\ntext\r\n");
    EXPECT_EQ(names(), (std::vector<std::string>{"keep.txt"}));
    EXPECT_NE(dumps().find("The file is as it was."), std::string::npos) << dumps();
}

TEST_F(Notiz, ClosingAskedToSaveChangesYesSavesNoDiscardsCancelStays) {
    const std::string path = folder + "/ask.txt";
    struct Case {
        const char* answer;
        const char* after;
        const char* content;
    } cases[] = {
        {"key Y\n", "", "x\r\n"},
        {"key N\n", "", "\r\n"},
        {"key ESCAPE\n", "dump windows\nkey alt+F\nkey X\nkey N\n", "\r\n"},  // still open after Cancel
    };
    for (const Case& c : cases) {
        writeTextFile(path, "\r\n");
        input.output.str("");
        run(path, std::string("type x\nkey alt+F\nkey X\ndump windows\n") + c.answer + c.after);
        EXPECT_EQ(readTextFile(path), c.content) << c.answer;
        EXPECT_NE(dumps().find("Save the changes?"), std::string::npos) << c.answer;
    }
    EXPECT_NE(dumps().find("NotizFrame"), std::string::npos);  // the dump after Cancel
}

TEST_F(Notiz, AReadOnlyFileIsShownButNeitherEditedNorSaved) {
    const std::string path = folder + "/ro.txt";
    writeTextFile(path, "look only\r\n");
    ::chmod(path.c_str(), 0444);
    run(path,
        "type changed\n"
        "key alt+F\nkey S\n"
        "dump windows\n"
        "key RETURN\n"
        "key alt+F\nkey X\n");
    EXPECT_EQ(readTextFile(path), "look only\r\n");
    EXPECT_NE(dumps().find("is read-only: notiz does not save it"), std::string::npos);
    EXPECT_NE(dumps().find("[read-only]"), std::string::npos);
}

// Every byte value, NUL included: shown (the text is as long as the file), the file untouched
// after viewing and Exit, and saving refused.
TEST_F(Notiz, ABinaryFileStaysByteForByteTheSame) {
    const std::string path = folder + "/data.bin";
    std::string bytes;
    for (int round = 0; round < 4; ++round)
        for (int b = 0; b < 256; ++b) bytes += static_cast<char>(b);
    writeTextFile(path, bytes);
    struct stat before {};
    ::stat(path.c_str(), &before);
    run(path,
        "key ctrl+END\nkey NEXT\nkey PRIOR\n"
        "key alt+F\nkey S\n"
        "dump windows\n"
        "key RETURN\n"
        "key alt+F\nkey X\n");
    EXPECT_EQ(readTextFile(path), bytes);
    struct stat after {};
    ::stat(path.c_str(), &after);
    EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
    EXPECT_NE(dumps().find("holds NUL bytes"), std::string::npos);
    notiz::LoadedFile file;
    std::string error;
    ASSERT_TRUE(notiz::loadTextFile(path, file, error));
    EXPECT_EQ(notiz::fileBytes(file.text, file.form).size(), bytes.size());  // NUL as DEL, nothing lost
    EXPECT_TRUE(file.readOnly);
}

TEST_F(Notiz, AFileLargerThan16MiBIsRefusedWithAMessage) {
    const std::string path = folder + "/big.txt";
    writeTextFile(path, std::string(notiz::kLargestFile + 1, 'a'));
    run(path, "dump windows\nkey RETURN\ndump windows\nkey alt+F\nkey X\n");
    EXPECT_NE(dumps().find("too large for notiz: it opens files of up to 16 MiB"), std::string::npos);
    EXPECT_NE(dumps().find("Notiz - (Untitled)"), std::string::npos);  // nothing opened
    notiz::LoadedFile file;
    std::string error;
    writeTextFile(path, std::string(notiz::kLargestFile, 'a'));
    EXPECT_TRUE(notiz::loadTextFile(path, file, error));
}

TEST_F(Notiz, WordWrapKeepsTheTextTheCaretsPlaceAndTheModifiedFlag) {
    const std::string path = folder + "/wrap.txt";
    writeTextFile(path, std::string(300, 'w') + " end\r\n");
    run(path,
        "type x\n"
        "key alt+E\nkey W\n"
        "type y\n"
        "dump windows\n"
        "key alt+F\nkey X\n"
        "key N\n");
    EXPECT_NE(dumps().find("text=\"xy" + std::string(300, 'w')), std::string::npos);
    size_t at = dumps().find("modified=1 lines=");
    ASSERT_NE(at, std::string::npos);
    EXPECT_GT(std::stoi(dumps().substr(at + 17)), 3);  // wrapped at the width of the field
    EXPECT_EQ(readTextFile(path), std::string(300, 'w') + " end\r\n");
}

// The program itself, as WinExec starts it: a DOS path of a drive of WIN.INI, a script that edits
// and saves.
TEST_F(Notiz, TheProgramOpensADosPathOfAWinIniDrive) {
    writeTextFile(folder + "/c/docs/readme.txt", "read me\r\n");
    writeTextFile(folder + "/win.ini", "[Drives]\nc=" + folder + "/c\n");
    writeTextFile(folder + "/script", "key ctrl+END\ntype more\nkey alt+F\nkey S\nkey alt+F\nkey X\n");
    pid_t child = ::fork();
    if (child == 0) {
        ::execl(NOTIZ_PROGRAM, "notiz", "--headless", "--win-ini", (folder + "/win.ini").c_str(), "--script",
                (folder + "/script").c_str(), "C:\\DOCS\\README.TXT", static_cast<char*>(nullptr));
        ::_exit(127);
    }
    int status = -1;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_EQ(readTextFile(folder + "/c/docs/readme.txt"), "read me\r\nmore");
}

// The editor's text of a file and the bytes saved from it: line ends and OEM text come back as
// they were; OEM characters the display set lacks keep the file's bytes as they are.
TEST(NotizText, FileBytesComeBackFromTheEditorsText) {
    testsupport::TempFolders folders;
    const std::string path = folders.make("notiz-text") + "/t.txt";
    struct Case {
        std::string bytes;
        std::string text;
    } cases[] = {
        {"a\r\nb\r\n", "a\r\nb\r\n"},
        {"a\nb\n", "a\r\nb\r\n"},
        {"a\nb\r\nc", "a\nb\r\nc"},                // mixed: as they are
        {"\x82t\x82\n", "\xe9t\xe9\r\n"},          // OEM é shown as the display set's é
        {"\xc9\xcd\xbb\x82", "\xc9\xcd\xbb\x82"},  // box lines: the bytes stay
        {"", ""},
    };
    for (const Case& c : cases) {
        writeTextFile(path, c.bytes);
        notiz::LoadedFile file;
        std::string error;
        ASSERT_TRUE(notiz::loadTextFile(path, file, error)) << error;
        EXPECT_EQ(file.text, c.text) << c.bytes;
        EXPECT_EQ(notiz::fileBytes(file.text, file.form), c.bytes) << c.bytes;
    }
    notiz::LoadedFile file;
    std::string error;
    EXPECT_FALSE(notiz::loadTextFile(path + ".missing", file, error));
    EXPECT_NE(error.find("Cannot open"), std::string::npos);
}

}  // namespace
