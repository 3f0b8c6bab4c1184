// DOS name rules and host name aliases.
#include "platform/dos/names.h"

#include <algorithm>
#include <cstring>

#include "platform/kernel/charset.h"

namespace dos {
namespace {

// Simple case pairs of the letters the OEM code pages hold: Latin-1 and basic Greek.
char32_t unicodeUpper(char32_t c) {
    if (c >= 'a' && c <= 'z') return c - 32;
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 32;
    if (c == 0xFF) return 0x178;
    if (c >= 0x3B1 && c <= 0x3C9 && c != 0x3C2) return c - 32;
    return c;
}

char32_t unicodeLower(char32_t c) {
    if (c >= 'A' && c <= 'Z') return c + 32;
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 32;
    if (c == 0x178) return 0xFF;
    if (c >= 0x391 && c <= 0x3A9 && c != 0x3A2) return c + 32;
    return c;
}

struct CaseTables {
    int codePage = 0;
    std::array<uint8_t, 256> upper{};
    std::array<uint8_t, 256> lower{};
};

CaseTables& caseTables() {
    static CaseTables tables;
    if (tables.codePage != charset::oemCodePage()) {
        tables.codePage = charset::oemCodePage();
        for (int b = 0; b < 256; ++b) {
            const char32_t cp = charset::oemToUnicode(static_cast<uint8_t>(b));
            const int up = charset::unicodeToOem(unicodeUpper(cp));
            const int low = charset::unicodeToOem(unicodeLower(cp));
            tables.upper[b] = static_cast<uint8_t>(up < 0 ? b : up);
            tables.lower[b] = static_cast<uint8_t>(low < 0 ? b : low);
        }
    }
    return tables;
}

// Fills one field of a pattern; false when it holds a forbidden character or is too long.
bool parsePatternField(std::string_view text, char* field, size_t width) {
    size_t out = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const uint8_t c = static_cast<uint8_t>(text[i]);
        if (c == '*') {
            while (out < width) field[out++] = '?';
            return true;  // DOS ignores what follows a star in its field
        }
        if (out == width) return false;
        if (c == '?') field[out++] = '?';
        else if (isNameChar(c)) field[out++] = static_cast<char>(oemUpper(c));
        else return false;
    }
    return true;
}

uint64_t fnv1a(std::string_view text) {
    uint64_t h = 0xcbf29ce484222325ull;
    for (char c : text) {
        h ^= static_cast<uint8_t>(c);
        h *= 0x100000001b3ull;
    }
    return h;
}

// Spreads the bits of a 64-bit value over all of it (the finaliser of splitmix64), so that
// neighbouring candidates of one name and similar names give unrelated digits.
uint64_t mix(uint64_t x) {
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ull;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebull;
    return x ^ (x >> 31);
}

static_assert(ALIAS_DIGITS == 4, "ALIAS_NUMBERS is 36 to the power of ALIAS_DIGITS");

// Appends the characters of a host text (UTF-8) that a DOS name can hold, upper-cased in OEM, up
// to `limit` of them; dots and every character without an OEM counterpart are passed over.
void appendUsable(std::string& out, std::string_view text, size_t limit) {
    size_t taken = 0;
    for (size_t pos = 0; pos < text.size() && taken < limit;) {
        const char32_t cp = charset::decodeUtf8(text, pos);
        const int oem = cp == 0xFFFD ? -1 : charset::unicodeToOem(cp);
        if (oem < 0 || !isNameChar(static_cast<uint8_t>(oem))) continue;
        out += static_cast<char>(oemUpper(static_cast<uint8_t>(oem)));
        ++taken;
    }
}

}  // namespace

uint8_t oemUpper(uint8_t c) { return caseTables().upper[c]; }
uint8_t oemLower(uint8_t c) { return caseTables().lower[c]; }

std::string upperName(std::string_view oem) {
    std::string out(oem);
    for (char& c : out) c = static_cast<char>(oemUpper(static_cast<uint8_t>(c)));
    return out;
}

std::string lowerName(std::string_view oem) {
    std::string out(oem);
    for (char& c : out) c = static_cast<char>(oemLower(static_cast<uint8_t>(c)));
    return out;
}

namespace {

constexpr std::array<bool, 256> usableNameBytes() {
    std::array<bool, 256> table{};
    for (int b = 0x21; b < 256; ++b) table[b] = b != 0x7F && b != '.';
    for (const char* c = "\"*+,/:;<=>?[\\]|"; *c; ++c) table[static_cast<uint8_t>(*c)] = false;
    return table;
}
constexpr std::array<bool, 256> kUsableNameBytes = usableNameBytes();

}  // namespace

bool isNameChar(uint8_t c) { return kUsableNameBytes[c]; }

std::optional<Fcb> parseName(std::string_view name) {
    Fcb fcb;
    fcb.fill(' ');
    const size_t dot = name.find('.');
    const std::string_view base = name.substr(0, dot);
    const std::string_view ext = dot == std::string_view::npos ? std::string_view() : name.substr(dot + 1);
    if (base.empty() || base.size() > 8 || ext.size() > 3) return std::nullopt;
    const std::array<uint8_t, 256>& upper = caseTables().upper;
    for (size_t i = 0; i < base.size(); ++i) {
        const uint8_t c = static_cast<uint8_t>(base[i]);
        if (!isNameChar(c)) return std::nullopt;
        fcb[i] = static_cast<char>(upper[c]);
    }
    for (size_t i = 0; i < ext.size(); ++i) {
        const uint8_t c = static_cast<uint8_t>(ext[i]);
        if (!isNameChar(c)) return std::nullopt;  // also a second dot
        fcb[8 + i] = static_cast<char>(upper[c]);
    }
    return fcb;
}

std::string fcbToName(const Fcb& fcb) {
    char name[12];
    size_t length = 0;
    for (size_t i = 0; i < 8 && fcb[i] != ' '; ++i) name[length++] = fcb[i];
    if (fcb[8] != ' ') {
        name[length++] = '.';
        for (size_t i = 8; i < 11 && fcb[i] != ' '; ++i) name[length++] = fcb[i];
    }
    return std::string(name, length);
}

Fcb dotFcb(int dots) {
    Fcb fcb;
    fcb.fill(' ');
    for (int i = 0; i < dots; ++i) fcb[static_cast<size_t>(i)] = '.';
    return fcb;
}

std::optional<Fcb> parsePattern(std::string_view pattern) {
    if (pattern == ".") return dotFcb(1);
    if (pattern == "..") return dotFcb(2);
    Fcb fcb;
    fcb.fill(' ');
    const size_t dot = pattern.find('.');
    const std::string_view base = pattern.substr(0, dot);
    const std::string_view ext = dot == std::string_view::npos ? std::string_view() : pattern.substr(dot + 1);
    if (base.empty()) return std::nullopt;
    if (!parsePatternField(base, fcb.data(), 8) || !parsePatternField(ext, fcb.data() + 8, 3)) return std::nullopt;
    return fcb;
}

bool matchesPattern(const Fcb& pattern, const Fcb& name) {
    const std::array<uint8_t, 256>& upper = caseTables().upper;
    for (size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '?') continue;
        if (pattern[i] != static_cast<char>(upper[static_cast<uint8_t>(name[i])])) return false;
    }
    return true;
}

bool ownDosForm(std::string_view hostName, Fcb& fcb) {
    // Printable ASCII is the same in UTF-8 and in every OEM code page; other bytes are converted.
    std::string converted;
    std::string_view oem = hostName;
    if (std::any_of(hostName.begin(), hostName.end(), [](char c) { return static_cast<uint8_t>(c) >= 0x7F; })) {
        bool exact = false;
        converted = charset::utf8ToOem(hostName, &exact);
        if (!exact) return false;
        oem = converted;
    }
    const std::optional<Fcb> parsed = parseName(oem);
    // The name keeps every character of `oem`, upper case, unless a final "." was dropped: "name."
    // does not survive the round trip.
    if (!parsed || oem.back() == '.') return false;
    fcb = *parsed;
    return true;
}

std::optional<std::string> exactDosName(std::string_view hostName) {
    Fcb fcb;
    if (!ownDosForm(hostName, fcb)) return std::nullopt;
    return fcbToName(fcb);
}

uint32_t aliasNumber(std::string_view hostName, unsigned candidate) {
    return static_cast<uint32_t>(mix(fnv1a(hostName) + candidate * 0x9e3779b97f4a7c15ull) % ALIAS_NUMBERS);
}

std::string aliasName(std::string_view hostName, unsigned candidate) {
    return aliasWithNumber(hostName, aliasNumber(hostName, candidate));
}

std::string aliasWithNumber(std::string_view hostName, uint32_t number) {
    // The extension is the part after the last dot, unless that dot begins the name.
    const size_t dot = hostName.rfind('.');
    const bool hasExtension = dot != std::string_view::npos && dot > 0;
    std::string alias;
    appendUsable(alias, hasExtension ? hostName.substr(0, dot) : hostName, ALIAS_PREFIX);
    alias += '~';
    static constexpr char kDigits[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    number %= ALIAS_NUMBERS;
    char digits[ALIAS_DIGITS];
    for (size_t i = ALIAS_DIGITS; i-- > 0; number /= 36) digits[i] = kDigits[number % 36];
    alias.append(digits, ALIAS_DIGITS);
    if (hasExtension) {
        std::string ext;
        appendUsable(ext, hostName.substr(dot + 1), 3);
        if (!ext.empty()) alias += "." + ext;
    }
    return alias;
}

std::string newHostName(std::string_view dosName) { return charset::oemToUtf8(lowerName(dosName)); }

}  // namespace dos
