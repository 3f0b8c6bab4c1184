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
#include "platform/win16.h"
#include "scripts.h"
#include "settings_files.h"
#include "shell/message_box.h"
#include "test_windows.h"

namespace shelltest {

class ShellTest : public ::testing::Test {
protected:
    HeadlessSession session{640, 480};
    testsupport::SettingsFiles settingsFiles;
    testsupport::ScriptedInput input;
    std::unique_ptr<ScriptRunner>& runner = input.runner;
    std::ostringstream& scriptOutput = input.output;
    std::map<std::string, std::function<void()>>& checks = input.checks;
    std::vector<std::string>& checksRun = input.ran;
    std::string dir;

    void SetUp() override {
        settingsFiles.setUp(testsupport::SettingsFiles::PrivateFile::Unset);
        dir = settingsFiles.dir();
        // The shell shows its messages itself, as start-up arranges.
        SetMessageService(ShowMessageBox);
        input.installChecks();
    }
    void TearDown() override {
        input.expectNoFailedStep();
        SetMessageService(nullptr);
        settingsFiles.tearDown();
    }

    HeadlessDisplay& display() { return session.display(); }

    // Feeds the script's steps as the program goes idle, from now on (inside nested loops too).
    void script(const std::string& text) { input.start(text); }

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

    // A file of the settings folder (WIN.INI's), read or written whole.
    std::string readFile(const std::string& name) const { return settingsFiles.read(name); }
    void writeFile(const std::string& name, const std::string& text) const { settingsFiles.write(name, text); }

    static std::string dumpText() {
        std::ostringstream dump;
        dumpWindows(dump);
        return dump.str();
    }
    static std::string textOf(HWND window) { return testsupport::windowText(window); }
    static bool shown(HWND window) { return window && (GetWindowLong(window, GWL_STYLE) & WS_VISIBLE) != 0; }
    static uint32_t pixel(int x, int y) { return testsupport::screenPixel(x, y); }
    static uint32_t rgb(COLORREF c) { return testsupport::rgb(c); }
};

}  // namespace shelltest
