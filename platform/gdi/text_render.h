// Drawing and measuring runs of ANSI text in a font, with tab stops. Platform-internal: the text
// functions of the API (TextOut, TabbedTextOut, DrawText) are built on these.
#pragma once

#include "platform/gdi/font.h"
#include "platform/gdi/raster.h"

namespace gdi {

// Where tabs go: with no stops every `spacing` pixels, else at the given positions; all measured
// from `origin`. Beyond the last position tabs fall back to `spacing`.
struct TabStops {
    int count = 0;
    const int* stops = nullptr;
    int spacing = 56;
    int origin = 0;

    int next(int x) const;
};

// The width of the text with tabs expanded (tabs == nullptr: tabs are ordinary glyphs), starting at x.
int textWidth(FontFace& face, const char* text, int count, const TabStops* tabs, int x = 0);
// The x offset of character `index` from the text's start.
int textOffset(FontFace& face, const char* text, int index, const TabStops* tabs, int x = 0);

// Draws the glyphs with the cell's top-left at device (x, y), only inside `box` and the clip;
// returns the width drawn.
int drawGlyphs(const Raster& r, FontFace& face, int x, int y, const char* text, int count, uint32_t color,
               const RECT& box, const TabStops* tabs);

// The device rectangle that holds everything: "no clipping box".
constexpr RECT kNoBox{-0x40000000, -0x40000000, 0x40000000, 0x40000000};

}  // namespace gdi
