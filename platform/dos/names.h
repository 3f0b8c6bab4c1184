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
// Whether the host name is its own DOS name (as exactDosName), with its 11-byte form in `fcb`.
bool ownDosForm(std::string_view hostName, Fcb& fcb);
// Aliases of a host name: the first ALIAS_PREFIX characters of its name that a DOS name can hold
// (fewer when it has fewer; upper case, the last extension left out), "~", ALIAS_DIGITS base-36
// digits of a hash of the whole host name, and the first three such characters of its last
// extension: "Documents" gives "DOC~K3Z9", "report-final.pdf" "REP~X1A2.PDF". Candidate 0 is
// the name's alias; the later candidates (other digits, same beginning and extension) stand in,
// in their order, when it is taken. Each is a pure function of the host name and the number.
constexpr size_t ALIAS_PREFIX = 3;
constexpr size_t ALIAS_DIGITS = 4;
constexpr uint32_t ALIAS_NUMBERS = 36 * 36 * 36 * 36;  // what ALIAS_DIGITS base-36 digits hold
std::string aliasName(std::string_view hostName, unsigned candidate = 0);
// The number (below ALIAS_NUMBERS) whose digits candidate `candidate` of a host name carries.
uint32_t aliasNumber(std::string_view hostName, unsigned candidate);
// The alias of a host name with the digits of `number`.
std::string aliasWithNumber(std::string_view hostName, uint32_t number);
// The host name (UTF-8, lower case) that a new DOS name is created under.
std::string newHostName(std::string_view dosName);

}  // namespace dos
