// The command handlers the dispatcher calls, by the file that holds them.
#pragma once

#include "platform/win16.h"

namespace commands {

// commands_panels.cpp
// Destroys the active panel while more than two are open.
void closeActivePanel();
// The active panel changes to drive `driveNumber` (1 = a).
void changeDrive(int driveNumber);

// commands_view.cpp
enum class CurrentFileProgram { Viewer, Editor };
// Starts the viewer or the editor of WIN.INI on the file under the active panel's cursor.
void startOnCurrentFile(HWND frame, CurrentFileProgram program);

// commands_select.cpp
// Select (CMD_SELECT) or Unselect (CMD_UNSELECT) in the active panel the entries that match the
// template the template dialog gives, of the kind it gives.
void selectWithTemplate(HWND frame, WORD command);
// Selects or unselects every file of the active panel ("*.*").
void selectAllFiles(bool select);

// commands_copy.cpp
// Copies (CMD_COPY) or moves (CMD_RENAME) the active panel's files into the target panel's
// directory, with the target dialog.
void copyOrMoveFiles(HWND frame, WORD command);

// commands_delete.cpp
// Deletes (CMD_DELETE) or wipes (CMD_WIPE) the active panel's selection or cursor entry.
void deleteOrWipe(HWND frame, WORD command);

// commands_directories.cpp
// Creates (CMD_CREATE_DIRECTORY) a directory path, or renames (CMD_RENAME_DIRECTORY) the
// directory under the active panel's cursor.
void createOrRenameDirectory(HWND frame, WORD command);

// commands_trees.cpp
// Copies (CMD_COPY_TREE) or moves (CMD_MOVE_TREE) the active panel's trees into the target
// panel's directory, or deletes them (CMD_DELETE_TREE).
void treeOperation(HWND frame, WORD command);

// commands_frame.cpp
// Opens a popup of the menu at the mouse position; its choice comes back as a command.
void trackPopupAtMouse(HWND frame, HMENU popup);

}  // namespace commands
