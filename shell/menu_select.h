// The text of the menu-information line while a menu is open.
#pragma once

#include "platform/win16.h"

// The text of WM_MENUSELECT's item (wParam) and flags (the low word of lParam): 0 for a closed
// menu, "Systemmenu" for the system menu, a command's information text at its id + 256, "Change
// fast menu" for a directory shortcut, the popup's text for a popup of the popup table, else 0.
int menuSelectTextId(WPARAM item, WORD flags);
