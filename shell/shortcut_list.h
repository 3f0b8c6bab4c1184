// The shortcut list of the directory chooser (list 302 of dialog 52) and its buttons: each line
// is a shortcut's name padded with blanks to 8 characters, a tab and its path, and every change
// of a line is written to the settings file at once.
#pragma once

#include <cstddef>

#include "platform/win16.h"

namespace chooser {

// Fills the list with the shortcuts of the settings file. The tab of the lines stops beyond the
// widest name, so that the paths form a column.
void fillShortcutList(HWND dialog);

// The selected line's name goes into the name field.
void onShortcutSelected(HWND dialog);
// Copies the selected line's path into `buffer`; false when no line is selected.
bool selectedShortcutPath(HWND dialog, char* buffer, size_t size);

// &New: a shortcut named as the name field says for the current directory.
void newShortcut(HWND dialog);
// C&hange Name: the selected shortcut takes the name in the name field.
void changeShortcutName(HWND dialog);
// D&elete: the selected shortcut goes; the line before it is selected.
void deleteShortcut(HWND dialog);
// Change P&ath: the selected shortcut takes the current directory.
void changeShortcutPath(HWND dialog);

}  // namespace chooser
