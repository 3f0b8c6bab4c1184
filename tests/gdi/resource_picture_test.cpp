// Bitmaps, icons and cursors loaded from a module's resources; the host settings in WIN.INI.
#include <filesystem>
#include <fstream>
#include <memory>

#include "platform/display/headless_display.h"
#include "platform/display/host_settings.h"
#include "platform/gdi/font.h"
#include "platform/kernel/profile_paths.h"
#include "platform/kernel/profile_testing.h"
#include "platform/win16/module.h"
#include "platform/win16/user.h"
#include "screen_fixture.h"

namespace {

// Writes the low byte first, as DIB fields are stored; the vector must already reach at + 4.
void put32(std::vector<uint8_t>& b, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + size_t(i)] = uint8_t(v >> (8 * i));
}

// A 1-bit DIB header (palette black, white) of the given stored size.
std::vector<uint8_t> monoHeader(int width, int storedHeight) {
    // 40 bytes of header and two palette entries of 4 bytes. The entry at 40 stays zero, which is
    // black; the one at 44 is set to white.
    std::vector<uint8_t> b(48);
    put32(b, 0, 40);
    put32(b, 4, uint32_t(width));
    put32(b, 8, uint32_t(storedHeight));
    b[12] = 1;
    b[14] = 1;
    put32(b, 44, 0xFFFFFF);
    return b;
}

// Registers a module whose resource entries point straight into the fixture's vectors. The vectors
// are therefore filled before the table is built, and resizing one afterwards would leave its
// entry dangling.
class ModulePictures : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        // Bitmap 9: 3x2 white. Icon 2: 32x32 black, its left half transparent. Cursor 3: 32x32.
        bitmap = monoHeader(3, 2);
        // 0xE0 sets the top three bits, three white pixels, and each of the two rows is padded to
        // 4 bytes.
        bitmap.insert(bitmap.end(), {0xE0, 0, 0, 0, 0xE0, 0, 0, 0});
        icon = monoHeader(32, 64);
        for (int i = 0; i < 32; ++i) icon.insert(icon.end(), {0, 0, 0, 0});
        // Set mask bits are transparent, so two bytes of 0xFF clear the left 16 columns.
        for (int i = 0; i < 32; ++i) icon.insert(icon.end(), {0xFF, 0xFF, 0, 0});
        std::vector<uint8_t> dib = monoHeader(32, 64);
        cursor = {2, 0, 0, 0};
        cursor.insert(cursor.end(), dib.begin(), dib.end());
        cursor.resize(cursor.size() + 256, 0x00);  // XOR: black
        cursor.resize(cursor.size() + 256, 0x0F);  // AND: partly transparent
        // The second stored row lacks its last two bytes, so the bitmap is incomplete.
        broken = std::vector<uint8_t>(bitmap.begin(), bitmap.end() - 2);
        const ResourceEntry entries[] = {
            {RT_BITMAP, MAKEINTRESOURCE(9), bitmap.data(), DWORD(bitmap.size())},
            {RT_BITMAP, MAKEINTRESOURCE(10), broken.data(), DWORD(broken.size())},
            {RT_ICON, MAKEINTRESOURCE(2), icon.data(), DWORD(icon.size())},
            {RT_CURSOR, MAKEINTRESOURCE(3), cursor.data(), DWORD(cursor.size())},
        };
        instance = RegisterModule("PICTURES", entries, std::size(entries));
        ASSERT_TRUE(instance);
    }
    void TearDown() override { UnregisterModule(instance); }

    std::vector<uint8_t> bitmap, icon, cursor, broken;
    HINSTANCE instance;
};

TEST_F(ModulePictures, LoadBitmapDecodesTheResource) {
    HBITMAP bm = LoadBitmap(instance, MAKEINTRESOURCE(9));
    ASSERT_TRUE(bm);
    BITMAP info;
    GetObject(bm, sizeof info, &info);
    EXPECT_EQ(info.bmWidth, 3);
    EXPECT_EQ(info.bmHeight, 2);
    // GetPixel needs a DC, so the bitmap is selected into a memory DC to be read.
    HDC mem = CreateCompatibleDC(0);
    SelectObject(mem, bm);
    EXPECT_EQ(GetPixel(mem, 2, 1), RGB(255, 255, 255));
    // The DC goes before the bitmap: GDI does not delete a bitmap that is still selected into a
    // DC.
    DeleteDC(mem);
    EXPECT_NE(LoadBitmap(instance, MAKEINTRESOURCE(9)), bm) << "each load is a bitmap of its own";
    EXPECT_FALSE(LoadBitmap(instance, MAKEINTRESOURCE(10))) << "damaged";
    EXPECT_FALSE(LoadBitmap(instance, MAKEINTRESOURCE(11))) << "missing";
    EXPECT_FALSE(LoadBitmap(0, MAKEINTRESOURCE(9)));
    DeleteObject(bm);
}

TEST_F(ModulePictures, IconAndCursorResourcesAreShared) {
    HICON i = LoadIcon(instance, MAKEINTRESOURCE(2));
    ASSERT_TRUE(i);
    EXPECT_EQ(LoadIcon(instance, MAKEINTRESOURCE(2)), i);
    // Number 3 exists but as a cursor, so the type is part of the lookup.
    EXPECT_FALSE(LoadIcon(instance, MAKEINTRESOURCE(3)));
    HDC dc = wholeScreen();
    DrawIcon(dc, 0, 0, i);
    // The transparent left half leaves the paper untouched, and the change starts at column 16.
    EXPECT_EQ(changedBox(), (RECT{16, 0, 32, 32}));
    gdiDeleteScreenDC(dc);

    // ScreenTest prepares a surface but installs no display, and the cursor's number can be read
    // back only from one.
    installDisplay(std::make_unique<HeadlessDisplay>(80, 60));
    HCURSOR c = LoadCursor(instance, MAKEINTRESOURCE(3));
    ASSERT_TRUE(c);
    EXPECT_EQ(LoadCursor(instance, MAKEINTRESOURCE(3)), c);
    SetCursor(c);
    EXPECT_EQ(static_cast<HeadlessDisplay*>(currentDisplay())->cursorId(), 3);
    installDisplay(nullptr);
}

TEST(HostSettings, FontFileAndZoomComeFromWinIni) {
    // The process id keeps test runs going on at the same time out of each other's directory.
    const auto dir = std::filesystem::temp_directory_path() / ("zan_host_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string ini = (dir / "win.ini").string();
    profile::setWinIniPath(ini);
    profile::testing::clearCache();
    EXPECT_EQ(gdi::systemFontFile(), "");
    // No win.ini has been written yet; zero means that no zoom is set.
    EXPECT_EQ(host::displayZoom(), 0);
    // The temporary stream closes at the end of the statement, so the text is in the file before
    // it is read.
    std::ofstream(ini) << "[fonts]\nSystem = /fonts/mine.ttf\n[Display]\nZoom=3\n";
    // Settings are read through a cache, which must be dropped after each rewrite or the earlier
    // values could be returned.
    profile::testing::clearCache();
    EXPECT_EQ(gdi::systemFontFile(), "/fonts/mine.ttf");
    EXPECT_EQ(host::displayZoom(), 3);
    // Opening the stream truncates the file, so the earlier Zoom=3 is gone and cannot be what is
    // read.
    std::ofstream(ini) << "[Display]\nZoom=40\n";
    profile::testing::clearCache();
    EXPECT_EQ(host::displayZoom(), 0) << "out of range: chosen from the host";
    std::filesystem::remove_all(dir);
}

}  // namespace
