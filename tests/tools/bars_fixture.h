// A headless screen with a parent window for bars, the bitmap library loaded from the build tree,
// the display font's metrics and a temporary WIN.INI with the private settings file beside it.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/app_state.h"
#include "core/bitmap_cache.h"
#include "core/screen_metrics.h"
#include "platform/automation.h"
#include "platform/display/headless_display.h"
#include "platform/gdi/surface.h"
#include "platform/kernel/module_paths.h"
#include "platform/kernel/profile_paths.h"
#include "platform/kernel/profile_testing.h"
#include "platform/win16.h"
#include "resources/program_resources.h"
#include "tools/icon_menu.h"

namespace bars_test {

// The commands the parent window received, in order.
inline std::vector<WPARAM>& receivedCommands() {
    static std::vector<WPARAM> commands;
    return commands;
}

inline LRESULT parentProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_COMMAND) {
        EXPECT_EQ(lParam, 0);
        receivedCommands().push_back(wParam);
        return 0;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}

class BarsFixture : public ::testing::Test {
protected:
    HeadlessSession session{640, 480};

    void SetUp() override {
        char pattern[] = "/tmp/zan-bars-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir_ = pattern;
        profile::setWinIniPath(dir_ + "/win.ini");
        profile::testing::clearCache();
        app = AppState{};
        app.instance = registerProgramResources();
        std::strcpy(app.privateSettingsPath, "zan.ini");  // beside WIN.INI

        module::setModuleSearchFolder(ZANBMP_FOLDER);
        app.bitmapLibrary = LoadLibrary("ZANBMP.DLL");
        ASSERT_GE(static_cast<int>(app.bitmapLibrary), 32);

        // The metrics and the drive button size as start-up measures them.
        MeasureScreenMetrics();
        MeasureCellSizes();

        ASSERT_NE(RegisterIconMenuClass(app.instance), 0);
        WNDCLASS wc;
        wc.lpfnWndProc = parentProc;
        wc.hInstance = app.instance;
        wc.hbrBackground = HBRUSH(COLOR_WINDOW + 1);
        wc.lpszClassName = "BarParent";
        ASSERT_NE(RegisterClass(&wc), 0);
        parent_ = CreateWindow("BarParent", "", WS_POPUP | WS_VISIBLE, 0, 0, 640, 480, HWND(), HMENU(), app.instance,
                               nullptr);
        ASSERT_TRUE(parent_);
        receivedCommands().clear();
    }

    void TearDown() override {
        if (IsWindow(parent_)) DestroyWindow(parent_);
        ReleaseAllBarBitmaps();
        if (static_cast<int>(app.bitmapLibrary) >= 32) FreeLibrary(app.bitmapLibrary);
        module::setModuleSearchFolder("");
        profile::setWinIniPath("");
        std::filesystem::remove_all(dir_);
    }

    HeadlessDisplay& display() { return session.display(); }
    void pump() { session.pump(); }

    // The bar's state (a copy), read through its window word.
    static IconMenuState stateOf(HWND bar) {
        const HLOCAL handle = GetWindowWord(bar, 0);
        const auto* state = static_cast<const IconMenuState*>(LocalLock(handle));
        EXPECT_NE(state, nullptr);
        IconMenuState copy{};
        if (state) copy = *state;
        LocalUnlock(handle);
        return copy;
    }
    static std::vector<IconButton> buttonsOf(HWND bar) {
        const IconMenuState state = stateOf(bar);
        const auto* buttons = static_cast<const IconButton*>(LocalLock(state.buttons));
        std::vector<IconButton> copy(buttons, buttons + (buttons ? state.count : 0));
        LocalUnlock(state.buttons);
        return copy;
    }

    // Sizes the bar so that its client area (inside the border) is width x height, and shows it.
    static void placeBar(HWND bar, int width, int height) {
        MoveWindow(bar, 0, 0, width + 2, height + 2, TRUE);
        ShowWindow(bar, SW_SHOWNORMAL);
        RECT client;
        GetClientRect(bar, &client);
        ASSERT_EQ(client.right, width);
        ASSERT_EQ(client.bottom, height);
    }

    // Screen coordinates of a point in the bar's client area.
    static POINT onScreen(HWND bar, int x, int y) {
        POINT p{x, y};
        ClientToScreen(bar, &p);
        return p;
    }
    void mouse(InputEvent::Type type, POINT at) {
        InputEvent e;
        e.type = type;
        e.x = at.x;
        e.y = at.y;
        e.button = InputEvent::Left;
        display().push(e);
        pump();
    }

    // The screen pixels (0x00RRGGBB) of a rectangle in the bar's client coordinates.
    static std::vector<uint32_t> pixels(HWND bar, const RECT& r) {
        std::vector<uint32_t> out;
        for (int y = r.top; y < r.bottom; ++y) {
            for (int x = r.left; x < r.right; ++x) {
                const POINT p = onScreen(bar, x, y);
                out.push_back(screenSurface().row(p.y)[p.x] & 0xFFFFFF);
            }
        }
        return out;
    }
    // The pixels of a bitmap, in the same order and form.
    static std::vector<uint32_t> bitmapPixels(HBITMAP bitmap) {
        BITMAP info{};
        GetObject(bitmap, sizeof info, &info);
        HDC memory = CreateCompatibleDC(HDC());
        const HGDIOBJ old = SelectObject(memory, bitmap);
        std::vector<uint32_t> out;
        for (int y = 0; y < info.bmHeight; ++y) {
            for (int x = 0; x < info.bmWidth; ++x) {
                const COLORREF c = GetPixel(memory, x, y);
                out.push_back((GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c));
            }
        }
        SelectObject(memory, old);
        DeleteDC(memory);
        return out;
    }

    std::string readFile(const char* name) const {
        std::ifstream in(dir_ + "/" + name);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    void writeFile(const char* name, const std::string& text) const {
        std::ofstream(dir_ + "/" + name) << text;
        profile::testing::clearCache();
    }

    std::string dir_;
    HWND parent_;
};

}  // namespace bars_test
