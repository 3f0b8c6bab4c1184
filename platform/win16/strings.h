// The string table: LoadString and the form of a module's string table.
//
// A string table is a resource of type RT_STRING whose data is an array of StringTableEntry and
// whose size is that array's size in bytes. A module may have several; LoadString searches them
// all. Texts are in the ANSI set; a line break in a text is the newline byte.
#pragma once

#include <cstddef>

#include "platform/win16/module.h"
#include "platform/win16/types.h"

struct StringTableEntry {
    UINT id;
    LPCSTR text;
};

// The resource entry for a string table, to list among a module's resources.
inline ResourceEntry StringTableResource(const StringTableEntry* table, size_t count, WORD block = 1) {
    return ResourceEntry{RT_STRING, MAKEINTRESOURCE(block), table,
                         static_cast<DWORD>(count * sizeof(StringTableEntry))};
}

// Copies the text `id` of the instance's string tables into `buffer`, cut to size - 1 characters
// and NUL-terminated, and returns the number of characters copied. A missing id (or instance)
// returns 0 and leaves an empty string when size > 0; size <= 0 copies nothing.
int LoadString(HINSTANCE instance, UINT id, LPSTR buffer, int size);
