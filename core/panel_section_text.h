// The text forms of a panel's settings section "FL" + k: the section name and the values of
// SORT, FILTER and PATH.
#pragma once

#include <cstddef>

#include "core/listing_records.h"

constexpr int SECTION_NAME_SIZE = 8;     // "FL" and a 16-bit number
constexpr int SORT_TEXT_SIZE = 6;        // SORT is read up to 5 characters
constexpr int FILTER_SETTING_SIZE = 14;  // FILTER is read up to 13 characters
constexpr int PATH_SETTING_SIZE = 128;   // PATH is read up to 127 characters

// "FL" followed by k in decimal; a negative k counts as 0.
void panelSectionName(int k, char (&out)[SECTION_NAME_SIZE]);

// The sort byte as a signed 8-bit number in decimal (ascending by name, 0x80, is "-128").
void formatSortSetting(BYTE sortOrder, char (&out)[SORT_TEXT_SIZE]);

// The low 8 bits of a signed decimal number; `fallback` when the text holds no number.
BYTE parseSortSetting(const char* text, BYTE fallback);

// The digit of the filter mode followed by the template (FILTER_TEMPLATE), the text of the
// program list (FILTER_PROGRAMS, given as `programList`), or nothing (FILTER_NONE).
void formatFilterSetting(BYTE filterMode, const char* filterText, const char* programList,
                         char (&out)[FILTER_SETTING_SIZE]);

// Sets filterMode and filterText from a FILTER value: the first character gives the mode, the
// rest the text; the program list is put into its split form, a template longer than the
// template dialog gives (8 characters before its ".", 3 after it) is cut to that. An empty value, or one whose first
// character is not a known mode, means no filter.
void parseFilterSetting(const char* text, PanelState& state);

// The panel's directory as PATH stores it: drive letter, ":" and the path with its backslash.
void formatPathSetting(const PanelState& state, char (&out)[PATH_SETTING_SIZE]);
