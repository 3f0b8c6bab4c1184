// The application-wide state: one record for the whole run. Start-up, the frame and the panels
// fill it in; every part of the program reads it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/settings_bits.h"
#include "platform/win16.h"

// Font metrics of the display's system font, measured at start-up; every row, bar and line
// geometry is expressed in them.
struct ScreenMetrics {
    WORD charWidth = 0;     // average character width
    WORD lineHeight = 0;    // text line height, always even
    WORD maxCharWidth = 0;  // widest character
};

// Entries of AppState::popupTable.
enum PopupIndex {
    POPUP_FILE = 0,
    POPUP_WORK,
    POPUP_DIRECTORIES,
    POPUP_SPECIAL,
    POPUP_WINDOW,
    POPUP_HELP,
    POPUP_SORT,
    POPUP_FILTER,
    POPUP_CHANGE_FAST,
    POPUP_COUNT
};

// The program keeps at least this many panels: it starts with them, and none closes below them.
constexpr int16_t FEWEST_PANELS = 2;

constexpr int DRAG_CURSOR_COUNT = 7;
constexpr int SHARED_TEXT_SIZE = 128;
constexpr int SETTINGS_PATH_SIZE = 128;

// A size FileEntry::size cannot hold (core/listing_sizes.h): the listing's block, the entry's
// name and extension, its size.
struct LargeEntrySize {
    HLOCAL listing;
    char name[9];
    char extension[4];
    uint64_t size;
};

struct AppState {
    HINSTANCE instance;
    HWND frame;
    HWND mdiClient;
    HWND driveBar;     // none while the drive bar is off
    HWND functionBar;  // none while the function bar is off
    HMENU menuBar;
    // The six top-level popups, then Sort, Filter and Change-fast (none without shortcuts).
    HMENU popupTable[POPUP_COUNT] = {};
    OptionBits options = 0;
    ConfirmBits confirmations = 0;
    HWND activePanel;
    HLOCAL activePanelState;  // the active panel's PanelState
    HWND targetPanel;
    HLOCAL targetPanelState;
    int16_t panelCount = 0;
    HWND progressDialog;
    char privateSettingsPath[SETTINGS_PATH_SIZE] = {};  // a DOS path
    char helpPath[SETTINGS_PATH_SIZE] = {};
    bool helpUsed = false;
    ScreenMetrics metrics;
    DateFormat dateFormat;
    HBRUSH windowBrush;
    HINSTANCE bitmapLibrary;
    HCURSOR waitCursor;
    // Cursor resources 3, 6, 7, 8, 11, 12 and 10, in this order.
    HCURSOR dragCursors[DRAG_CURSOR_COUNT] = {};
    HWND driveListBox;
    DWORD windowsVersion = 0;
    WORD lastInfoText = 0;  // string id on the menu-information line, 0 when empty
    SIZE driveCell;
    WORD symbolCellWidth = 0;
    // Dialogs leave their result text here for the command that opened them.
    char sharedText[SHARED_TEXT_SIZE] = {};
    WORD dialogCommand = 0;
    // The sizes of 4 GiB and more of every panel's listing.
    std::vector<LargeEntrySize> largeSizes;
    // While the saved panels are restored: the folder (drive, colon, path) whose listing could not
    // hold all its entries, told once; the other panels on it keep quiet.
    bool restoringPanels = false;
    std::string folderToldNotAll;
};

// The one instance for the run.
extern AppState app;
