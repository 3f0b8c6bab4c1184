// The bitmap library loaded from the build tree as the program loads it, and the measures that
// start-up takes from it and from the display font.
#pragma once

#include <gtest/gtest.h>

#include "platform/automation.h"
#include "settings_files.h"

namespace testsupport {

class LoadedBitmapLibrary {
public:
    // Loads ZANBMP.DLL into app.bitmapLibrary and measures app.metrics and the cells.
    void setUp();
    // Releases the cached bar bitmaps and frees the library.
    void tearDown();

    // LoadLibrary finds ZANBMP.DLL in the build tree from now on, as beside the program; start-up
    // loads it itself.
    static void findBesideTheProgram();
    // LoadLibrary looks in the program's folder again.
    static void forget();
};

// A test on a headless screen with the program's resources, WIN.INI and the private file beside
// it (SettingsFiles), and the bitmap library loaded.
class BitmapLibraryFixture : public ::testing::Test {
protected:
    void SetUp() override {
        settingsFiles.setUp();
        ASSERT_NO_FATAL_FAILURE(bitmaps.setUp());
    }
    void TearDown() override {
        bitmaps.tearDown();
        settingsFiles.tearDown();
    }

    HeadlessSession session{640, 480};
    SettingsFiles settingsFiles;
    LoadedBitmapLibrary bitmaps;
};

}  // namespace testsupport
