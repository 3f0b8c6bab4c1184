// The ids of the program's string table: every numbered text it shows and every name it passes
// by number. The string table (resources/string_table.cpp) and every caller use these names.
#pragma once

#include "platform/win16.h"

// Messages of the message service (ShowMessage).
constexpr int MSG_NOT_ENOUGH_MEMORY = 1;  // "Not enough memory!"
