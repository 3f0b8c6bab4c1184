// Directory shortcuts: named directories kept in section DSC of the private settings file, the
// name as key and the directory as value. The directory chooser manages them, the Change-fast
// popup lists them, and a copy or move target ">name\rest" names one.
#pragma once

#include <string>
#include <vector>

// A shortcut's name has 1 to this many characters.
constexpr int SHORTCUT_NAME_LENGTH = 8;
// A shortcut's path ("c:\dos", as the directory chooser shows its current directory, in the
// display set) is read up to this many characters.
constexpr int SHORTCUT_PATH_LENGTH = 63;
// No more than this many shortcuts are made.
constexpr int MAX_SHORTCUTS = 25;

// The names of the shortcuts, in the order the file lists them. A key longer than
// SHORTCUT_NAME_LENGTH (only a hand-edited file holds one) is no shortcut's name: it is left out.
std::vector<std::string> ReadShortcutNames();

// Copies the path stored under `name` into `buffer` (at most SHORTCUT_PATH_LENGTH characters and
// `size` - 1) and returns its length; 0, and an empty text, when no such shortcut exists.
int ReadShortcutPath(const char* name, char* buffer, int size);

// Stores `path` under `name`.
void WriteShortcut(const char* name, const char* path);
// Removes the shortcut `name`.
void RemoveShortcut(const char* name);
