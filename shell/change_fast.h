// The Change-fast popup of the File menu: one item per directory shortcut, whose commands change
// the active panel's directory at once.
#pragma once

#include "platform/win16.h"

// Builds the popup again from the shortcuts of the settings file, or removes it when there are
// none; keeps it in the popup table. Called at start-up and whenever the directory chooser ends.
void BuildChangeFastPopup();

// Command `command` (CMD_FIRST_SHORTCUT + i, item i of the popup): the active panel changes to
// that shortcut's directory. A directory that no longer exists says so (message 127) and changes
// nothing.
void ChangeFastCommand(HWND frame, WORD command);
