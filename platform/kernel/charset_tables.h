// The generated tables behind the character set conversions (charset_tables.cpp).
#pragma once

#include <cstdint>

namespace charset {

// Upper halves (0x80-0xFF) of the code pages as Unicode code points; the lower halves are ASCII.
extern const uint16_t kOem437ToUnicode[128];
extern const uint16_t kOem850ToUnicode[128];
extern const uint16_t kAnsiToUnicode[128];
// Windows-1252 case mapping and letter flags for all 256 bytes.
extern const uint8_t kAnsiLower[256];
extern const uint8_t kAnsiUpper[256];
extern const uint8_t kAnsiAlpha[256];

}  // namespace charset
