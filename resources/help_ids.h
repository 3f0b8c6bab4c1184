// The help contexts of the help file: the topics the Help menu and the Help buttons open.
#pragma once

#include "platform/win16.h"

// The Help popup's topics.
constexpr DWORD HELP_MENUS_CONTEXT = 200;
constexpr DWORD HELP_KEYS_CONTEXT = 300;
constexpr DWORD HELP_PROCEDURES_CONTEXT = 600;

// The Help button of the setup dialog.
constexpr DWORD SETUP_HELP_CONTEXT = 269;

// The Help buttons of the directory chooser and of the option dialogs.
constexpr DWORD CHOOSER_HELP_CONTEXT = 205;
constexpr DWORD OPTIONS_HELP_CONTEXT = 267;
constexpr DWORD DISPLAY_OPTIONS_HELP_CONTEXT = 268;
constexpr DWORD CONFIRMATIONS_HELP_CONTEXT = 271;

// The Help button of the confirmation dialog opens the message's number plus this.
constexpr DWORD MESSAGE_HELP_OFFSET = 888;
