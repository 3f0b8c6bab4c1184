// The program's string table: every numbered text it shows, and the names it passes by number
// (window classes, profile sections and keys, the display device).
#pragma once

#include <cstddef>

#include "platform/win16.h"

extern const StringTableEntry programStringTable[];
extern const size_t programStringTableSize;
