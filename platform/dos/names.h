// DOS names: the OEM case rules, the 8.3 form, wildcard patterns and the aliases that host
// names which are no DOS names are shown under.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace dos {

// A name in its blank-padded directory form: 8 characters of name, 3 of extension, upper case.
using Fcb = std::array<char, 11>;

// Case mapping of one OEM byte in the current code page; a byte without a counterpart of the
// other case (in the code page) stays as it is.
uint8_t oemUpper(uint8_t c);
uint8_t oemLower(uint8_t c);
std::string upperName(std::string_view oem);
std::string lowerName(std::string_view oem);

// Whether an OEM byte may stand in a DOS name: not a control character, a blank, a dot or one of
// "*+,/:;<=>?[\]|.
bool isNameChar(uint8_t c);

// The 11-byte form of an 8.3 name (either case): 1-8 name characters, optionally a dot and 0-3
// extension characters. Nothing when the text is no DOS name ("." and ".." are none either).
std::optional<Fcb> parseName(std::string_view name);
// "NAME.EXT" from the 11-byte form (no dot without an extension).
std::string fcbToName(const Fcb& fcb);
// The 11-byte form of "." or "..", the entries every subdirectory lists.
Fcb dotFcb(int dots);

// The 11-byte form of a search pattern: "?" matches any one character (also a padding blank),
// "*" fills the rest of its field with "?"; "." and ".." stand for those entries. Nothing when
// the pattern holds a character no name can hold, or a field is too long.
std::optional<Fcb> parsePattern(std::string_view pattern);
// Whether a name matches a pattern, field by field on the padded forms, ignoring case.
bool matchesPattern(const Fcb& pattern, const Fcb& name);

// The DOS name of a host name (UTF-8) when it is a valid 8.3 name in the OEM set after
// upper-casing, converted exactly; nothing otherwise.
std::optional<std::string> exactDosName(std::string_view hostName);
// The alias of a host name: its first usable character, "~", six base-36 digits of a hash of the
// whole host name, and the first three usable characters of its last extension ("M~0K3J9Q.DOC").
// A pure function of the host name, so an alias never changes while its file exists.
std::string aliasName(std::string_view hostName);
// The host name (UTF-8, lower case) that a new DOS name is created under.
std::string newHostName(std::string_view dosName);

}  // namespace dos
