// UTF-8 to Windows-1252.
#include "tools/utf8_names.h"

#include <cstdint>

namespace {

constexpr char NO_COUNTERPART = '_';

// The characters of Windows-1252's bytes 0x80 to 0x9F (0 where the byte stands for none).
constexpr char16_t ANSI_80_TO_9F[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

char ansiOf(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<char>(c);
    for (int i = 0; i < 32; ++i)
        if (ANSI_80_TO_9F[i] != 0 && ANSI_80_TO_9F[i] == c) return static_cast<char>(0x80 + i);
    return NO_COUNTERPART;
}

bool isContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// Decodes the character at `in`; its length in `length`, 0 when the bytes there are not a
// well-formed character (an overlong form, a surrogate, beyond U+10FFFF, a cut sequence).
char32_t decode(const unsigned char* in, int& length) {
    const unsigned char lead = in[0];
    char32_t c = 0;
    char32_t least = 0;
    if (lead < 0x80) {
        length = 1;
        return lead;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2, c = lead & 0x1F, least = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, c = lead & 0x0F, least = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, c = lead & 0x07, least = 0x10000;
    } else {
        length = 0;
        return 0;
    }
    // A NUL ends the text, and it is no continuation byte, so the loop never reads past it.
    for (int i = 1; i < length; ++i) {
        if (!isContinuation(in[i])) {
            length = 0;
            return 0;
        }
        c = (c << 6) | (in[i] & 0x3F);
    }
    if (c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) length = 0;
    return c;
}

}  // namespace

void Utf8ToAnsiInPlace(char* text) {
    const auto* in = reinterpret_cast<const unsigned char*>(text);
    char* out = text;
    while (*in) {
        int length = 0;
        const char32_t c = decode(in, length);
        if (length == 0) {
            *out++ = NO_COUNTERPART;
            ++in;
        } else {
            *out++ = ansiOf(c);
            in += length;
        }
    }
    *out = '\0';
}
