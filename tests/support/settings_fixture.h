// A temporary WIN.INI and private settings file for the settings tests.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "core/app_state.h"
#include "platform/kernel/profile_paths.h"
#include "platform/kernel/profile_testing.h"
#include "resources/program_resources.h"

namespace settings_test {

// Runs settings tests on a temporary folder for win.ini and zan.ini. SetUp makes the folder,
// points the profile layer at it and resets the global `app`; TearDown takes the path back and
// deletes the folder. read and write go to the files directly, past the profile layer.
class SettingsFixture : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/zan-settings-XXXXXX";
        // mkdtemp replaces the X's in place, so the pattern has to be a writable array.
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir_ = pattern;
        profile::setWinIniPath(dir_ + "/win.ini");
        profile::testing::clearCache();
        app = AppState{};
        app.instance = registerProgramResources();
        // A bare name lies beside WIN.INI.
        std::strcpy(app.privateSettingsPath, "zan.ini");
    }
    void TearDown() override {
        profile::setWinIniPath("");
        std::filesystem::remove_all(dir_);
    }

    std::string read(const char* file) const {
        std::ifstream in(dir_ + "/" + file);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    void write(const char* file, const std::string& text) const {
        // The unnamed stream closes at the end of this statement, so the text is in the file
        // before the cache is dropped.
        std::ofstream(dir_ + "/" + file) << text;
        profile::testing::clearCache();
    }

    std::string dir_;
};

}  // namespace settings_test
