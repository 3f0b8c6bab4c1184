// Panels in a headless frame with an MDI client: temporary DOS drives, a temporary WIN.INI with the
// private settings file beside it, the bitmap library, a recording message service, the program's menu (its Sort and
// Filter popups in the popup table), a window standing in for the drive bar that records the marks it is sent, and the
// program's message loop for scripts.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "bitmap_library.h"
#include "core/app_state.h"
#include "listing_builders.h"
#include "panels/file_list.h"
#include "panels/panel_dump.h"
#include "panels/panel_window.h"
#include "platform/automation.h"
#include "platform/dos.h"
#include "platform/win16.h"
#include "recording_messages.h"
#include "resources/accelerators.h"
#include "resources/command_ids.h"
#include "resources/menu.h"
#include "resources/program_resources.h"
#include "settings_files.h"
#include "shell/dispatch.h"
#include "shell/win_main.h"
#include "temp_drives.h"
#include "test_windows.h"
#include "tools/icon_menu.h"

namespace panel_test {

namespace fs = std::filesystem;

// The commands the drive bar was asked to mark, in order.
inline std::vector<WPARAM>& driveBarMarks() {
    static std::vector<WPARAM> marks;
    return marks;
}

inline LRESULT driveBarProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == ICM_MARK) {
        driveBarMarks().push_back(wParam);
        return 0;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}

// The frame: commands go to the dispatcher, everything else to the MDI frame's default.
inline LRESULT frameProc(HWND frame, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_COMMAND) {
        DispatchCommand(frame, LOWORD(wParam), lParam);
        return 0;
    }
    return DefFrameProc(frame, app.mdiClient, message, wParam, lParam);
}

// A copy of a panel's state and its entries.
struct PanelView {
    PanelState state{};
    std::vector<FileEntry> entries;

    std::string path() const { return std::string(1, state.drive) + ":" + state.path; }
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (const FileEntry& e : entries) {
            out.push_back(std::string(e.name) + (e.extension[0] ? std::string(".") + e.extension : ""));
        }
        return out;
    }
    std::string cursorName() const {
        return state.cursorIndex < entries.size() ? names()[state.cursorIndex] : std::string("?");
    }
    bool lists(const std::string& name) const {
        for (const std::string& n : names()) {
            if (n == name) return true;
        }
        return false;
    }
};

class PanelFixture : public ::testing::Test {
protected:
    HeadlessSession session{640, 480};
    testsupport::RecordingMessages messages;
    testsupport::SettingsFiles settingsFiles;
    testsupport::TempDrives drives;
    testsupport::LoadedBitmapLibrary bitmaps;
    std::string c_;
    HACCEL accelerators_;

    void SetUp() override {
        settingsFiles.setUp();
        app.options = OPTION_SAVE_DIRECTORY | OPTION_SAVE_FILTER | OPTION_SAVE_SORTORDER;
        drives.setUp();
        c_ = drives.c();
        // The file lists draw their symbols from the bitmap library.
        ASSERT_NO_FATAL_FAILURE(bitmaps.setUp());

        ASSERT_TRUE(RegisterPanelClass(app.instance));
        ASSERT_TRUE(RegisterFileListClass(app.instance));
        testsupport::registerTestClass("PanelTestFrame", frameProc);
        testsupport::registerTestClass("DriveBarSpy", driveBarProc);

        app.menuBar = LoadMenu(app.instance, MAKEINTRESOURCE(MENU_FRAME));
        ASSERT_TRUE(app.menuBar);
        for (int i = 0; i < POPUP_SORT; ++i) app.popupTable[i] = GetSubMenu(app.menuBar, i);
        app.popupTable[POPUP_SORT] = GetSubMenu(app.popupTable[POPUP_FILE], FILE_POS_SORT);
        app.popupTable[POPUP_FILTER] = GetSubMenu(app.popupTable[POPUP_FILE], FILE_POS_FILTER);
        app.frame = CreateWindow("PanelTestFrame", "ZAN", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN | WS_VISIBLE, 0, 0, 640,
                                 480, HWND(), app.menuBar, app.instance, nullptr);
        ASSERT_TRUE(app.frame);
        RECT client;
        GetClientRect(app.frame, &client);
        CLIENTCREATESTRUCT ccs{GetSubMenu(app.menuBar, MENU_POS_WINDOW), CMD_FIRST_WINDOW};
        app.mdiClient =
            CreateWindow("mdiClient", nullptr, WS_CHILD | WS_CLIPCHILDREN | WS_VSCROLL | WS_HSCROLL | WS_VISIBLE, 0, 0,
                         client.right, client.bottom, app.frame, HMENU(3244), app.instance, &ccs);
        ASSERT_TRUE(app.mdiClient);
        app.driveBar =
            CreateWindow("DriveBarSpy", nullptr, WS_CHILD, 0, 0, 10, 10, app.frame, HMENU(4091), app.instance, nullptr);
        accelerators_ = LoadAccelerators(app.instance, MAKEINTRESOURCE(ACCELERATORS_FRAME));
        driveBarMarks().clear();
    }

    void TearDown() override {
        if (IsWindow(app.frame)) DestroyWindow(app.frame);
        if (app.menuBar && IsMenu(app.menuBar)) DestroyMenu(app.menuBar);
        bitmaps.tearDown();
        drives.tearDown();
        settingsFiles.tearDown();
    }

    std::string makeFolder() { return drives.makeFolder(); }

    // Files and folders on drive c (host paths relative to its root).
    void file(const std::string& path, size_t size = 0) const { drives.file(path, size); }
    void folder(const std::string& path) const { drives.folder(path); }

    void writeSettings(const std::string& text) const { settingsFiles.write("zan.ini", text); }
    void writeWinIni(const std::string& text) const { settingsFiles.write("win.ini", text); }
    std::string settings() const { return settingsFiles.read("zan.ini"); }

    // Makes drive and directory current (as the panel of section 0 would restore them).
    static void makeCurrent(const char* path) {
        char text[128];
        std::strcpy(text, path);
        ASSERT_TRUE(DlgDirList(HWND(), text, 0, 0, 0)) << path;
    }

    // A panel through the frame's command, from panel section `section`; it becomes active.
    HWND openPanel(int section = 0) {
        SendMessage(app.frame, WM_COMMAND, CMD_RESTORE_PANEL, section);
        session.pump();
        return app.activePanel;
    }

    static PanelView view(HWND panel) {
        PanelView v;
        LockedPanelState state(panel);
        EXPECT_TRUE(state) << "panel " << panel.value << " has no state";
        if (!state) return v;
        v.state = *state.get();
        v.entries = testsupport::listingEntries(v.state);
        return v;
    }

    static std::string titleOf(HWND window) { return testsupport::windowText(window); }

    static std::string currentDirectory() {
        char buffer[64] = {};
        dosGetCurrentDirectory(0, buffer);
        return std::string(1, static_cast<char>('a' + dosGetCurrentDisk())) + ":\\" + buffer;
    }

    static std::string dump() {
        std::ostringstream out;
        dumpPanels(out);
        return out.str();
    }

    // Runs a script through the program's message loop until it has ended and all is done.
    // Returns what the script's dumps wrote.
    std::string runScript(const std::string& text) {
        std::ostringstream out;
        std::string error;
        std::unique_ptr<ScriptRunner> runner = startScriptText(text, out, error);
        EXPECT_TRUE(runner) << error;
        if (!runner) return "";
        RunMessageLoop(accelerators_);
        EXPECT_EQ(runner->error(), "");
        return out.str();
    }

    static RECT windowRect(HWND window) { return testsupport::windowRect(window); }
    static RECT clientRect(HWND window) { return testsupport::clientRect(window); }
    // A screen pixel (0x00RRGGBB) at a point of a window's client area.
    static uint32_t pixel(HWND window, int x, int y) { return testsupport::clientPixel(window, x, y); }
};

}  // namespace panel_test
