// The help contexts of the help file: the topics the Help menu and the Help buttons open.
#pragma once

#include "platform/win16.h"

// The Help popup's topics.
constexpr DWORD HELP_MENUS_CONTEXT = 200;
constexpr DWORD HELP_KEYS_CONTEXT = 300;
constexpr DWORD HELP_PROCEDURES_CONTEXT = 600;

// The Help buttons of the start dialog, the window list, the four reports and the function bar's
// configuration.
constexpr DWORD START_HELP_CONTEXT = 208;
constexpr DWORD WINDOW_LIST_HELP_CONTEXT = 261;
constexpr DWORD DIRECTORY_INFO_HELP_CONTEXT = 263;
constexpr DWORD TREE_INFO_HELP_CONTEXT = 264;
constexpr DWORD DISK_INFO_HELP_CONTEXT = 265;
constexpr DWORD SYSTEM_INFO_HELP_CONTEXT = 266;
constexpr DWORD FUNCTION_MENU_HELP_CONTEXT = 270;

// The Help button of the setup dialog.
constexpr DWORD SETUP_HELP_CONTEXT = 269;

// The Help button of the confirmation dialog opens the message's number plus this.
constexpr DWORD MESSAGE_HELP_OFFSET = 888;
