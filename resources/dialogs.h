// The program's dialog templates, by number, with the ids of their controls.
#pragma once

#include <cstddef>

#include "platform/win16.h"

// Dialog 56, the target dialog of copy, move and the directory operations: a heading, a label
// and the target field.
constexpr WORD DIALOG_TARGET = 56;
constexpr int TARGET_HEADING = 401;  // "Copy selected files", or the operation's text
constexpr int TARGET_LABEL = 402;    // "&to:"
constexpr int TARGET_TEXT = 101;

// Dialog 57, the template dialog of Select, Unselect, Filter and renaming a directory.
constexpr WORD DIALOG_TEMPLATE = 57;
constexpr int TEMPLATE_LINE = 402;         // the line above the fields, empty but for a rename
constexpr int TEMPLATE_NAME = 101;         // the name part
constexpr int TEMPLATE_EXTENSION = 102;    // the extension part
constexpr int TEMPLATE_DIRECTORIES = 151;  // "Directories ?", shown for Select and Unselect only

// Dialog 60, the progress window of the long file operations: a heading, the source, "to" and
// the target; Cancel is IDCANCEL.
constexpr WORD DIALOG_PROGRESS = 60;
constexpr int PROGRESS_SOURCE = 401;
constexpr int PROGRESS_TARGET = 402;
constexpr int PROGRESS_HEADING = 403;
constexpr int PROGRESS_TO = 404;

// Dialog 67 "Setup ZAN": the private settings file, the editor and the viewer.
constexpr WORD DIALOG_SETUP = 67;
constexpr int SETUP_SETTINGS_PATH = 101;  // "&ZAN.INI - Path"
constexpr int SETUP_EDITOR = 102;         // "&Editor - Path"
constexpr int SETUP_VIEWER = 103;         // "&Viewer - Path"

// Dialog 52 "Choose Directory": the directory tree and the directory shortcuts.
constexpr WORD DIALOG_CHOOSE_DIRECTORY = 52;
constexpr int CHOOSER_NAME = 101;              // edit "Na&me:", the name of a shortcut
constexpr int CHOOSER_NEW = 121;               // "&New"
constexpr int CHOOSER_CHANGE_NAME = 122;       // "C&hange Name"
constexpr int CHOOSER_DELETE = 123;            // "D&elete"
constexpr int CHOOSER_CHANGE_PATH = 124;       // "Change P&ath"
constexpr int CHOOSER_CHANGE_DIRECTORY = 125;  // "Change D&irectory"
constexpr int CHOOSER_CHOOSE_SHORTCUT = 126;   // "Choose Sho&rtcut"
constexpr int CHOOSER_DIRECTORIES = 301;       // list "&Directories": subdirectories and drives
constexpr int CHOOSER_SHORTCUTS = 302;         // list "&Shortcuts": name, tab, path
constexpr int CHOOSER_CURRENT = 401;           // text: the current directory

// Dialog 59, the About box "Kestrel for Windows", and dialog 72, the picture it opens.
constexpr WORD DIALOG_ABOUT = 59;
constexpr WORD DIALOG_PICTURE = 72;

// Dialog 63 "Options": check box OPTIONS_FIRST_BOX + i stands for bit i of the options.
constexpr WORD DIALOG_OPTIONS = 63;
constexpr int OPTIONS_FIRST_BOX = 151;     // "M&inimize on Run"
constexpr int OPTIONS_REREAD_ALL = 160;    // "&Reread all", hidden
constexpr int OPTIONS_CONFIRMATION = 123;  // "C&onfirmation...", hidden
constexpr int OPTIONS_BOX_COUNT = 10;

// Dialog 65 "Display Options": check box DISPLAY_FIRST_BOX + i stands for bit i of a panel's
// display options.
constexpr WORD DIALOG_DISPLAY_OPTIONS = 65;
constexpr int DISPLAY_FIRST_BOX = 151;  // "File&size"
constexpr int DISPLAY_BOX_COUNT = 8;
constexpr int DISPLAY_CHANGE_ALL = 123;  // "Change &All"

// Dialog 70 "Confirmation Options": check box CONFIRM_FIRST_BOX + i stands for bit i of the
// confirmations; the boxes of bits 3 and 4 do not exist.
constexpr WORD DIALOG_CONFIRMATIONS = 70;
constexpr int CONFIRM_FIRST_BOX = 151;  // "Confirm on &delete."
constexpr int CONFIRM_BOX_COUNT = 7;

// Dialog 71, the confirmation box of the message service.
constexpr WORD DIALOG_MESSAGE = 71;
constexpr int MSGBOX_TEXT = 401;
constexpr int MSGBOX_CHECK = 151;  // has no text and stays hidden
constexpr int MSGBOX_YES = 121;    // "&Yes", or "&Ok" where the buttons are OK ones
constexpr int MSGBOX_NO = 122;
constexpr int MSGBOX_ALL = 123;  // Cancel is IDCANCEL

// Dialog 53 "File Find": the found list, which the archive readers append their member lines to.
constexpr WORD DIALOG_FILE_FIND = 53;
constexpr int FIND_FOUND_LIST = 301;
constexpr int FIND_NAME = 101;        // the name part of the template
constexpr int FIND_EXTENSION = 102;   // the extension part
constexpr int FIND_SEARCH = 122;      // "Sear&ch", "Cancel" while a search runs
constexpr int FIND_CHANGE_DIR = 121;  // "&Change Dir"
constexpr int FIND_FIRST_BOX = 151;   // "from c&urrent directory", then six more boxes
constexpr int FIND_BOX_COUNT = 7;     // 151 to 157, the bits of the search options
constexpr int FIND_LABEL = 402;       // "F&ound", "searching in" during a search
constexpr int FIND_STATUS = 403;      // the directory searched, then the count
constexpr int FIND_DRIVES = 302;      // the drives, under "&Drives:"

// Dialog 54 "Available Windows": the window list.
constexpr WORD DIALOG_WINDOW_LIST = 54;
constexpr int WINDOW_LIST = 301;          // the window lines, under "Available &Windows"
constexpr int WINDOW_LIST_LABEL = 401;    // "Available &Windows"
constexpr int WINDOW_SHOW = 121;          // "&Show"
constexpr int WINDOW_CHILDREN = 122;      // "&Children"
constexpr int WINDOW_NO_CHILDREN = 123;   // "&No Children"
constexpr int WINDOW_ALL_CHILDREN = 124;  // "&All Children"
constexpr int WINDOW_MORE = 125;          // "&More", disabled; the end button is IDOK "&End"

// Dialog 58, the report of the four information commands (its caption is set per report).
constexpr WORD DIALOG_REPORT = 58;
constexpr int REPORT_LIST = 301;  // the report's lines, owner-drawn
constexpr int REPORT_MORE = 121;  // "&More", hidden

// Dialog 62 "Start Programs".
constexpr WORD DIALOG_START = 62;
constexpr int START_PROGRAM = 101;       // "&Program"
constexpr int START_PARAMETERS = 102;    // "Pa&rameter"
constexpr int START_NORMAL = 201;        // "&Normal"
constexpr int START_ICON = 202;          // "&Icon"
constexpr int START_MAXIMIZED = 203;     // "&Maximized"
constexpr int START_MINIMIZE_ZAN = 151;  // "Minimize &ZAN"

// Dialog 69 "Modify Function Menu".
constexpr WORD DIALOG_FUNCTION_MENU = 69;
constexpr int FUNCTION_AVAILABLE = 301;        // the rows not on the bar, under "&available"
constexpr int FUNCTION_SELECTED = 302;         // the rows on the bar, under "&selected"
constexpr int FUNCTION_AVAILABLE_LABEL = 401;  // "&available"
constexpr int FUNCTION_SELECTED_LABEL = 402;   // "&selected"
constexpr int FUNCTION_ADD = 121;              // "&>>"
constexpr int FUNCTION_REMOVE = 122;           // "&<<"

// Dialog 50 "Attributes/Date/Time of": the four attributes, the date and the time.
constexpr WORD DIALOG_ATTRIBUTES = 50;
constexpr int ATTRIBUTES_DATE = 101;          // the date, in the order of the date settings
constexpr int ATTRIBUTES_TIME = 102;          // the time
constexpr int ATTRIBUTES_ARCHIVE = 151;       // "Ar&chive"
constexpr int ATTRIBUTES_HIDDEN = 152;        // "&Hidden"
constexpr int ATTRIBUTES_SYSTEM = 153;        // "&System"
constexpr int ATTRIBUTES_READONLY = 154;      // "&Readonly"
constexpr int ATTRIBUTES_CHANGE_FLAGS = 155;  // "C&hange Flags"
constexpr int ATTRIBUTES_CHANGE_DATE = 156;   // "Change &Date"
constexpr int ATTRIBUTES_CURRENT_DATE = 157;  // "Cu&rrent"
constexpr int ATTRIBUTES_CHANGE_TIME = 158;   // "Change &Time"
constexpr int ATTRIBUTES_CURRENT_TIME = 159;  // "C&urrent"
constexpr int ATTRIBUTES_FILE = 401;          // "File"

// Dialog 64 "Compare Directories": select or deselect, keep the old selection, the criterion.
constexpr WORD DIALOG_COMPARE = 64;
constexpr int COMPARE_SELECT = 201;    // "&Select"
constexpr int COMPARE_DESELECT = 202;  // "&Deselect"
constexpr int COMPARE_NAME = 203;      // "Na&me"
constexpr int COMPARE_EXACT = 204;     // "Compare e&xact"
constexpr int COMPARE_OLDER = 205;     // "O&lder files"
constexpr int COMPARE_YOUNGER = 206;   // "&Younger files"
constexpr int COMPARE_KEEP = 151;      // "&Leave old selection"

// Dialog 68 "Search...": the beginning of a name, searched in the active panel as it is typed.
constexpr WORD DIALOG_SEARCH = 68;
constexpr int SEARCH_TEXT = 101;
constexpr int SEARCH_LABEL = 401;  // "&File"

// The Help button of every dialog.
constexpr int DIALOG_HELP = 129;

// The dialog templates, as resources of the program module. The data lives for the whole run.
const ResourceEntry* programDialogResources(size_t* count);
