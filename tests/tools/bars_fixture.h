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

#include "bitmap_library.h"
#include "core/app_state.h"
#include "core/bitmap_cache.h"
#include "platform/automation.h"
#include "platform/display/headless_display.h"
#include "platform/win16.h"
#include "settings_files.h"
#include "test_windows.h"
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

class BarsFixture : public testsupport::BitmapLibraryFixture {
protected:
    void SetUp() override {
        // The metrics and the drive button size as start-up measures them.
        ASSERT_NO_FATAL_FAILURE(BitmapLibraryFixture::SetUp());
        dir_ = settingsFiles.dir();

        ASSERT_NE(RegisterIconMenuClass(app.instance), 0);
        testsupport::registerTestClass("BarParent", parentProc);
        parent_ = CreateWindow("BarParent", "", WS_POPUP | WS_VISIBLE, 0, 0, 640, 480, HWND(), HMENU(), app.instance,
                               nullptr);
        ASSERT_TRUE(parent_);
        receivedCommands().clear();
    }

    void TearDown() override {
        if (IsWindow(parent_)) DestroyWindow(parent_);
        BitmapLibraryFixture::TearDown();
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
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x) out.push_back(testsupport::clientPixel(bar, x, y));
        return out;
    }
    // The pixels of a bitmap, in the same order and form.
    static std::vector<uint32_t> bitmapPixels(HBITMAP bitmap) { return testsupport::bitmapPixels(bitmap); }

    std::string readFile(const char* name) const { return settingsFiles.read(name); }
    void writeFile(const char* name, const std::string& text) const { settingsFiles.write(name, text); }

    std::string dir_;
    HWND parent_;
};

}  // namespace bars_test
