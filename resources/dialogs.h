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

// Dialog 53 "File Find": the found list, which the archive readers append their member lines to.
constexpr WORD DIALOG_FILE_FIND = 53;
constexpr int FIND_FOUND_LIST = 301;

// The Help button of every dialog.
constexpr int DIALOG_HELP = 129;

// The dialog templates, as resources of the program module. The data lives for the whole run.
const ResourceEntry* programDialogResources(size_t* count);
