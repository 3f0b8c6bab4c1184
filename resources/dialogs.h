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

// Dialog 71, the confirmation box of the message service.
constexpr WORD DIALOG_MESSAGE = 71;
constexpr int MSGBOX_TEXT = 401;
constexpr int MSGBOX_CHECK = 151;  // has no text and stays hidden
constexpr int MSGBOX_YES = 121;    // "&Yes", or "&Ok" where the buttons are OK ones
constexpr int MSGBOX_NO = 122;
constexpr int MSGBOX_ALL = 123;  // Cancel is IDCANCEL

// The Help button of every dialog.
constexpr int DIALOG_HELP = 129;

// The dialog templates, as resources of the program module. The data lives for the whole run.
const ResourceEntry* programDialogResources(size_t* count);
