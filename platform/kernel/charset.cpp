// OEM, ANSI and Unicode conversions over the generated code page tables.
#include "platform/kernel/charset.h"

#include <array>

#include "platform/kernel/charset_tables.h"
#include "platform/win16/charset.h"

namespace charset {
namespace {

// Converts text between the OEM code page, ANSI and Unicode, with UTF-8 as the form of Unicode
// strings. One shared Tables holds the OEM page in use and two byte maps built from it; changing
// the page rebuilds them, so later byte conversions follow it. String conversions to and from
// UTF-8 go through Unicode one character at a time, while the Windows-style functions at the end
// map byte to byte through tables.
struct Tables {
    const uint16_t* oemUpper = kOem437ToUnicode;
    int codePage = 437;
    std::array<uint8_t, 256> oemToAnsi{};
    std::array<uint8_t, 256> ansiToOem{};
};

// -1 means that the page lacks the character. Values under 0x80 pass unchanged for either page;
// among equal entries in the upper half the lowest byte wins.
int reverseLookup(const uint16_t* upper, char32_t cp) {
    if (cp < 0x80) return static_cast<int>(cp);
    for (int i = 0; i < 128; ++i)
        if (upper[i] == cp) return 0x80 + i;
    return -1;
}

void buildByteMaps(Tables& t) {
    for (int b = 0; b < 256; ++b) {
        // Goes by way of Unicode: 0x82 in page 437 is U+00E9, which ANSI holds at 0xE9. The
        // reverse map needs its own lookup, since characters missing on one side keep the two from
        // being exact inverses.
        const int toAnsi = reverseLookup(kAnsiToUnicode, b < 0x80 ? b : t.oemUpper[b - 0x80]);
        t.oemToAnsi[b] = static_cast<uint8_t>(toAnsi < 0 ? kReplacement : toAnsi);
        const int toOem = reverseLookup(t.oemUpper, b < 0x80 ? b : kAnsiToUnicode[b - 0x80]);
        t.ansiToOem[b] = static_cast<uint8_t>(toOem < 0 ? kReplacement : toOem);
    }
}

Tables& tables() {
    static Tables t = [] {
        Tables init;
        buildByteMaps(init);
        return init;
    }();
    return t;
}

}  // namespace

// Only 437 and 850 are accepted; another number gives false and leaves the current page in force.
bool setOemCodePage(int codePage) {
    Tables& t = tables();
    if (codePage == 437) t.oemUpper = kOem437ToUnicode;
    else if (codePage == 850) t.oemUpper = kOem850ToUnicode;
    else return false;
    t.codePage = codePage;
    buildByteMaps(t);
    return true;
}

int oemCodePage() { return tables().codePage; }

char32_t oemToUnicode(uint8_t oem) { return oem < 0x80 ? oem : tables().oemUpper[oem - 0x80]; }
int unicodeToOem(char32_t cp) { return reverseLookup(tables().oemUpper, cp); }
char32_t ansiToUnicode(uint8_t ansi) { return ansi < 0x80 ? ansi : kAnsiToUnicode[ansi - 0x80]; }
int unicodeToAnsi(char32_t cp) { return reverseLookup(kAnsiToUnicode, cp); }
uint8_t oemByteToAnsi(uint8_t oem) { return tables().oemToAnsi[oem]; }
uint8_t ansiByteToOem(uint8_t ansi) { return tables().ansiToOem[ansi]; }

char32_t decodeUtf8(std::string_view s, size_t& pos) {
    const auto byte = [&](size_t i) { return static_cast<uint8_t>(s[i]); };
    // `pos` must lie inside `s`. This byte is consumed whatever follows, so a caller looping until
    // the end always gets there.
    const uint8_t lead = byte(pos++);
    if (lead < 0x80) return lead;
    int extra = 0;
    char32_t cp = 0;
    if ((lead & 0xE0) == 0xC0) {
        extra = 1;
        cp = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2;
        cp = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3;
        cp = lead & 0x07;
    } else return 0xFFFD;
    for (int i = 0; i < extra; ++i) {
        // The byte that does not fit is left unread and begins the next character: 0xC3 0x41 gives
        // U+FFFD and then 'A'.
        if (pos >= s.size() || (byte(pos) & 0xC0) != 0x80) return 0xFFFD;
        cp = (cp << 6) | (byte(pos++) & 0x3F);
    }
    static constexpr char32_t kMin[] = {0, 0x80, 0x800, 0x10000};
    // Refuses overlong forms, such as 0xC0 0x80 for 0, as well as surrogates and values past
    // U+10FFFF.
    if (cp < kMin[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0xFFFD;
    return cp;
}

// U+20AC takes the three-byte branch and gives 0xE2 0x82 0xAC. The value is not checked, so it has
// to be a valid code point.
void appendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

namespace {

std::string fromUtf8(std::string_view utf8, int (*lookup)(char32_t), bool* exact) {
    std::string out;
    if (exact) *exact = true;
    for (size_t pos = 0; pos < utf8.size();) {
        const int b = lookup(decodeUtf8(utf8, pos));
        // One character without a byte makes the whole result inexact; conversion still goes on,
        // with the replacement in its place.
        if (b < 0 && exact) *exact = false;
        out += b < 0 ? kReplacement : static_cast<char>(b);
    }
    return out;
}

std::string toUtf8(std::string_view bytes, char32_t (*lookup)(uint8_t)) {
    std::string out;
    for (char c : bytes) appendUtf8(out, lookup(static_cast<uint8_t>(c)));
    return out;
}

}  // namespace

std::string utf8ToOem(std::string_view utf8, bool* exact) { return fromUtf8(utf8, unicodeToOem, exact); }
std::string oemToUtf8(std::string_view oem) { return toUtf8(oem, oemToUnicode); }
std::string ansiToUtf8(std::string_view ansi) { return toUtf8(ansi, ansiToUnicode); }
std::string utf8ToAnsi(std::string_view utf8) { return fromUtf8(utf8, unicodeToAnsi, nullptr); }

}  // namespace charset

namespace {

template <class Map>
void mapBytes(LPCSTR src, LPSTR dst, size_t length, Map map) {
    // Each output byte depends only on the input byte at the same index, so src and dst may be the
    // same buffer, as in AnsiLowerBuff.
    for (size_t i = 0; i < length; ++i) dst[i] = static_cast<char>(map(static_cast<uint8_t>(src[i])));
}

size_t textLength(LPCSTR s) {
    size_t n = 0;
    while (s[n]) ++n;
    return n;
}

}  // namespace

BOOL OemToAnsi(LPCSTR oem, LPSTR ansi) {
    // The + 1 carries the terminator over too; 0 maps to itself.
    mapBytes(oem, ansi, textLength(oem) + 1, charset::oemByteToAnsi);
    return TRUE;
}

BOOL AnsiToOem(LPCSTR ansi, LPSTR oem) {
    mapBytes(ansi, oem, textLength(ansi) + 1, charset::ansiByteToOem);
    return TRUE;
}

// Exactly `length` bytes are mapped; a zero byte among them does not end the run.
void OemToAnsiBuff(LPCSTR oem, LPSTR ansi, UINT length) { mapBytes(oem, ansi, length, charset::oemByteToAnsi); }
void AnsiToOemBuff(LPCSTR ansi, LPSTR oem, UINT length) { mapBytes(ansi, oem, length, charset::ansiByteToOem); }

LPSTR AnsiLower(LPSTR text) {
    AnsiLowerBuff(text, static_cast<UINT>(textLength(text)));
    return text;
}

LPSTR AnsiUpper(LPSTR text) {
    AnsiUpperBuff(text, static_cast<UINT>(textLength(text)));
    return text;
}

UINT AnsiLowerBuff(LPSTR text, UINT length) {
    mapBytes(text, text, length, [](uint8_t b) { return charset::kAnsiLower[b]; });
    return length;
}

UINT AnsiUpperBuff(LPSTR text, UINT length) {
    mapBytes(text, text, length, [](uint8_t b) { return charset::kAnsiUpper[b]; });
    return length;
}

BOOL IsCharAlpha(char c) { return charset::kAnsiAlpha[static_cast<uint8_t>(c)]; }
