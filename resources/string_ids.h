// The ids of the program's string table: every numbered text it shows and every name it passes
// by number. The string table (resources/string_table.cpp) and every caller use these names.
#pragma once

#include "platform/win16.h"

// ---------------------------------------------------------------------------------------------
// Messages of the message service (ShowMessage). Below FIRST_DIALOG_MESSAGE they are shown in the
// standard message box, from it on in the confirmation dialog. "~" marks where a text goes.

constexpr int MSG_NO_ERROR = 0;           // "No error!"
constexpr int MSG_NOT_ENOUGH_MEMORY = 1;  // "Not enough memory!"
constexpr int MSG_READ_ERROR = 2;         // "Read error!"
constexpr int MSG_WRITE_ERROR = 3;        // "Write Error!"
constexpr int MSG_NOT_ALL_ITEMS = 4;      // "Could not display all items"
constexpr int MSG_END_SESSION = 5;        // "End ZAN Session ?"

constexpr int FIRST_DIALOG_MESSAGE = 112;
constexpr int MSG_DELETE_READONLY = 112;          // "File ~ is marked as READONLY\ndelete?"
constexpr int MSG_OVERWRITE_READONLY = 113;       // "File ~ is marked as READONLY\noverwrite?"
constexpr int MSG_CREATE_DIRECTORY_QUERY = 114;   // "Should directory ~ be created?"
constexpr int MSG_MULTIPLE_TO_ONE = 115;          // "Can not copy multiple files\nto one!"
constexpr int MSG_FILE_EXISTS = 116;              // "File ~ already exists\noverwrite?"
constexpr int MSG_CANNOT_COPY_FILE = 117;         // "Can not copy file ~!"
constexpr int MSG_DELETE_FILES = 118;             // "~ delete file(s)?"
constexpr int MSG_CANNOT_DELETE_FILE = 119;       // "Can not delete file ~!"
constexpr int MSG_CANNOT_DELETE_DIRECTORY = 120;  // "Can not delete directory ~!"
constexpr int MSG_CANNOT_CREATE_DIRECTORY = 121;  // "Can not create directory ~!"
constexpr int MSG_CANNOT_RENAME_DIRECTORY = 122;  // "Can not rename directory ~!"
constexpr int MSG_DELETE_DIRECTORIES = 123;       // "delete ~ directory(ies)?"
constexpr int MSG_WIPE_FILES = 124;               // "wipe ~ file(s)?"
constexpr int MSG_WIPE_FILE = 125;                // "Wipe file ~\n?"
constexpr int MSG_SUBTREE_ONTO_ITSELF = 126;      // "Can not copy subtree onto itself\n!"
constexpr int MSG_INVALID_PATH = 127;             // "Invalid path!"
constexpr int MSG_DELETE_TREES = 128;             // "~ delete directory(ies) with contents?"
constexpr int MSG_DELETE_TREE = 129;              // "Delete directory\n~\nwith contents?"
constexpr int MSG_UNABLE_TO_START = 130;          // "Unable to start program\n~\n!"
constexpr int MSG_NO_TIMER = 131;                 // "No timer available\nNo Auto-Show-Function!"
constexpr int MSG_DELETE_ENTRY = 132;             // "delete ~ ?"
constexpr int MSG_CANNOT_CHANGE_FLAGS = 133;      // "unable to change flags of ~!"
constexpr int MSG_SHORTCUT_NOT_FOUND = 134;       // "Directory shortcut ~ not found!"
constexpr int MSG_FILES_ONTO_THEMSELVES = 135;    // "Can not copy files onto themselves!"
constexpr int MSG_CANNOT_WIPE_DIRECTORY = 136;    // "Can not wipe directory!"
constexpr int MSG_SHORTCUT_EXISTS = 137;          // "Directory shortcut ~ already exists!"
constexpr int MSG_TARGET_DIRECTORY_QUERY = 138;   // "Target directory is ~?"
constexpr int MSG_ILLEGAL_DATE = 139;             // "Illegal Date"
constexpr int MSG_ILLEGAL_TIME = 140;             // "Illegal Time"
constexpr int MSG_ONLY_25_SHORTCUTS = 150;        // "Only 25 Shortcuts allowed"

// ---------------------------------------------------------------------------------------------
// Names the program passes by number.

// Window classes, the display device, the frame's title and the help file's name.
constexpr UINT STR_FRAME_CLASS = 16;     // "ZANMAIN"
constexpr UINT STR_PANEL_CLASS = 17;     // "ZANCHILD"
constexpr UINT STR_DISPLAY_DEVICE = 18;  // "DISPLAY"
constexpr UINT STR_FRAME_TITLE = 19;     // "Kestrel for Windows"
constexpr UINT STR_LIST_CLASS = 24;      // "ZANLIST"
constexpr UINT STR_HELP_FILE = 26;       // "ZAN.HLP"

// Sections and keys of WIN.INI and of the private settings file, and their default values.
constexpr UINT SECTION_INTL = 20;               // "intl"
constexpr UINT KEY_SDATE = 21;                  // "sDate"
constexpr UINT KEY_IDATE = 22;                  // "iDate"
constexpr UINT KEY_STIME = 23;                  // "sTime"
constexpr UINT KEY_SHORTDIR = 96;               // "SHORTDIR"
constexpr UINT STR_DEFAULT_SETTINGS_FILE = 97;  // "zan.ini"
constexpr UINT KEY_VIEW = 98;                   // "VIEW"
constexpr UINT KEY_EDIT = 99;                   // "EDIT"
constexpr UINT STR_DEFAULT_VIEWER = 100;        // "notiz.exe"
constexpr UINT SECTION_EXTENSIONS = 101;        // "EXTENSIONS"
constexpr UINT KEY_OPTIONS = 103;               // "OPTIONS"
constexpr UINT KEY_FILTER = 104;                // "FILTER"
constexpr UINT KEY_SORT = 105;                  // "SORT"
constexpr UINT KEY_PATH = 106;                  // "PATH"
constexpr UINT KEY_DISPOPT = 107;               // "DISPOPT"
constexpr UINT SECTION_DSC = 108;               // "DSC"
constexpr UINT KEY_CONFIRM = 109;               // "CONFIRM"
constexpr UINT KEY_NUMPANELS = 111;             // "NUMPANELS"

// The program extensions "exe pif com": the programs filter, the list symbols, opening files.
constexpr UINT STR_PROGRAM_LIST = 102;

// ---------------------------------------------------------------------------------------------
// Texts of menus, dialogs and windows.

// The File menu's popup of directory shortcuts; also a function bar row's text.
constexpr UINT STR_CHANGE_FAST = 25;  // "Change &fast"

// The template dialog: captions and the check box of its variants. STR_DIRECTORY is also the
// first line of the directory report.
constexpr UINT STR_DIRECTORY = 32;          // "Directory"
constexpr UINT STR_RENAME_TO = 39;          // "Rename to"
constexpr UINT STR_SELECT = 40;             // "Select"
constexpr UINT STR_DESELECT = 41;           // "Deselect"
constexpr UINT STR_FILTER = 48;             // "Filter"
constexpr UINT STR_DIRECTORIES_QUERY = 49;  // "Directories ?"

// The target dialog's heading per operation, and the progress window's heading.
constexpr UINT STR_RENAME_MOVE = 34;                // "Rename/Move"
constexpr UINT STR_RENAME_MOVE_FILES = 35;          // "Rename/Move files"
constexpr UINT STR_COPY_SELECTED_DIRECTORIES = 36;  // "Copy selected directories"
constexpr UINT STR_COPY_CURRENT_DIRECTORY = 37;     // "Copy current directory"
constexpr UINT STR_CREATE_DIRECTORY = 42;           // "Create directory"
constexpr UINT STR_DELETING_DIRECTORY = 44;         // "Deleting directory"
constexpr UINT STR_DELETING_FILE = 45;              // "Deleteing file"
constexpr UINT STR_MOVE_SELECTED_DIRECTORIES = 46;  // "Move selected directories"
constexpr UINT STR_MOVE_CURRENT_DIRECTORY = 47;     // "Move current directory"

// The function bar configuration: texts of the rows whose commands have no menu item.
constexpr UINT STR_CHANGE_TO_ROOT = 50;   // "Change to Root"
constexpr UINT STR_CHANGE_TO_UPDIR = 51;  // "Change to Updir"
constexpr UINT STR_SELECT_ALL = 52;       // "Select All"
constexpr UINT STR_UNSELECT_ALL = 53;     // "Unselect All"
constexpr UINT STR_FILTER_ROW = 54;       // "Filter"
constexpr UINT STR_SORTORDER = 55;        // "Sortorder"

// File find: the count of found lines, the search label and the search button's two texts.
constexpr UINT STR_FOUND_FILES = 38;    // "Files"
constexpr UINT STR_SEARCHING_IN = 160;  // "searching in"
constexpr UINT STR_FOUND = 161;         // "&found"
constexpr UINT STR_CANCEL = 163;        // "Cancel"
constexpr UINT STR_SEARCH = 167;        // "Sear&ch"

// The neutral name a wiped file gets before it is deleted.
constexpr UINT STR_WIPE_NAME = 162;  // "00000000.000"

// Archive patterns of file find; their extensions also choose the archive reader.
constexpr UINT STR_ARC_PATTERN = 164;  // "*.ARC"
constexpr UINT STR_LZH_PATTERN = 165;  // "*.LZH"
constexpr UINT STR_ZIP_PATTERN = 166;  // "*.ZIP"

// The panel's short-info line: the selected bytes and count.
constexpr UINT STR_BYTES_IN = 192;              // " Bytes in "
constexpr UINT STR_FILES = 193;                 // " Files"
constexpr UINT STR_SELECTED_DIRECTORIES = 194;  // " selected directories"
constexpr UINT STR_FILE = 195;                  // " File"
constexpr UINT STR_SELECTED_DIRECTORY = 196;    // " selected directory"

// The file list's size column: the units of sizes too wide for it, in this order (2^10, 2^20
// and 2^30 bytes).
constexpr UINT STR_SIZE_UNITS = 197;  // "KMG"

// Information reports: captions, labels and value names.
constexpr UINT STR_DIRECTORY_INFO = 224;      // "Directory info"
constexpr UINT STR_TREE_INFO = 225;           // "Tree info"
constexpr UINT STR_DISK_INFO = 226;           // "Disk info"
constexpr UINT STR_SYSTEM_INFO = 227;         // "System info"
constexpr UINT STR_DRIVE = 33;                // "Drive"
constexpr UINT STR_REPORT_FILES = 64;         // "Files"
constexpr UINT STR_READONLY = 65;             // "  Readonly"
constexpr UINT STR_SYSTEM = 66;               // "  System"
constexpr UINT STR_HIDDEN = 67;               // "  Hidden"
constexpr UINT STR_DIRECTORIES = 68;          // "Directories"
constexpr UINT STR_USED_MEMORY = 69;          // "Used memory"
constexpr UINT STR_BY_FILE_SIZE = 70;         // "  according to file size"
constexpr UINT STR_BY_EFFECTIVE_USE = 71;     // "  according to effective use"
constexpr UINT STR_LOSS = 72;                 // "Loss in %"
constexpr UINT STR_CLUSTER_SIZE = 73;         // "Clustersize"
constexpr UINT STR_DIRECTORY_ANALYSIS = 74;   // "Analyse of directory"
constexpr UINT STR_BYTES_TOTAL = 80;          // "Bytes total"
constexpr UINT STR_BYTES_FREE = 81;           // "Bytes free"
constexpr UINT STR_REMOVABLE_MEDIA = 89;      // "Removeable media"
constexpr UINT STR_FLOPPY_DISKS = 208;        // "Floppy Disks"
constexpr UINT STR_COPROCESSOR = 209;         // "80x87 installed"
constexpr UINT STR_SERIAL_PORTS = 210;        // "Serial Ports"
constexpr UINT STR_FREE_MEMORY = 211;         // "Free Memory"
constexpr UINT STR_WINDOWS_MODE = 212;        // "Windows is running in"
constexpr UINT STR_REAL_MODE = 213;           // "Real Mode"
constexpr UINT STR_STANDARD_MODE = 214;       // "Standard Mode"
constexpr UINT STR_ENHANCED_MODE = 215;       // "386 Enhanced Mode"
constexpr UINT STR_CPU = 216;                 // "CPU is 80"
constexpr UINT STR_LARGE_FRAME_MEMORY = 217;  // "Large Frame Memory"
constexpr UINT STR_SMALL_FRAME_MEMORY = 218;  // "Small Frame Memory"
constexpr UINT STR_WINDOWS_VERSION = 219;     // "Windows version"

// ---------------------------------------------------------------------------------------------
// The menu-information line: the system menu, the popups of the popup table in its order, the
// Change-fast popup's shortcuts, and each command's text at its id + INFO_COMMAND_OFFSET.

constexpr UINT INFO_SYSTEM_MENU = 256;  // "Systemmenu"
constexpr UINT INFO_FIRST_POPUP = 257;  // + the popup's index in the popup table
constexpr UINT INFO_CHANGE_FAST = 265;  // "Change fast menu"
constexpr UINT INFO_COMMAND_OFFSET = 256;

// The information text of a fixed command (CMD_FIRST_FIXED to CMD_LAST_FIXED) and of a drive
// command (CMD_FIRST_DRIVE to CMD_LAST_DRIVE, "Change to drive A:" ...).
constexpr UINT commandInfoText(UINT command) { return command + INFO_COMMAND_OFFSET; }
