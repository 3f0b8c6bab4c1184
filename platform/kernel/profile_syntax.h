// What the characters of an INI file mean, in one place for the parser and for the check that
// refuses writes: blanks, line ends, comments, the brackets of a section header and the "=" of a
// key line. A name or value the check lets through reads back as it was written (values lose
// only the blanks around them and one pair of surrounding quotes, as in Windows).
#pragma once

#include <string_view>

namespace profile::syntax {

// Trimmed around section names, key names and values when a line is read.
constexpr std::string_view kBlanks = " \t\v\f";
// Each ends a line: LF, CR LF, or a CR alone.
constexpr std::string_view kLineEnds = "\r\n";
// Characters a name or value may not hold anywhere: the line ends, and the blanks other than
// space and tab, which a reader would take away at the edges of a name.
constexpr std::string_view kNeverStored = "\r\n\v\f";
constexpr char kComment = ';';
constexpr char kSectionOpen = '[';
constexpr char kSectionClose = ']';
constexpr char kKeyEnd = '=';

constexpr bool isBlank(char c) { return kBlanks.find(c) != std::string_view::npos; }

constexpr std::string_view trim(std::string_view s) {
    while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
    return s;
}

constexpr bool storable(std::string_view s) { return s.find_first_of(kNeverStored) == std::string_view::npos; }

// A section name (trimmed) that a header line holds as it is.
constexpr bool isSectionName(std::string_view name) {
    return storable(name) && name.find(kSectionClose) == std::string_view::npos;
}

// A key name (trimmed) that reads back as the key of its line: not empty, no "=", and no first
// character that would make the line a section header or a comment.
constexpr bool isKeyName(std::string_view name) {
    return !name.empty() && storable(name) && name.find(kKeyEnd) == std::string_view::npos &&
           name.front() != kSectionOpen && name.front() != kComment;
}

}  // namespace profile::syntax
