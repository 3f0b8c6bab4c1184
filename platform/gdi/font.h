// The fonts of the GDI: a TrueType face rendered by FreeType in monochrome at a fixed pixel size,
// with integral advances and a glyph cache per ANSI byte. Platform-internal.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace gdi {

// One horizontal run of set pixels of a glyph: row y (0 = top of the character cell) from x0 up
// to x1 (exclusive), relative to the pen position.
struct GlyphRun {
    int16_t y;
    int16_t x0;
    int16_t x1;
};

struct Glyph {
    int advance = 0;
    std::vector<GlyphRun> runs;  // only rows inside the cell
};

struct FontMetrics {
    int height = 16;
    int ascent = 13;
    int descent = 3;
    int internalLeading = 3;
    int externalLeading = 0;
    int aveCharWidth = 7;
    int maxCharWidth = 14;
    int weight = 700;
    bool fixedPitch = false;
};

class FontFace {
public:
    enum class Family { System, Fixed };
    // Where to look for the font: `configured` first (a missing file is reported once on standard
    // error), then `fallback` (empty: the family's default file); without either, glyphs are boxes.
    FontFace(Family family, std::string configured, std::string fallback = {});
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    const FontMetrics& metrics();
    const Glyph& glyph(uint8_t ansi);
    int advance(uint8_t ansi) { return glyph(ansi).advance; }
    int width(const char* text, int count);
    // True when a font file was loaded (false: glyphs are boxes).
    bool loaded();
    // The file in use, empty when none.
    const std::string& file();

    // The pixel size glyphs are rendered at.
    static constexpr int kPixelSize = 12;

private:
    struct FreeType;
    void load();
    void renderGlyph(uint8_t ansi, Glyph& out);
    void boxGlyph(uint8_t ansi, Glyph& out) const;

    Family family_;
    std::string configured_;
    std::string fallback_;
    bool tried_ = false;
    std::unique_ptr<FreeType> ft_;
    std::string file_;
    FontMetrics metrics_;
    std::array<Glyph, 256> glyphs_;
    std::array<bool, 256> cached_{};
};

// The TrueType file of the system font (WIN.INI [Fonts] System=, a host path); empty when not set.
std::string systemFontFile();

// The proportional system font (SYSTEM_FONT, ANSI_VAR_FONT) and the fixed one (the *_FIXED_FONTs).
FontFace& systemFace();
FontFace& fixedFace();

}  // namespace gdi
