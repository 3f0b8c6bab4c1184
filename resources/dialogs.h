// The program's dialog templates, by number, with the ids of their controls.
#pragma once

#include <cstddef>

#include "platform/win16.h"

// Dialog 67 "Setup ZAN": the private settings file, the editor and the viewer.
constexpr WORD DIALOG_SETUP = 67;
constexpr int SETUP_SETTINGS_PATH = 101;  // "&ZAN.INI - Path"
constexpr int SETUP_EDITOR = 102;         // "&Editor - Path"
constexpr int SETUP_VIEWER = 103;         // "&Viewer - Path"

// Dialog 71, the confirmation box of the message service.
constexpr WORD DIALOG_MESSAGE = 71;
constexpr int MSGBOX_TEXT = 401;
constexpr int MSGBOX_CHECK = 151;  // has no text and stays hidden
constexpr int MSGBOX_YES = 121;    // "&Yes", or "&Ok" where the buttons are OK ones
constexpr int MSGBOX_NO = 122;
constexpr int MSGBOX_ALL = 123;  // Cancel is IDCANCEL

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

// The Help button of every dialog.
constexpr int DIALOG_HELP = 129;

// The dialog templates, as resources of the program module. The data lives for the whole run.
const ResourceEntry* programDialogResources(size_t* count);
