// Small builders of listing entries for the tests.
#pragma once

#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "core/listing_records.h"

namespace listing_test {

// Builds listing entries from plain values and turns them back into text for comparison. entry
// fills a zeroed FileEntry, cutting names too long for their fields; dir builds on it for folders,
// and names applies fullName to an array. dosDate and dosTime pack the words that entry takes as
// date and time.
inline FileEntry entry(const char* name, const char* extension = "", BYTE kind = KIND_FILE, DWORD size = 0,
                       WORD date = 0, WORD time = 0) {
    FileEntry e{};
    std::snprintf(e.name, sizeof e.name, "%s", name);
    std::snprintf(e.extension, sizeof e.extension, "%s", extension);
    e.kind = kind;
    e.attributes = kind == KIND_DIRECTORY ? FA_DIREC : 0;
    e.size = size;
    e.date = date;
    e.time = time;
    return e;
}

inline FileEntry dir(const char* name) {
    FileEntry e = entry(name, "", KIND_DIRECTORY);
    if (std::strcmp(name, "..") == 0) e.symbol = SYM_UPDIR;
    return e;
}

// "name.ext" of an entry, or "name" without extension.
inline std::string fullName(const FileEntry& e) {
    std::string s = e.name;
    if (e.extension[0] != '\0') s += std::string(".") + e.extension;
    return s;
}

inline std::vector<std::string> names(const FileEntry* entries, size_t count) {
    std::vector<std::string> out;
    for (size_t i = 0; i < count; ++i) out.push_back(fullName(entries[i]));
    return out;
}

// A DOS packed date and time.
constexpr WORD dosDate(int year, int month, int day) {
    // 15 March 1994 gives 14 << 9 | 3 << 5 | 15 = 7279. Years before 1980 do not fit.
    return static_cast<WORD>(((year - 1980) << 9) | (month << 5) | day);
}
constexpr WORD dosTime(int hours, int minutes, int seconds = 0) {
    // Seconds are stored in steps of two, so 13:45:31 packs as 13:45:30, which is 28079.
    return static_cast<WORD>((hours << 11) | (minutes << 5) | (seconds / 2));
}

}  // namespace listing_test
