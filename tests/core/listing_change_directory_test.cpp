/*
 * Moves the DOS current drive and directory to a panel's place and checks what became current,
 * then checks how a path that no longer exists is shortened. The fixture provides c: with the
 * folder dos, and d: as a second disk to start from. Mode flags choose between drive and
 * directory, and the outcome is read back through the DOS calls, not taken from the return value
 * alone.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/listing_paths.h"
#include "temp_drives.h"

namespace {

using namespace testsupport;

class ChangeToPanelDirectory : public DriveFixture {
protected:
    void SetUp() override {
        DriveFixture::SetUp();
        d_ = drives.map('d');
        folder("dos");
    }
    // "?" stays if the call writes nothing, so that cannot pass for "", which stands for the root.
    // Drives count from 1 here, so c: is 3, while dosSelectDisk and dosGetCurrentDisk count from 0
    // and call it 2.
    std::string currentDirectory(int drive) const {
        char buffer[64] = "?";
        dosGetCurrentDirectory(drive, buffer);
        return buffer;
    }
    std::string d_;
};

TEST_F(ChangeToPanelDirectory, PanelDriveAndPathBecomeCurrent) {
    dosSelectDisk(3);
    PanelState state{};
    state.drive = 'c';
    std::strcpy(state.path, "\\dos\\");
    char text[DIRECTORY_TEXT_SIZE];
    // With a state, text is output, built from drive and path; with nullptr, as in the tests
    // below, text is the input.
    EXPECT_EQ(changeToPanelDirectory(&state, text, CHANGE_DRIVE | CHANGE_DIRECTORY), CHANGE_DONE);
    EXPECT_STREQ(text, "c:\\dos\\");  // the backslash is put back
    EXPECT_EQ(dosGetCurrentDisk(), 2);
    EXPECT_EQ(currentDirectory(3), "DOS");
}

TEST_F(ChangeToPanelDirectory, ModesChangeOnlyWhatTheyName) {
    char text[DIRECTORY_TEXT_SIZE] = "c:\\dos\\";
    dosSelectDisk(3);
    // DOS keeps a current directory for each drive, so c: moves to DOS while d: stays the current
    // disk.
    EXPECT_EQ(changeToPanelDirectory(nullptr, text, CHANGE_DIRECTORY), CHANGE_DONE);
    EXPECT_EQ(dosGetCurrentDisk(), 3);
    EXPECT_EQ(currentDirectory(3), "DOS");

    std::strcpy(text, "c:\\");
    EXPECT_EQ(changeToPanelDirectory(nullptr, text, CHANGE_DRIVE), CHANGE_DONE);
    EXPECT_EQ(dosGetCurrentDisk(), 2);
    EXPECT_EQ(currentDirectory(3), "DOS");
    EXPECT_EQ(changeToPanelDirectory(nullptr, text, CHANGE_DIRECTORY), CHANGE_DONE);
    EXPECT_EQ(currentDirectory(3), "");
}

TEST_F(ChangeToPanelDirectory, ReportsWhatDidNotBecomeCurrent) {
    struct {
        const char* text;
        int mode;
        int result;
    } const cases[] = {
        {"q:\\", CHANGE_DRIVE | CHANGE_DIRECTORY, CHANGE_DRIVE_FAILED},
        {"\\dos\\", CHANGE_DRIVE, CHANGE_DRIVE_FAILED},
        {"c:\\gone\\", CHANGE_DRIVE | CHANGE_DIRECTORY, CHANGE_DIRECTORY_FAILED},
        {"c:\\gone\\", CHANGE_DIRECTORY, CHANGE_DIRECTORY_FAILED},
    };
    for (const auto& c : cases) {
        dosSelectDisk(3);
        char text[DIRECTORY_TEXT_SIZE];
        std::strcpy(text, c.text);
        EXPECT_EQ(changeToPanelDirectory(nullptr, text, c.mode), c.result) << c.text;
        EXPECT_STREQ(text, c.text);
        if (c.result == CHANGE_DRIVE_FAILED) {
            EXPECT_EQ(dosGetCurrentDisk(), 3) << c.text;
        }
        EXPECT_EQ(currentDirectory(3), "") << c.text;
    }
}

TEST_F(ChangeToPanelDirectory, AVanishedPathClimbsToTheNearestDirectoryThatExists) {
    folder("dos/util");
    file("dos/util.txt");  // a file of the name does not count
    struct Case {
        char drive;
        const char* path;
        const char* climbed;
        bool cut;
    };
    const Case cases[] = {
        {'c', "\\dos\\util\\", "\\dos\\util\\", false},
        {'c', "\\dos\\gone\\deeper\\", "\\dos\\", true},
        {'c', "\\gone\\sub\\", "\\", true},
        {'c', "\\dos\\util.txt\\", "\\dos\\", true},
        {'c', "\\", "\\", false},
        {'q', "\\dos\\", "\\", true},  // no such drive: its root at the end
    };
    // "\dos\gone\deeper\" loses deeper, then gone, and stops at "\dos\"; the result is true once
    // something was cut.
    for (const Case& c : cases) {
        char path[PANEL_PATH_SIZE];
        std::strcpy(path, c.path);
        EXPECT_EQ(climbToExistingDirectory(c.drive, path), c.cut) << c.path;
        EXPECT_STREQ(path, c.climbed) << c.path;
    }
}

}  // namespace
