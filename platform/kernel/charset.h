// Character set services for the other platform layers: Unicode mapping of the OEM and ANSI sets
// (for host file names and glyph lookup) and UTF-8 helpers.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace charset {

// The byte that stands for a character with no counterpart in the target set.
constexpr char kReplacement = '_';

// Selects the OEM code page: 437 (the default) or 850. Other values are ignored; returns whether it
// was accepted.
bool setOemCodePage(int codePage);
int oemCodePage();

char32_t oemToUnicode(uint8_t oem);
// The OEM byte of a code point, or -1 when the current code page has none.
int unicodeToOem(char32_t cp);
char32_t ansiToUnicode(uint8_t ansi);
// The ANSI byte of a code point, or -1 when Windows-1252 has none.
int unicodeToAnsi(char32_t cp);

uint8_t oemByteToAnsi(uint8_t oem);
uint8_t ansiByteToOem(uint8_t ansi);

// Decodes one UTF-8 character starting at `pos` and advances `pos`; invalid bytes give U+FFFD.
char32_t decodeUtf8(std::string_view text, size_t& pos);
void appendUtf8(std::string& out, char32_t cp);

// Host UTF-8 text to OEM bytes; `exact` is cleared when a character had no OEM counterpart.
std::string utf8ToOem(std::string_view utf8, bool* exact = nullptr);
std::string oemToUtf8(std::string_view oem);
std::string ansiToUtf8(std::string_view ansi);
std::string utf8ToAnsi(std::string_view utf8);

}  // namespace charset
