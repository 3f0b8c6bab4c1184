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

// The Help button of file find.
constexpr DWORD FILE_FIND_HELP_CONTEXT = 262;

// The Help button of the setup dialog.
constexpr DWORD SETUP_HELP_CONTEXT = 269;

// The Help buttons of the directory chooser and of the option dialogs.
constexpr DWORD CHOOSER_HELP_CONTEXT = 205;
constexpr DWORD OPTIONS_HELP_CONTEXT = 267;
constexpr DWORD DISPLAY_OPTIONS_HELP_CONTEXT = 268;
constexpr DWORD CONFIRMATIONS_HELP_CONTEXT = 271;

// The Help button of the template dialog, per variant.
constexpr DWORD SELECT_HELP_CONTEXT = 206;
constexpr DWORD UNSELECT_HELP_CONTEXT = 207;
constexpr DWORD FILTER_HELP_CONTEXT = 210;
constexpr DWORD RENAME_DIRECTORY_HELP_CONTEXT = 242;

// The Help button of the target dialog, per operation: files, copying trees, moving trees,
// creating a directory.
constexpr DWORD COPY_FILES_HELP_CONTEXT = 222;
constexpr DWORD COPY_TREE_HELP_CONTEXT = 224;
constexpr DWORD MOVE_TREE_HELP_CONTEXT = 225;
constexpr DWORD CREATE_DIRECTORY_HELP_CONTEXT = 241;

// The Help button of the attribute dialog.
constexpr DWORD ATTRIBUTES_HELP_CONTEXT = 229;

// The Help button of the compare dialog.
constexpr DWORD COMPARE_HELP_CONTEXT = 243;

// The Help button of the search dialog.
constexpr DWORD SEARCH_HELP_CONTEXT = 291;

// The Help button of the confirmation dialog opens the message's number plus this.
constexpr DWORD MESSAGE_HELP_OFFSET = 888;
