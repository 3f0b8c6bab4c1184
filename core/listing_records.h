// The two records every part of the program shares for a directory listing: FileEntry (one row)
// and PanelState (one panel), with their constants. Both keep their fixed field widths and order,
// packed without gaps.
#pragma once

#include <cstddef>

#include "bitmaplib/bitmap_ids.h"
#include "platform/dos.h"
#include "platform/win16.h"

// FileEntry::kind
constexpr BYTE KIND_FILE = 0;
constexpr BYTE KIND_DIRECTORY = 1;

// FileEntry::symbol: bitmap ids of the row symbols in the bitmap library.
constexpr BYTE SYM_FILE = BMP_SYMBOL_FILE;
constexpr BYTE SYM_PROGRAM = BMP_SYMBOL_PROGRAM;
constexpr BYTE SYM_UPDIR = BMP_SYMBOL_UPDIR;
constexpr BYTE SYM_DIRECTORY = BMP_SYMBOL_DIRECTORY;

constexpr int ENTRY_NAME_SIZE = 9;
constexpr int ENTRY_EXTENSION_SIZE = 4;

#pragma pack(push, 1)
struct FileEntry {
    WORD selected;  // 1 selected, 0 not
    DWORD size;
    WORD date;        // DOS packed: bits 0-4 day, 5-8 month, 9-15 years since 1980
    WORD time;        // DOS packed: bits 0-4 seconds/2, 5-10 minutes, 11-15 hours
    BYTE attributes;  // the DOS attribute bits (FA_...) as the directory search reports them
    BYTE kind;
    BYTE symbol;
    char name[ENTRY_NAME_SIZE];            // lower case, OEM
    char extension[ENTRY_EXTENSION_SIZE];  // without the dot, lower case, OEM
};
#pragma pack(pop)

static_assert(sizeof(FileEntry) == 26);
static_assert(offsetof(FileEntry, selected) == 0);
static_assert(offsetof(FileEntry, size) == 2);
static_assert(offsetof(FileEntry, date) == 6);
static_assert(offsetof(FileEntry, time) == 8);
static_assert(offsetof(FileEntry, attributes) == 10);
static_assert(offsetof(FileEntry, kind) == 11);
static_assert(offsetof(FileEntry, symbol) == 12);
static_assert(offsetof(FileEntry, name) == 13);
static_assert(offsetof(FileEntry, extension) == 22);

// PanelState::displayOptions
constexpr BYTE DISP_SIZE = 0x01;
constexpr BYTE DISP_DATETIME = 0x02;
constexpr BYTE DISP_FLAGS = 0x04;
constexpr BYTE DISP_SYMBOLS = 0x08;
constexpr BYTE DISP_HIDDEN = 0x10;
constexpr BYTE DISP_SYSTEM = 0x20;
constexpr BYTE DISP_READONLY = 0x40;
constexpr BYTE DISP_SHORTINFO = 0x80;

// PanelState::stateFlags: the focus rectangle is drawn around the cursor row.
constexpr BYTE FOCUS_SHOWN = 0x80;
// The same bit in the display word (displayOptions low, stateFlags high).
constexpr WORD DISPLAY_WORD_FOCUS_SHOWN = 0x8000;

// PanelState::sortOrder: the key in bits 0-6, the direction in bit 7.
constexpr BYTE SORT_NAME = 0;
constexpr BYTE SORT_EXTENSION = 1;
constexpr BYTE SORT_SIZE = 2;
constexpr BYTE SORT_DATETIME = 3;
constexpr BYTE SORT_UNSORTED = 4;
constexpr BYTE SORT_KEY_MASK = 0x7F;
constexpr BYTE SORT_ASCENDING = 0x80;

// PanelState::filterMode
constexpr BYTE FILTER_NONE = 0;
constexpr BYTE FILTER_PROGRAMS = 1;
constexpr BYTE FILTER_TEMPLATE = 2;

constexpr int PANEL_PATH_SIZE = 64;
constexpr int FILTER_TEXT_SIZE = 13;

#pragma pack(push, 1)
struct PanelState {
    BYTE displayOptions;
    BYTE stateFlags;
    WORD rowWidth;
    WORD entryCount;
    WORD directoryCount;  // the ".." entry included
    WORD topIndex;
    WORD scrollMax;
    WORD cursorIndex;
    WORD selectedCount;
    HLOCAL entries;              // the FileEntry array; none after reading an empty root
    char path[PANEL_PATH_SIZE];  // without drive; begins and ends with a backslash
    char drive;                  // lower-case letter
    BYTE selectionKind;          // KIND_FILE or KIND_DIRECTORY
    BYTE filterMode;
    char filterText[FILTER_TEXT_SIZE];  // a template, or the program list in split form
    WORD listHeight;
    WORD listWidth;
    BYTE sortOrder;
};
#pragma pack(pop)

static_assert(sizeof(HLOCAL) == 2);
static_assert(sizeof(PanelState) == 103);
static_assert(offsetof(PanelState, displayOptions) == 0);
static_assert(offsetof(PanelState, stateFlags) == 1);
static_assert(offsetof(PanelState, rowWidth) == 2);
static_assert(offsetof(PanelState, entryCount) == 4);
static_assert(offsetof(PanelState, directoryCount) == 6);
static_assert(offsetof(PanelState, topIndex) == 8);
static_assert(offsetof(PanelState, scrollMax) == 10);
static_assert(offsetof(PanelState, cursorIndex) == 12);
static_assert(offsetof(PanelState, selectedCount) == 14);
static_assert(offsetof(PanelState, entries) == 16);
static_assert(offsetof(PanelState, path) == 18);
static_assert(offsetof(PanelState, drive) == 82);
static_assert(offsetof(PanelState, selectionKind) == 83);
static_assert(offsetof(PanelState, filterMode) == 84);
static_assert(offsetof(PanelState, filterText) == 85);
static_assert(offsetof(PanelState, listHeight) == 98);
static_assert(offsetof(PanelState, listWidth) == 100);
static_assert(offsetof(PanelState, sortOrder) == 102);

// The display word: displayOptions in the low byte, stateFlags in the high byte.
inline WORD displayWord(const PanelState& state) { return MAKEWORD(state.displayOptions, state.stateFlags); }
