// Menu resource 1: the frame's menu bar.
#pragma once

#include <cstddef>

#include "platform/win16.h"

constexpr WORD MENU_FRAME = 1;

// Positions on the menu bar and in the File popup.
constexpr int MENU_POS_FILE = 0;
constexpr int MENU_POS_WINDOW = 4;  // the MDI window list is appended to this popup
constexpr int FILE_POS_SORT = 8;    // counted with the separators, before Change fast is inserted
constexpr int FILE_POS_FILTER = 9;
constexpr int FILE_POS_CHANGE_FAST = 2;

// The menu template, as a resource of the program module. The data lives for the whole run.
const ResourceEntry* programMenuResources(size_t* count);
