// Reading art files and encoding pictures as resource bytes (little-endian, as the DIB format is).
#include "buildtools/art_format.h"

#include <array>
#include <charconv>
#include <optional>

namespace art {

// Turns the text of an art file into pictures of palette indices, and a picture into the bytes of
// its resource. A Reader walks the text once, maps each character through the legend and keeps
// only values that the picture's kind can hold. The encoders then write header, colour table and
// one or two planes, each through putPlane, which turns the rows over. They check nothing
// themselves and count on the sizes and values the Reader lets through. The colour names and the
// palette share one index, so their orders must stay the same.
const char* const kColourNames[16] = {
    "black",    "darkred", "darkgreen", "darkyellow", "darkblue", "darkmagenta", "darkcyan", "lightgray",
    "darkgray", "red",     "green",     "yellow",     "blue",     "magenta",     "cyan",     "white",
};

// The Windows 16-colour VGA palette.
const uint8_t kPalette[16][3] = {
    {0x00, 0x00, 0x00}, {0x80, 0x00, 0x00}, {0x00, 0x80, 0x00}, {0x80, 0x80, 0x00},
    {0x00, 0x00, 0x80}, {0x80, 0x00, 0x80}, {0x00, 0x80, 0x80}, {0xC0, 0xC0, 0xC0},
    {0x80, 0x80, 0x80}, {0xFF, 0x00, 0x00}, {0x00, 0xFF, 0x00}, {0xFF, 0xFF, 0x00},
    {0x00, 0x00, 0xFF}, {0xFF, 0x00, 0xFF}, {0x00, 0xFF, 0xFF}, {0xFF, 0xFF, 0xFF},
};

namespace {

// Lies outside the pixel values 0 to 17, so an empty legend slot cannot be mistaken for a colour.
constexpr uint8_t kUnmapped = 0xFF;
// Keeps width times height, computed as int, at 1,048,576 or less. The error text in readHeader
// spells the limit out, so both change together.
constexpr int kMaxSide = 1024;

using Legend = std::array<uint8_t, 128>;

Legend defaultLegend() {
    Legend legend;
    legend.fill(kUnmapped);
    const char* chars = "#rgybmc.dRGYBMCW";
    // The position in the string is the palette index: '#' gives 0, '.' gives 7, 'R' gives 9 and
    // 'W' gives 15.
    for (uint8_t colour = 0; colour < 16; ++colour) legend[static_cast<unsigned char>(chars[colour])] = colour;
    legend['_'] = kTransparent;
    legend['~'] = kInverted;
    return legend;
}

std::optional<uint8_t> colourByName(std::string_view name) {
    for (uint8_t colour = 0; colour < 16; ++colour) {
        if (name == kColourNames[colour]) return colour;
    }
    if (name == "transparent") return kTransparent;
    if (name == "inverted") return kInverted;
    return std::nullopt;
}

// Splits at runs of blanks and tabs, so no word is ever empty and a blank line gives no words. The
// words are views into the art text and last only as long as it does.
std::vector<std::string_view> words(std::string_view line) {
    std::vector<std::string_view> out;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
        size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
        if (i > start) out.push_back(line.substr(start, i - start));
    }
    return out;
}

std::optional<int> number(std::string_view text) {
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be the number: "12a" stops early and fails, as does an empty text. "-3"
    // is read as -3, so callers check the range themselves.
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// The label is whatever follows the header's fixed words.
std::string joinFrom(const std::vector<std::string_view>& w, size_t first) {
    std::string out;
    for (size_t i = first; i < w.size(); ++i) {
        if (!out.empty()) out += ' ';
        out += w[i];
    }
    return out;
}

// Dropping the carriage return keeps it from counting as a column of a pixel row. No pixel is lost
// with the blanks, because a legend character is a word of its own and so can't be a blank or a
// tab.
std::string_view trimEnd(std::string_view line) {
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t')) line.remove_suffix(1);
    return line;
}

// A bitmap has no mask and so no transparent or inverted pixels; a cursor has a mask but only
// black (0) and white (15) besides.
bool allowed(Kind kind, uint8_t value) {
    switch (kind) {
    case Kind::Bitmap: return value < 16;
    case Kind::Icon: return true;
    case Kind::Cursor: return value == 0 || value == 15 || value == kTransparent || value == kInverted;
    }
    return false;
}

const char* kindName(Kind kind) {
    switch (kind) {
    case Kind::Bitmap: return "bitmap";
    case Kind::Icon: return "icon";
    case Kind::Cursor: return "cursor";
    }
    return "";
}

// Good for one run, since the position only moves forward. The helpers that find a fault set
// error_ and return false or nothing; run then passes through fail, which adds the file and line.
class Reader {
public:
    Reader(std::string_view text, const std::string& fileName) : text_(text), fileName_(fileName) {}

    ParseResult run() {
        ParseResult result;
        Legend legend = defaultLegend();
        std::string_view line;
        while (nextLine(line)) {
            std::vector<std::string_view> w = words(line);
            // Blank lines and ';' lines are skipped only here, between directives. Inside a
            // picture readRows takes every line as a row. The empty test must come first, as w[0]
            // needs a word.
            if (w.empty() || w[0][0] == ';') continue;
            if (w[0] == "legend") {
                // Changes the legend for the pictures that follow; those already read hold
                // finished values and keep them.
                if (!readLegend(w, legend)) return fail(result);
            } else if (w[0] == "bitmap" || w[0] == "icon" || w[0] == "cursor") {
                std::optional<Picture> picture = readHeader(w);
                if (!picture || !readRows(*picture, legend)) return fail(result);
                result.pictures.push_back(std::move(*picture));
            } else {
                error_ = "unknown directive '" + std::string(w[0]) + "'";
                return fail(result);
            }
        }
        return result;
    }

private:
    bool nextLine(std::string_view& line) {
        if (pos_ >= text_.size()) return false;
        size_t end = text_.find('\n', pos_);
        if (end == std::string_view::npos) end = text_.size();
        line = trimEnd(text_.substr(pos_, end - pos_));
        // Steps over the newline, so a final one yields no extra line: "a\nb\n" gives two lines,
        // just as "a\nb" does.
        pos_ = end + 1;
        ++lineNumber_;
        return true;
    }

    ParseResult& fail(ParseResult& result) {
        // One fault discards the pictures already read too, so a caller never gets part of a file.
        // The line reported is the last one read.
        result.pictures.clear();
        result.error = fileName_ + ":" + std::to_string(lineNumber_) + ": " + error_;
        return result;
    }

    bool readLegend(const std::vector<std::string_view>& w, Legend& legend) {
        if (w.size() != 3 || w[1].size() != 1) {
            error_ = "expected 'legend <character> <colour>'";
            return false;
        }
        unsigned char c = static_cast<unsigned char>(w[1][0]);
        // The legend has 128 slots, so a higher value would index past its end.
        if (c >= 128 || c == ';') {
            error_ = "a legend character is printable ASCII other than ';'";
            return false;
        }
        std::optional<uint8_t> colour = colourByName(w[2]);
        if (!colour) {
            error_ = "unknown colour '" + std::string(w[2]) + "'";
            return false;
        }
        // Replaces an earlier meaning, defaults included; several characters may stand for the
        // same colour.
        legend[c] = *colour;
        return true;
    }

    std::optional<Picture> readHeader(const std::vector<std::string_view>& w) {
        Picture p;
        p.line = lineNumber_;
        std::optional<int> id = w.size() >= 2 ? number(w[1]) : std::nullopt;
        if (!id || *id < 1 || *id > 0xFFFF) {
            error_ = "expected a resource id from 1 to 65535";
            return std::nullopt;
        }
        p.id = *id;
        size_t labelFrom = 2;
        if (w[0] == "bitmap") {
            p.kind = Kind::Bitmap;
            std::string_view size = w.size() >= 3 ? w[2] : std::string_view();
            // "16x12" splits at index 2 into 16 and 12. "16x12x3" fails, because number rejects
            // "12x3"; a missing size word leaves an empty view without an 'x'.
            size_t x = size.find('x');
            std::optional<int> width = x == std::string_view::npos ? std::nullopt : number(size.substr(0, x));
            std::optional<int> height = x == std::string_view::npos ? std::nullopt : number(size.substr(x + 1));
            if (!width || !height || *width < 1 || *height < 1 || *width > kMaxSide || *height > kMaxSide) {
                error_ = "expected a size WIDTHxHEIGHT, each from 1 to 1024";
                return std::nullopt;
            }
            p.width = *width;
            p.height = *height;
            labelFrom = 3;
        } else {
            p.kind = w[0] == "icon" ? Kind::Icon : Kind::Cursor;
            p.width = p.height = kIconSize;
            if (p.kind == Kind::Cursor) {
                std::optional<int> hx = w.size() >= 3 ? number(w[2]) : std::nullopt;
                std::optional<int> hy = w.size() >= 4 ? number(w[3]) : std::nullopt;
                if (!hx || !hy || *hx < 0 || *hy < 0 || *hx >= kIconSize || *hy >= kIconSize) {
                    error_ = "expected a hot spot X Y inside the 32 x 32 cursor";
                    return std::nullopt;
                }
                p.hotX = *hx;
                p.hotY = *hy;
                labelFrom = 4;
            }
        }
        p.name = joinFrom(w, labelFrom);
        return p;
    }

    bool readRows(Picture& p, const Legend& legend) {
        p.pixels.reserve(static_cast<size_t>(p.width * p.height));
        for (int row = 0; row < p.height; ++row) {
            std::string_view line;
            if (!nextLine(line)) {
                error_ = "the file ends after " + std::to_string(row) + " of " + std::to_string(p.height) + " rows";
                return false;
            }
            if (static_cast<int>(line.size()) != p.width) {
                error_ = "row has " + std::to_string(line.size()) + " characters, expected " + std::to_string(p.width);
                return false;
            }
            for (size_t x = 0; x < line.size(); ++x) {
                unsigned char c = static_cast<unsigned char>(line[x]);
                uint8_t value = c < 128 ? legend[c] : kUnmapped;
                // Must come before the check of the kind: allowed accepts any value for an icon,
                // so 0xFF would get in as a pixel.
                if (value == kUnmapped) {
                    error_ = "column " + std::to_string(x + 1) + ": character '" + std::string(1, line[x]) +
                             "' is not in the legend";
                    return false;
                }
                if (!allowed(p.kind, value)) {
                    error_ = "column " + std::to_string(x + 1) + ": a " + kindName(p.kind) + " cannot hold '" +
                             std::string(1, line[x]) + "'";
                    return false;
                }
                p.pixels.push_back(value);
            }
        }
        return true;
    }

    std::string_view text_;
    std::string fileName_;
    size_t pos_ = 0;
    int lineNumber_ = 0;
    std::string error_;
};

// Low byte first: 0x1234 becomes 34 12. Bits above the lowest 16 are dropped.
void putWord(std::vector<uint8_t>& out, uint32_t value) {
    out.push_back(static_cast<uint8_t>(value));
    out.push_back(static_cast<uint8_t>(value >> 8));
}

void putDword(std::vector<uint8_t>& out, uint32_t value) {
    putWord(out, value & 0xFFFF);
    putWord(out, value >> 16);
}

// Rounds the bits up to whole 32-bit units, then counts bytes. 17 pixels of 4 bits are 68 bits:
// (68 + 31) / 32 = 3 units, 12 bytes. The division has to come before the multiplication.
size_t rowBytes(int width, int bitCount) { return static_cast<size_t>((width * bitCount + 31) / 32 * 4); }

// The 40-byte BITMAPINFOHEADER.
void putInfoHeader(std::vector<uint8_t>& out, int width, int height, int bitCount, size_t imageSize, int colours) {
    putDword(out, 40);
    putDword(out, static_cast<uint32_t>(width));
    putDword(out, static_cast<uint32_t>(height));
    putWord(out, 1);
    putWord(out, static_cast<uint32_t>(bitCount));
    putDword(out, 0);  // BI_RGB: uncompressed
    putDword(out, static_cast<uint32_t>(imageSize));
    putDword(out, 0);  // pixels per metre, x and y: unspecified
    putDword(out, 0);
    // Must equal the number of putColour calls that follow, since the pixels are expected right
    // after that many table entries.
    putDword(out, static_cast<uint32_t>(colours));
    putDword(out, 0);  // every colour is important
}

// An RGBQUAD: blue, green, red, reserved.
void putColour(std::vector<uint8_t>& out, const uint8_t rgb[3]) {
    out.push_back(rgb[2]);
    out.push_back(rgb[1]);
    out.push_back(rgb[0]);
    out.push_back(0);
}

// One plane of the picture, bottom row first: each pixel becomes `bitCount` bits (4 or 1, the
// leftmost pixel in the highest bits of its byte), every row padded to a multiple of 4 bytes.
template <class PixelBits>
void putPlane(std::vector<uint8_t>& out, const Picture& p, int bitCount, PixelBits bits) {
    size_t stride = rowBytes(p.width, bitCount);
    int perByte = 8 / bitCount;
    for (int y = p.height - 1; y >= 0; --y) {
        // Starts at zero because the pixels are ORed in; the padding stays zero as well.
        std::vector<uint8_t> row(stride, 0);
        for (int x = 0; x < p.width; ++x) {
            // With 1 bit, pixel 10 goes to byte 1 with shift 5; with 4 bits, pixel 3 goes to byte
            // 1 with shift 0, the low half. `bits` must return a value that fits in bitCount, or
            // it spills into the neighbouring pixels.
            int shift = (perByte - 1 - x % perByte) * bitCount;
            row[static_cast<size_t>(x / perByte)] |= static_cast<uint8_t>(bits(p.at(x, y)) << shift);
        }
        out.insert(out.end(), row.begin(), row.end());
    }
}

bool masked(uint8_t value) { return value == kTransparent || value == kInverted; }

}  // namespace

// The Reader only views the text, but the result owns its strings and pixels and may outlive it.
ParseResult parseArt(std::string_view text, const std::string& fileName) { return Reader(text, fileName).run(); }

std::vector<uint8_t> encodeBitmap(const Picture& p) {
    std::vector<uint8_t> out;
    size_t image = rowBytes(p.width, 4) * static_cast<size_t>(p.height);
    putInfoHeader(out, p.width, p.height, 4, image, 16);
    for (const auto& colour : kPalette) putColour(out, colour);
    // Values pass unchanged: the Reader admits only 0 to 15 for a bitmap, which fits 4 bits.
    putPlane(out, p, 4, [](uint8_t v) { return v; });
    return out;
}

// A transparent pixel is black in the colour image with AND 1 (the screen shows through); an
// inverted one is white with AND 1 (the screen is inverted).
std::vector<uint8_t> encodeIcon(const Picture& p) {
    std::vector<uint8_t> out;
    // Both planes count: for 32 x 32 that is (16 + 4) * 32 = 640 bytes, after 40 of header and 64
    // of colour table.
    size_t image = (rowBytes(p.width, 4) + rowBytes(p.width, 1)) * static_cast<size_t>(p.height);
    putInfoHeader(out, p.width, 2 * p.height, 4, image, 16);
    for (const auto& colour : kPalette) putColour(out, colour);
    putPlane(out, p, 4, [](uint8_t v) -> uint8_t { return v == kTransparent ? 0 : v == kInverted ? 15 : v; });
    putPlane(out, p, 1, [](uint8_t v) -> uint8_t { return masked(v) ? 1 : 0; });
    return out;
}

// AND 1 XOR 0 transparent, AND 0 XOR 0 black, AND 0 XOR 1 white, AND 1 XOR 1 inverted.
std::vector<uint8_t> encodeCursor(const Picture& p) {
    std::vector<uint8_t> out;
    // The hot spot comes before the DIB header, so the header starts at byte 4 of the resource.
    putWord(out, static_cast<uint32_t>(p.hotX));
    putWord(out, static_cast<uint32_t>(p.hotY));
    size_t image = 2 * rowBytes(p.width, 1) * static_cast<size_t>(p.height);
    putInfoHeader(out, p.width, 2 * p.height, 1, image, 2);
    // Black is entry 0 and white entry 1, matching the bits that the first plane below writes.
    putColour(out, kPalette[0]);
    putColour(out, kPalette[15]);
    putPlane(out, p, 1, [](uint8_t v) -> uint8_t { return v == 15 || v == kInverted ? 1 : 0; });
    putPlane(out, p, 1, [](uint8_t v) -> uint8_t { return masked(v) ? 1 : 0; });
    return out;
}

std::vector<uint8_t> encode(const Picture& p) {
    switch (p.kind) {
    case Kind::Bitmap: return encodeBitmap(p);
    case Kind::Icon: return encodeIcon(p);
    case Kind::Cursor: return encodeCursor(p);
    }
    return {};
}

}  // namespace art
