// FreeType-backed fonts: monochrome glyphs at a fixed pixel size, cached per ANSI byte.
//
// The metrics follow from the face at kPixelSize: ascent = the face's ascender plus one row of
// leading above (a bitmap system font has it too), descent = its descender, the average width is
// the advance of "x" (as for raster fonts), the maximum width the widest ANSI glyph.
#include "platform/gdi/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cstdio>

#include "platform/kernel/charset.h"
#include "platform/win16/profile.h"

namespace gdi {

namespace {

// Turns single ANSI bytes into lists of horizontal pixel runs, rasterised by FreeType or drawn as
// hollow boxes when no face opens. The accessors go through load(), which tries the candidate
// files once, fills metrics_ and, with a face, renders the whole cache. Without a face the metrics
// keep their defaults and glyph() makes boxes on demand. Metrics must be set before glyphs,
// because both drawing paths place their rows from metrics_.ascent.
const char* defaultFile(FontFace::Family family) {
    return family == FontFace::Family::System ? "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
                                              : "/usr/share/fonts/truetype/dejavu/DejaVuSansMono-Bold.ttf";
}

// Rounds 26.6 fixed point up to whole pixels: 704 (exactly 11) gives 11, 705 gives 12.
int ceil26_6(FT_Pos v) { return int((v + 63) >> 6); }

}  // namespace

struct FontFace::FreeType {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    // The face goes first: FT_Done_FreeType also destroys the library's faces, so the opposite
    // order would release a dead face.
    ~FreeType() {
        if (face) FT_Done_Face(face);
        if (library) FT_Done_FreeType(library);
    }
};

FontFace::FontFace(Family family, std::string configured, std::string fallback)
    : family_(family), configured_(std::move(configured)), fallback_(std::move(fallback)) {
    if (fallback_.empty()) fallback_ = defaultFile(family);
}

// Defined here because the unique_ptr member needs the complete FreeType type to delete it.
FontFace::~FontFace() = default;

void FontFace::load() {
    if (tried_) return;
    // Set before any work, so a failed load is not repeated and its messages appear once.
    tried_ = true;
    auto ft = std::make_unique<FreeType>();
    if (FT_Init_FreeType(&ft->library) != 0) {
        std::fprintf(stderr, "ZAN: FreeType could not start; text is drawn as boxes\n");
        ft->library = nullptr;
    }
    // Succeeds only with a face that is open and sized. Each failure leaves ft->face null, so the
    // next path can be tried and the destructor releases nothing twice.
    auto open = [&](const std::string& path) {
        if (!ft->library || path.empty()) return false;
        if (FT_New_Face(ft->library, path.c_str(), 0, &ft->face) != 0) {
            ft->face = nullptr;
            return false;
        }
        if (FT_Set_Pixel_Sizes(ft->face, 0, kPixelSize) != 0) {
            FT_Done_Face(ft->face);
            ft->face = nullptr;
            return false;
        }
        file_ = path;
        return true;
    };
    const std::string& fallback = fallback_;
    if (!configured_.empty() && !open(configured_)) {
        std::fprintf(stderr, "ZAN: cannot read the font file %s; using %s\n", configured_.c_str(), fallback.c_str());
    }
    // The library test keeps this message quiet when FreeType itself did not start, which has been
    // reported above.
    if (!ft->face && !open(fallback) && ft->library) {
        std::fprintf(stderr, "ZAN: cannot read the font file %s; text is drawn as boxes\n", fallback.c_str());
    }
    // Ownership moves only with a usable face, so a non-null ft_ implies a face; otherwise the
    // local object frees the library on return.
    if (ft->face) ft_ = std::move(ft);

    metrics_ = FontMetrics{};
    metrics_.fixedPitch = family_ == Family::Fixed;
    if (!ft_) return;
    const FT_Size_Metrics& m = ft_->face->size->metrics;
    metrics_.ascent = ceil26_6(m.ascender) + 1;
    // FreeType's descender is negative below the baseline: -192 becomes 192, or 3 pixels.
    metrics_.descent = ceil26_6(-m.descender);
    metrics_.height = metrics_.ascent + metrics_.descent;
    metrics_.internalLeading = metrics_.height - kPixelSize;
    metrics_.externalLeading = 0;
    metrics_.weight = (ft_->face->style_flags & FT_STYLE_FLAG_BOLD) ? 700 : 400;
    // Render every glyph now: the widest one is the maximum width, and the cache is full.
    int widest = 0;
    // Ascent and height are final by now, as renderGlyph needs them. A glyph that fails to load
    // gets a box of the default average width, since the real one is set only after the loop.
    for (int c = 0; c < 256; ++c) {
        renderGlyph(uint8_t(c), glyphs_[size_t(c)]);
        cached_[size_t(c)] = true;
        if (c >= 0x20) widest = std::max(widest, glyphs_[size_t(c)].advance);
    }
    // At least 1, because DrawText multiplies it into its tab spacing.
    metrics_.aveCharWidth = std::max(1, glyphs_['x'].advance);
    metrics_.maxCharWidth = widest;
}

bool FontFace::loaded() {
    load();
    return ft_ != nullptr;
}

const std::string& FontFace::file() {
    load();
    return file_;
}

const FontMetrics& FontFace::metrics() {
    load();
    return metrics_;
}

const Glyph& FontFace::glyph(uint8_t ansi) {
    load();
    Glyph& g = glyphs_[ansi];
    if (!cached_[ansi]) {
        if (ft_) {
            renderGlyph(ansi, g);
        } else {
            boxGlyph(ansi, g);
        }
        cached_[ansi] = true;
    }
    return g;
}

int FontFace::width(const char* text, int count) {
    int w = 0;
    for (int i = 0; i < count; ++i) w += advance(uint8_t(text[i]));
    return w;
}

void FontFace::renderGlyph(uint8_t ansi, Glyph& out) {
    out = Glyph{};
    FT_Face face = ft_->face;
    const FT_UInt index = FT_Get_Char_Index(face, FT_ULong(charset::ansiToUnicode(ansi)));
    if (FT_Load_Glyph(face, index, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO | FT_LOAD_MONOCHROME) != 0) {
        boxGlyph(ansi, out);
        return;
    }
    const FT_GlyphSlot slot = face->glyph;
    // Rounds to the nearest pixel: 479 gives 7, 480 (7.5) gives 8.
    out.advance = int((slot->advance.x + 32) >> 6);
    const FT_Bitmap& bm = slot->bitmap;
    if (bm.pixel_mode != FT_PIXEL_MODE_MONO) return;
    // bitmap_top counts upwards from the baseline, cell rows downwards from the top: with ascent
    // 13 and bitmap_top 9 the first row is 4.
    const int top = metrics_.ascent - slot->bitmap_top;
    for (unsigned row = 0; row < bm.rows; ++row) {
        const int y = top + int(row);
        if (y < 0 || y >= metrics_.height) continue;  // keep every pixel inside the cell
        const unsigned char* bits = bm.buffer + ptrdiff_t(row) * bm.pitch;
        int runStart = -1;
        // Runs one column past the bitmap; that column counts as unset and closes a run touching
        // the right edge. In an 8-pixel row, bits 0x07 give the run 5 to 8.
        for (unsigned col = 0; col <= bm.width; ++col) {
            const bool on = col < bm.width && (bits[col >> 3] & (0x80 >> (col & 7)));
            if (on && runStart < 0) runStart = int(col);
            if (!on && runStart >= 0) {
                out.runs.push_back(
                    GlyphRun{int16_t(y), int16_t(slot->bitmap_left + runStart), int16_t(slot->bitmap_left + int(col))});
                runStart = -1;
            }
        }
    }
}

// Draws a hollow box ten rows high standing on the baseline. With ascent 13 and advance 7 it
// covers rows 3 to 12 and columns 1 to 5, leaving a blank column on either side. Blanks only
// advance.
void FontFace::boxGlyph(uint8_t ansi, Glyph& out) const {
    out = Glyph{};
    out.advance = metrics_.aveCharWidth;
    if (ansi == ' ' || ansi == 0xA0) return;
    const int x0 = 1, x1 = out.advance - 1;
    const int y0 = metrics_.ascent - 10, y1 = metrics_.ascent;
    out.runs.push_back(GlyphRun{int16_t(y0), int16_t(x0), int16_t(x1)});
    for (int y = y0 + 1; y < y1 - 1; ++y) {
        out.runs.push_back(GlyphRun{int16_t(y), int16_t(x0), int16_t(x0 + 1)});
        out.runs.push_back(GlyphRun{int16_t(y), int16_t(x1 - 1), int16_t(x1)});
    }
    out.runs.push_back(GlyphRun{int16_t(y1 - 1), int16_t(x0), int16_t(x1)});
}

std::string systemFontFile() {
    char path[512] = {};
    GetProfileString("Fonts", "System", "", path, int(sizeof path));
    return path;
}

FontFace& systemFace() {
    // Never deleted, so the pointers kept in the stock fonts stay valid until the process ends.
    static FontFace* face = new FontFace(FontFace::Family::System, systemFontFile());
    return *face;
}

FontFace& fixedFace() {
    static FontFace* face = new FontFace(FontFace::Family::Fixed, std::string());
    return *face;
}

}  // namespace gdi
