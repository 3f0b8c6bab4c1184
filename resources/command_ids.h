// The program's command ids: what the menu, the accelerators and the bars send to the frame as
// WM_COMMAND, and what the dispatcher acts on.
#pragma once

#include "platform/win16.h"

// File
constexpr WORD CMD_ABOUT = 16;
constexpr WORD CMD_EXIT = 17;
constexpr WORD CMD_SEARCH = 18;
constexpr WORD CMD_CHANGE_DIRECTORY = 19;
constexpr WORD CMD_SELECT = 21;
constexpr WORD CMD_UNSELECT = 22;
constexpr WORD CMD_START = 23;
constexpr WORD CMD_REREAD = 24;
constexpr WORD CMD_NEW_FILELIST = 26;
constexpr WORD CMD_NEW_TREE = 27;  // a function-bar button without an action
constexpr WORD CMD_CLOSE = 28;
// Work
constexpr WORD CMD_COPY = 32;
constexpr WORD CMD_RENAME = 33;
constexpr WORD CMD_DELETE = 34;
constexpr WORD CMD_COPY_TREE = 35;
constexpr WORD CMD_MOVE_TREE = 36;
constexpr WORD CMD_DELETE_TREE = 37;
constexpr WORD CMD_VIEW = 38;
constexpr WORD CMD_EDIT = 39;
constexpr WORD CMD_CHANGE_FLAGS = 40;
constexpr WORD CMD_WIPE = 41;
// Directories
constexpr WORD CMD_CREATE_DIRECTORY = 48;
constexpr WORD CMD_RENAME_DIRECTORY = 49;
constexpr WORD CMD_COMPARE = 51;
// Special
constexpr WORD CMD_ALL_WINDOWS = 64;
constexpr WORD CMD_FILE_FIND = 65;
constexpr WORD CMD_DIRECTORY_INFO = 66;
constexpr WORD CMD_TREE_INFO = 67;
constexpr WORD CMD_DISK_INFO = 68;
constexpr WORD CMD_OPTIONS = 69;
constexpr WORD CMD_DISPLAY_OPTIONS = 70;
constexpr WORD CMD_INSTALLATION = 71;
constexpr WORD CMD_SYSTEM_INFO = 72;
constexpr WORD CMD_FUNCTIONS_MENU = 73;
constexpr WORD CMD_CONFIRMATIONS = 74;
// Window
constexpr WORD CMD_CASCADE = 80;
constexpr WORD CMD_TILE = 81;
constexpr WORD CMD_ARRANGE_ICONS = 82;
// Help
constexpr WORD CMD_HELP_ON_HELP = 96;
constexpr WORD CMD_HELP_INDEX = 97;
constexpr WORD CMD_HELP_MENUS = 98;
constexpr WORD CMD_HELP_PROCEDURES = 99;
constexpr WORD CMD_HELP_KEYS = 100;
// Sort and Filter
constexpr WORD CMD_SORT_NAME = 112;
constexpr WORD CMD_SORT_EXTENSION = 113;
constexpr WORD CMD_SORT_SIZE = 114;
constexpr WORD CMD_SORT_DATE = 115;
constexpr WORD CMD_UNSORTED = 116;
constexpr WORD CMD_DESCENDING = 117;
constexpr WORD CMD_NO_FILTER = 128;
constexpr WORD CMD_PROGRAMS_FILTER = 129;
constexpr WORD CMD_TEMPLATE_FILTER = 130;
// Keys and function-bar buttons without a menu item
constexpr WORD CMD_ROOT = 144;
constexpr WORD CMD_PARENT = 145;
constexpr WORD CMD_SELECT_ALL = 146;
constexpr WORD CMD_UNSELECT_ALL = 147;
constexpr WORD CMD_NEXT_PANEL = 148;
constexpr WORD CMD_CHANGE_FAST_POPUP = 150;
constexpr WORD CMD_FILTER_POPUP = 151;
constexpr WORD CMD_SORT_POPUP = 152;
// Groups
constexpr WORD CMD_FIRST_FIXED = 16;
constexpr WORD CMD_LAST_FIXED = 159;      // the fixed commands' information texts lie at id + 256
constexpr WORD CMD_FIRST_SHORTCUT = 256;  // item i of the Change-fast popup is 256 + i
constexpr WORD CMD_LAST_SHORTCUT = 288;
constexpr WORD CMD_FIRST_DRIVE = 1025;    // drive A
constexpr WORD CMD_LAST_DRIVE = 1050;     // drive Z
constexpr WORD CMD_RESTORE_PANEL = 1306;  // lParam: the panel section
constexpr WORD CMD_FIRST_WINDOW = 4096;   // the MDI window list

// The command of drive `driveNumber` (1 = A): 1025 to 1050.
constexpr WORD driveCommand(int driveNumber) { return static_cast<WORD>(CMD_FIRST_DRIVE - 1 + driveNumber); }
