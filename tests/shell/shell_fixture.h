// Test support for the shell: a headless screen, a temporary WIN.INI, the program's resources, and
// scripts of input with "check NAME" steps that call back into the test while a loop runs.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/app_state.h"
#include "platform/automation.h"
#include "platform/display/headless_display.h"
#include "platform/gdi/surface.h"
#include "platform/kernel/profile_paths.h"
#include "platform/kernel/profile_testing.h"
#include "platform/win16.h"
#include "resources/program_resources.h"
#include "shell/message_box.h"

namespace shelltest {

class ShellTest : public ::testing::Test {
protected:
    HeadlessSession session{640, 480};
    std::unique_ptr<ScriptRunner> runner;
    std::ostringstream scriptOutput;
    std::map<std::string, std::function<void()>> checks;
    std::vector<std::string> checksRun;
    std::string dir;

    void SetUp() override {
        char pattern[] = "/tmp/zan-shell-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
        profile::setWinIniPath(dir + "/win.ini");
        profile::testing::clearCache();
        app = AppState{};
        app.instance = registerProgramResources();
        // The shell shows its messages itself, as start-up arranges.
        SetMessageService(ShowMessageBox);
        registerScriptCommand("check", "", [this](const std::vector<std::string>& args, std::ostream&) {
            if (args.empty() || !checks.count(args[0])) return false;
            checksRun.push_back(args[0]);
            checks[args[0]]();
            return true;
        });
    }
    void TearDown() override {
        if (runner) {
            EXPECT_EQ(runner->error(), "");
        }
        SetMessageService(nullptr);
        profile::setWinIniPath("");
        std::filesystem::remove_all(dir);
    }

    HeadlessDisplay& display() { return session.display(); }

    // Feeds the script's steps as the program goes idle, from now on (inside nested loops too).
    void script(const std::string& text) {
        std::string error;
        runner = startScriptText(text, scriptOutput, error);
        ASSERT_TRUE(runner) << error;
    }

    // Queues a click at the centre of a window, for a check callback to press a control.
    void clickOn(HWND window) {
        RECT r;
        GetWindowRect(window, &r);
        const int x = (r.left + r.right) / 2, y = (r.top + r.bottom) / 2;
        for (InputEvent::Type type :
             {InputEvent::Type::MouseMove, InputEvent::Type::ButtonDown, InputEvent::Type::ButtonUp}) {
            InputEvent e;
            e.type = type;
            e.x = x;
            e.y = y;
            e.button = InputEvent::Left;
            display().push(e);
        }
    }

    std::string readFile(const std::string& name) const {
        std::ifstream in(dir + "/" + name);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    void writeFile(const std::string& name, const std::string& text) const {
        std::filesystem::create_directories(std::filesystem::path(dir + "/" + name).parent_path());
        std::ofstream(dir + "/" + name) << text;
        profile::testing::clearCache();
    }

    static std::string dumpText() {
        std::ostringstream dump;
        dumpWindows(dump);
        return dump.str();
    }
    static std::string textOf(HWND window) {
        char text[256];
        GetWindowText(window, text, sizeof text);
        return text;
    }
    static bool shown(HWND window) { return window && (GetWindowLong(window, GWL_STYLE) & WS_VISIBLE) != 0; }
    static uint32_t pixel(int x, int y) { return screenSurface().row(y)[x]; }
    static uint32_t rgb(COLORREF c) { return (GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c); }
};

}  // namespace shelltest
