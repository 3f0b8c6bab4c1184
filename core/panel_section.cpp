// Writing and reading a panel's settings section.
#include "core/panel_section.h"

#include "core/app_state.h"
#include "core/listing_filter.h"
#include "core/listing_paths.h"
#include "core/panel_section_text.h"
#include "core/settings.h"
#include "platform/dos.h"
#include "resources/string_ids.h"

namespace {

// Makes a saved PATH (drive, colon, path, trailing backslash) the current drive and directory.
// When the directory cannot be made current, the drive that was current stays current.
void makeSavedPathCurrent(char (&path)[PATH_SETTING_SIZE]) {
    // A path that cannot take its backslash is given up before drive or directory is touched.
    if (!addTrailingBackslash(path)) {
        return;
    }
    // Read before the change, because the drive may already be switched when the directory fails.
    const int previousDrive = dosGetCurrentDisk();
    const int result = changeToPanelDirectory(nullptr, path, CHANGE_DRIVE | CHANGE_DIRECTORY);
    if (result == CHANGE_DIRECTORY_FAILED) {
        dosSelectDisk(previousDrive);
    }
}

}  // namespace

// A key whose option is off is not written, so the section keeps whatever it held for that key.
void writePanelSection(int k, const PanelState& state) {
    char section[SECTION_NAME_SIZE];
    panelSectionName(k, section);
    // The focus bit is state of the running panel, so 0x800F is stored as 0x000F; readPanelSection
    // sets the bit again.
    const WORD word = displayWord(state) & ~DISPLAY_WORD_FOCUS_SHOWN;
    WriteSettingInt(section, KEY_DISPOPT, word, STORE_PRIVATE);
    if (app.options & OPTION_SAVE_SORTORDER) {
        char sort[SORT_TEXT_SIZE];
        formatSortSetting(state.sortOrder, sort);
        WriteSettingText(section, KEY_SORT, sort, STORE_PRIVATE);
    }
    if (app.options & OPTION_SAVE_DIRECTORY) {
        char path[PATH_SETTING_SIZE];
        formatPathSetting(state, path);
        WriteSettingText(section, KEY_PATH, path, STORE_PRIVATE);
    }
    if (app.options & OPTION_SAVE_FILTER) {
        // Zeroed so that the list is an empty text if the string cannot be loaded.
        char programList[PROGRAM_LIST_SIZE] = {};
        LoadString(app.instance, STR_PROGRAM_LIST, programList, sizeof programList);
        char filter[FILTER_SETTING_SIZE];
        formatFilterSetting(state.filterMode, state.filterText, programList, filter);
        WriteSettingText(section, KEY_FILTER, filter, STORE_PRIVATE);
    }
}

void readPanelSection(int k, PanelState& state) {
    char section[SECTION_NAME_SIZE];
    panelSectionName(k, section);
    // The default 255 has a low byte of 0xFF, which turns on all eight display options, and a high
    // byte of 0.
    const WORD word = static_cast<WORD>(ReadSettingInt(section, KEY_DISPOPT, 255, STORE_PRIVATE));
    state.displayOptions = LOBYTE(word);
    state.stateFlags = HIBYTE(word) | FOCUS_SHOWN;
    // Order and filter are set before the options are tested, so a panel has defined values even
    // when nothing saved is read.
    state.sortOrder = SORT_NAME | SORT_ASCENDING;
    state.filterMode = FILTER_NONE;

    if (app.options & OPTION_SAVE_DIRECTORY) {
        char path[PATH_SETTING_SIZE];
        ReadSettingText(section, KEY_PATH, "", path, sizeof path, STORE_PRIVATE);
        // An empty PATH leaves the current drive and directory as they are.
        if (path[0] != '\0') {
            makeSavedPathCurrent(path);
        }
    }
    if (app.options & OPTION_SAVE_FILTER) {
        char filter[FILTER_SETTING_SIZE];
        // The default "0" parses to FILTER_NONE with an empty filter text.
        ReadSettingText(section, KEY_FILTER, "0", filter, sizeof filter, STORE_PRIVATE);
        parseFilterSetting(filter, state);
    }
    if (app.options & OPTION_SAVE_SORTORDER) {
        char sort[SORT_TEXT_SIZE];
        // 128 is SORT_ASCENDING (0x80) plus SORT_NAME (0), the same order as the fallback for text
        // without a number.
        ReadSettingText(section, KEY_SORT, "128", sort, sizeof sort, STORE_PRIVATE);
        state.sortOrder = parseSortSetting(sort, SORT_NAME | SORT_ASCENDING);
    }
}
