// A fresh application state on the program's resources, with a temporary WIN.INI and, beside it,
// the private settings file "zan.ini".
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "temp_folders.h"

namespace testsupport {

class SettingsFiles {
public:
    enum class PrivateFile {
        Beside,  // app.privateSettingsPath is "zan.ini", the file beside WIN.INI
        Unset,   // app.privateSettingsPath stays empty, as before start-up reads SHORTDIR
    };

    // Makes the folder, places WIN.INI in it and resets `app` with the program's instance.
    void setUp(PrivateFile privateFile = PrivateFile::Beside);
    // Puts WIN.INI back to its default place.
    void tearDown();

    // The folder of WIN.INI and the private file.
    const std::string& dir() const { return dir_; }
    // The text of a file of the folder ("win.ini", "zan.ini"), empty when it does not exist.
    std::string read(const std::string& name) const;
    // Writes a file of the folder; the profile layer then reads it afresh.
    void write(const std::string& name, const std::string& text) const;

private:
    TempFolders folders_;
    std::string dir_;
};

// A test of the settings store: the files above, `dir_` their folder.
class SettingsFixture : public ::testing::Test {
protected:
    void SetUp() override {
        settings.setUp();
        dir_ = settings.dir();
    }
    void TearDown() override { settings.tearDown(); }

    std::string read(const std::string& file) const { return settings.read(file); }
    void write(const std::string& file, const std::string& text) const { settings.write(file, text); }

    SettingsFiles settings;
    std::string dir_;
};

}  // namespace testsupport
