// The drive bar: drive kinds from the IOCTL queries on temporary drives, and the painting of a
// drive button.
#include <sys/vfs.h>

#include "bars_fixture.h"
#include "platform/dos.h"
#include "platform/dos/drive_map.h"
#include "tools/drive_bar.h"

namespace bars_test {
namespace {

// Tests the drive bar from the drive kinds up to the painted pixels. Letters are mapped onto
// temporary folders, so a test decides which drives exist and what they lie on. The kinds found
// there reach the bar as the picture ids of its buttons, while the letters give the command ids.
// The mappings are shared by the whole process, so they are reset before and after each test.
class DriveBar : public BarsFixture {
protected:
    void SetUp() override {
        BarsFixture::SetUp();
        dosResetDrives();
    }
    void TearDown() override {
        dosResetDrives();
        // The folders go only after the mappings that lead to them, and before the base class ends
        // its session. Those made under /dev/shm lie outside the fixture's folder, so this list is
        // what gets them removed.
        for (const std::string& folder : folders_) std::filesystem::remove_all(folder);
        BarsFixture::TearDown();
    }
    // A new empty folder under `base`.
    std::string folderIn(const std::string& base) {
        std::string pattern = base + "/zan-drive-XXXXXX";
        // mkdtemp overwrites the six X in place, so pattern then holds the real path. On failure
        // nothing is recorded and the caller gets an empty path.
        if (!mkdtemp(pattern.data())) return "";
        folders_.push_back(pattern);
        return pattern;
    }
    static bool isTmpfs(const char* path) {
        struct statfs info {};
        // A path that statfs cannot query counts as no tmpfs, which leaves out the RAM drive
        // checks instead of failing them.
        return statfs(path, &info) == 0 && info.f_type == 0x01021994;
    }

    std::vector<std::string> folders_;
};

// The rows pin the order of the checks. 0x9840 holds the bits 0x8000, 0x1000, 0x0800 and 0x0040
// and is remote; without 0x1000 it is 0x8840 and substituted. Only when neither high bit is set
// does 0x0840 let the removable answer decide: 0 is removable, 1 is fixed.
TEST_F(DriveBar, KindFollowsTheAttributeWordThenTheRemovableAnswer) {
    struct Case {
        WORD attributes, removable;
        DriveKind kind;
    } cases[] = {
        {0x1000, 1, DRIVE_REMOTE},      {0x9840, 0, DRIVE_REMOTE},  // remote before substituted and removable
        {0x8840, 0, DRIVE_SUBSTITUTED}, {0x0800, 0, DRIVE_RAM},     // answers the removable query but knows no generic
                                                                    // IOCTL
        {0x0840, 0, DRIVE_REMOVABLE},   {0x0840, 1, DRIVE_FIXED},  {0x0040, 1, DRIVE_FIXED},
    };
    for (const Case& k : cases)
        EXPECT_EQ(driveKindFromIoctl(k.attributes, k.removable), k.kind) << std::hex << k.attributes;
}

TEST_F(DriveBar, KindsOfTemporaryDrives) {
    const std::string disk = folderIn(dir_);  // the test's folder lies on /tmp
    // On a tmpfs folder drive C could not be expected to count as fixed.
    ASSERT_FALSE(isTmpfs(dir_.c_str())) << "a fixed disk is needed for this test";
    ASSERT_TRUE(dosMapDrive('a', disk));
    ASSERT_TRUE(dosMapDrive('c', disk));
    // Drives are numbered from 1 for A. A and C share one folder here, so the differing kinds come
    // from the letter.
    EXPECT_EQ(queryDriveKind(1), DRIVE_REMOVABLE);
    EXPECT_EQ(queryDriveKind(3), DRIVE_FIXED);
    // A drive that does not answer (not mapped) counts as fixed.
    EXPECT_EQ(queryDriveKind(5), DRIVE_FIXED);
    // The skip comes last, so the removable and fixed checks have already run on a machine without
    // this tmpfs.
    if (!isTmpfs("/dev/shm")) GTEST_SKIP() << "no tmpfs at /dev/shm for a RAM drive";
    ASSERT_TRUE(dosMapDrive('d', folderIn("/dev/shm")));
    EXPECT_EQ(queryDriveKind(4), DRIVE_RAM);
}

TEST_F(DriveBar, TheBarHasOneButtonPerDriveInLetterOrderWithItsKind) {
    const std::string disk = folderIn(dir_);
    // Mapped out of order on purpose: the buttons must still come as A, B, C.
    for (char letter : {'c', 'a', 'b'}) ASSERT_TRUE(dosMapDrive(letter, disk));
    const bool ram = isTmpfs("/dev/shm");
    if (ram) {
        ASSERT_TRUE(dosMapDrive('g', folderIn("/dev/shm")));
    }
    // The hidden drive list as start-up creates it.
    app.driveListBox =
        CreateWindow("LISTBOX", "", WS_CHILD | LBS_SORT, 0, 4 * app.metrics.lineHeight, 8 * app.metrics.charWidth,
                     4 * app.metrics.lineHeight, parent_, HMENU(4095), app.instance, nullptr);
    ASSERT_TRUE(app.driveListBox);
    ScanDrives();
    ScanDrives();  // a new scan replaces the list
    const int drives = ram ? 4 : 3;
    EXPECT_EQ(scannedDriveCount(), drives);

    ASSERT_EQ(CreateDriveBar(parent_), app.driveBar);
    ASSERT_TRUE(app.driveBar);
    EXPECT_EQ(GetWindowWord(app.driveBar, GWW_ID), DRIVE_BAR_ID);
    std::vector<WORD> commands, pictures;
    for (const IconButton& b : buttonsOf(app.driveBar)) commands.push_back(b.commandId), pictures.push_back(b.bitmapId);
    // A command id is 1024 plus the drive number, not the button's position: G is drive 7 and
    // sends 1031 although it is the fourth button.
    std::vector<WORD> wantCommands = {1025, 1026, 1027};
    std::vector<WORD> wantPictures = {DRIVE_REMOVABLE, DRIVE_REMOVABLE, DRIVE_FIXED};
    if (ram) wantCommands.push_back(1031), wantPictures.push_back(DRIVE_RAM);
    EXPECT_EQ(commands, wantCommands);
    EXPECT_EQ(pictures, wantPictures);
    RECT r;
    GetWindowRect(app.driveBar, &r);
    EXPECT_EQ(r.right - r.left, drives * app.driveCell.cx);
    EXPECT_EQ(r.bottom - r.top, app.driveCell.cy + 4);

    // A click on C sends its drive command.
    placeBar(app.driveBar, 400, app.driveCell.cy + 4);
    pump();
    // Index 2 is C, behind A and B.
    const RECT c = iconButtonRect(stateOf(app.driveBar), 2);
    const POINT at = onScreen(app.driveBar, c.left + 3, c.top + 3);
    mouse(InputEvent::Type::MouseMove, at);
    mouse(InputEvent::Type::ButtonDown, at);
    mouse(InputEvent::Type::ButtonUp, at);
    // Comparing the whole list also proves that the click sent one command and no more.
    EXPECT_EQ(receivedCommands(), (std::vector<WPARAM>{1027}));

    // Without memory for the buttons there is no bar.
    DestroyWindow(app.driveBar);
    SetAllocationFailure(1);
    EXPECT_FALSE(CreateDriveBar(parent_));
    // The bar destroyed above must not leave its old handle here.
    EXPECT_FALSE(app.driveBar);
}

TEST_F(DriveBar, AButtonShowsItsLetterAndPicture) {
    const IconButton buttons[] = {{DRIVE_REMOVABLE, 1025}, {DRIVE_FIXED, 1027}};
    const SIZE cell = app.driveCell;
    HWND bar =
        CreateIconMenu(parent_, DRIVE_BAR_ID, RECT{0, 0, 2 * cell.cx, cell.cy + 4}, cell, 2, buttons, PAINTDRIVEBMP);
    ASSERT_TRUE(bar);
    placeBar(bar, 300, cell.cy + 4);
    pump();
    const IconMenuState s = stateOf(bar);
    const int charWidth = app.metrics.charWidth;
    const int lineHeight = app.metrics.lineHeight;
    std::vector<uint32_t> letters[2];
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const RECT r = iconButtonRect(s, i);
        const HBITMAP picture = GetBarBitmap(buttons[i].bitmapId);
        BITMAP info{};
        GetObject(picture, sizeof info, &info);
        // The picture starts two character widths into the cell, which leaves the room for the
        // letter, and a quarter line down.
        const int px = r.left + 2 * charWidth;
        const int py = r.top + lineHeight / 4;
        EXPECT_EQ(pixels(bar, RECT{px, py, px + info.bmWidth, py + info.bmHeight}), bitmapPixels(picture));
        // The letter stands in the cell left of the picture, vertically centred.
        const int ty = r.top + (r.bottom - r.top - lineHeight) / 2 + 1;
        letters[i] = pixels(bar, RECT{r.left + 2, ty, px, ty + lineHeight});
        EXPECT_NE(std::count(letters[i].begin(), letters[i].end(), 0u), 0) << "black ink of the letter";
    }
    EXPECT_NE(letters[0], letters[1]) << "A and C look different";

    // The marked drive differs from the one that is not.
    const RECT all = {0, 0, 300, cell.cy + 4};
    const std::vector<uint32_t> before = pixels(bar, all);
    // The mark is set by command id, not by index: 1027 is the second button.
    SendMessage(bar, ICM_MARK, 1027, 0);
    const RECT second = iconButtonRect(s, 1);
    const std::vector<uint32_t> after = pixels(bar, all);
    int changedInSecond = 0;
    int changedElsewhere = 0;
    for (int y = 0; y < all.bottom; ++y) {
        for (int x = 0; x < all.right; ++x) {
            // Both copies run row by row over a width of 300 from the corner 0,0, so the pixel at
            // x 5, y 2 is element 605.
            if (before[y * all.right + x] == after[y * all.right + x]) continue;
            // One column on either side of the button still counts as its own; above and below
            // there is no such allowance.
            const bool near = x >= second.left - 1 && x <= second.right && y >= second.top && y < second.bottom;
            ++(near ? changedInSecond : changedElsewhere);
        }
    }
    EXPECT_GT(changedInSecond, 0);
    EXPECT_EQ(changedElsewhere, 0);
}

}  // namespace
}  // namespace bars_test
