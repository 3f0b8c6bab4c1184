// Which found items enter a listing: the program list and the panel's filter.
#pragma once

#include "core/listing_records.h"

// The program list "exe pif com" in split form: three extensions at offsets 0, 4 and 8, each
// NUL-terminated, in a buffer of FILTER_TEXT_SIZE bytes.
constexpr int PROGRAM_LIST_SIZE = FILTER_TEXT_SIZE;

// Turns the text of the program list, held in a buffer of PROGRAM_LIST_SIZE bytes, into its split
// form: the separators at the fourth and eighth characters become terminators. Whatever the text
// held, each of the three extensions is terminated within the buffer afterwards.
void splitProgramList(char* list);

// True when `extension` equals one of the three extensions of a split program list exactly.
bool isProgramExtension(const char* extension, const char* splitList);

// True when a found item (its lower-cased "name.ext" and its DOS attributes) may enter the listing
// by the panel's filter. Directories always pass.
bool passesFilter(const PanelState& state, const char* name, BYTE attributes);
