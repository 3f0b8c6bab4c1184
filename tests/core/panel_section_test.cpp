/*
 * Checks how a panel's settings travel between a PanelState and its [FLn] section in zan.ini. Most
 * tests set app.options, which decides whether sort order, filter and directory take part, then
 * write or read a section and compare the file text or the restored state. Reading a saved path
 * has an effect outside the state: it changes the current drive and directory, so the tests look
 * there for the result.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/app_state.h"
#include "core/listing_filter.h"
#include "core/panel_section.h"
#include "core/settings.h"
#include "settings_files.h"
#include "temp_drives.h"

namespace {

// Adds temporary drives with a "dos" folder to the settings fixture. The drives are set up after
// the base fixture and torn down before it.
class PanelSection : public testsupport::SettingsFixture {
protected:
    void SetUp() override {
        SettingsFixture::SetUp();
        drives.setUp();
        drives.folder("dos");
    }
    void TearDown() override {
        drives.tearDown();
        SettingsFixture::TearDown();
    }

    testsupport::TempDrives drives;

    // Builds a state to save. Starting from zeroes matters because the round trip compares the
    // whole filter field, including the bytes after the text.
    static PanelState panel(BYTE sortOrder, BYTE filterMode, const char* filterText, const char* path) {
        PanelState state{};
        state.displayOptions = 0x5F;
        state.stateFlags = FOCUS_SHOWN;
        state.sortOrder = sortOrder;
        state.filterMode = filterMode;
        std::strcpy(state.filterText, filterText);
        // In memory the program list is kept split, so the text is converted here to the form that
        // reading the section back produces.
        if (filterMode == FILTER_PROGRAMS) splitProgramList(state.filterText);
        state.drive = 'c';
        std::strcpy(state.path, path);
        return state;
    }
    // Drive number 0 means the current drive and the disk number counts from a = 0. The DOS call
    // gives the path without drive and leading backslash, so both are added here.
    std::string currentDirectory() const {
        char buffer[64] = "?";
        dosGetCurrentDirectory(0, buffer);
        return std::string(1, static_cast<char>('a' + dosGetCurrentDisk())) + ":\\" + buffer;
    }
};

// The sort byte is written as a signed number: 0x81 is 129, and 129 - 256 gives -127. The filter
// value starts with its mode digit, as in "2*.txt".
TEST_F(PanelSection, RoundTripsUnderEveryOption) {
    app.options = OPTION_SAVE_SORTORDER | OPTION_SAVE_FILTER | OPTION_SAVE_DIRECTORY;
    struct {
        PanelState saved;
        const char* written;
    } const cases[] = {
        {panel(0x01, FILTER_PROGRAMS, "exe pif com", "\\"), "DISPOPT=95\nSORT=1\nPATH=c:\\\nFILTER=1exe pif com\n"},
        {panel(0x81, FILTER_TEMPLATE, "*.txt", "\\dos\\"), "DISPOPT=95\nSORT=-127\nPATH=c:\\dos\\\nFILTER=2*.txt\n"},
        {panel(0x80, FILTER_NONE, "", "\\"), "DISPOPT=95\nSORT=-128\nPATH=c:\\\nFILTER=0\n"},
    };
    for (const auto& c : cases) {
        // Emptying the file first lets the next check compare its entire contents.
        write("zan.ini", "");
        writePanelSection(3, c.saved);
        EXPECT_EQ(read("zan.ini"), std::string("[FL3]\n") + c.written);

        PanelState restored{};
        readPanelSection(3, restored);
        EXPECT_EQ(restored.displayOptions, 0x5F);
        EXPECT_EQ(restored.stateFlags, FOCUS_SHOWN);
        EXPECT_EQ(restored.sortOrder, c.saved.sortOrder);
        EXPECT_EQ(restored.filterMode, c.saved.filterMode);
        // A string comparison would stop at the first null inside a split program list, so the
        // whole field is compared.
        EXPECT_EQ(std::memcmp(restored.filterText, c.saved.filterText, FILTER_TEXT_SIZE), 0) << c.written;
    }
}

TEST_F(PanelSection, SavedPathBecomesCurrentWithoutItsTrailingBackslash) {
    app.options = OPTION_SAVE_DIRECTORY;
    struct {
        const char* saved;
        const char* current;
    } const cases[] = {
        {"c:\\", "c:\\"},       {"c:\\dos\\", "c:\\DOS"},
        {"c:\\dos", "c:\\DOS"},  // a value without its backslash names the same directory
        {"c:\\gone\\", "c:\\"},  // nothing changes when the directory cannot be made current
        {"x:\\", "c:\\"},
    };
    for (const auto& c : cases) {
        // Returns to the root of c: before each case. Without this the "c:\\gone\\" row would
        // still be in the directory set by the row before it.
        dosSelectDisk(2);
        dosChangeDirectory("c:\\");
        write("zan.ini", std::string("[FL0]\nPATH=") + c.saved + "\n");
        PanelState restored{};
        readPanelSection(0, restored);
        EXPECT_EQ(currentDirectory(), c.current) << c.saved;
    }
}

// The file holds values that differ from the defaults, so a setting read despite its option being
// off would show. On writing, DISPOPT is the one key that does not depend on these options.
TEST_F(PanelSection, OptionsOffWriteNothingAndIgnoreWhatIsThere) {
    app.options = 0;
    write("zan.ini", "[FL0]\nSORT=1\nFILTER=2*.txt\nPATH=c:\\dos\\\n");
    PanelState restored{};
    readPanelSection(0, restored);
    EXPECT_EQ(restored.sortOrder, SORT_NAME | SORT_ASCENDING);
    EXPECT_EQ(restored.filterMode, FILTER_NONE);
    EXPECT_EQ(currentDirectory(), "c:\\");

    write("zan.ini", "");
    writePanelSection(0, panel(0x01, FILTER_TEMPLATE, "*.txt", "\\dos\\"));
    EXPECT_EQ(read("zan.ini"), "[FL0]\nDISPOPT=95\n");
}

// All three options are on but no section has been written, so the results are the defaults of
// reading and not the effect of a disabled option.
TEST_F(PanelSection, FirstStartGivesTheDefaults) {
    app.options = OPTION_SAVE_SORTORDER | OPTION_SAVE_FILTER | OPTION_SAVE_DIRECTORY;
    PanelState restored{};
    readPanelSection(1, restored);
    EXPECT_EQ(restored.displayOptions, 0xFF);
    EXPECT_EQ(restored.stateFlags, FOCUS_SHOWN);
    EXPECT_EQ(restored.sortOrder, SORT_NAME | SORT_ASCENDING);
    EXPECT_EQ(restored.filterMode, FILTER_NONE);
    EXPECT_EQ(currentDirectory(), "c:\\");
}

// Only the low byte of DISPOPT reaches displayOptions: 32991 is 0x80DF, which leaves 0xDF.
// FOCUS_SHOWN is set after reading, yet writing that state gives 223, which is 0xDF without the
// high bit.
TEST_F(PanelSection, FocusBitIsNeverWrittenAndAlwaysRead) {
    write("zan.ini", "[FL0]\nDISPOPT=32991\n");  // 0x80DF: written by hand with bit 15
    PanelState restored{};
    readPanelSection(0, restored);
    EXPECT_EQ(restored.displayOptions, 0xDF);
    EXPECT_EQ(restored.stateFlags, FOCUS_SHOWN);
    writePanelSection(0, restored);
    EXPECT_NE(read("zan.ini").find("DISPOPT=223"), std::string::npos);
}

}  // namespace
