// iconpng: writes one icon of a picture art file as a PNG with transparency, scaled up by a
// whole factor with every pixel kept square (the icon is pixel art), for the desktop's icon theme.
//
//   iconpng ART_FILE ICON_ID SIZE OUTPUT.png
//
// SIZE is a multiple of the icon's 32 pixels. Inverted pixels (which only a screen can show)
// become transparent. The output is written only when everything could be read.
#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "buildtools/art_format.h"

namespace {

bool writeRgbaPng(const std::string& path, int size, const std::vector<uint8_t>& rgba) {
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    bool ok = false;
    if (info && setjmp(png_jmpbuf(png)) == 0) {
        png_init_io(png, file);
        png_set_IHDR(png, info, static_cast<png_uint_32>(size), static_cast<png_uint_32>(size), 8,
                     PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                     PNG_FILTER_TYPE_DEFAULT);
        png_write_info(png, info);
        for (int y = 0; y < size; ++y)
            png_write_row(png, const_cast<png_bytep>(rgba.data() + static_cast<size_t>(y) * size * 4));
        png_write_end(png, nullptr);
        ok = true;
    }
    png_destroy_write_struct(&png, &info);
    ok = std::fclose(file) == 0 && ok;
    if (!ok) std::remove(path.c_str());
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 5) {
        std::cerr << "usage: iconpng ART_FILE ICON_ID SIZE OUTPUT.png\n";
        return 2;
    }
    const std::string artFile = argv[1], output = argv[4];
    const int id = std::atoi(argv[2]), size = std::atoi(argv[3]);
    if (size < art::kIconSize || size % art::kIconSize != 0) {
        std::cerr << "iconpng: SIZE must be a multiple of " << art::kIconSize << "\n";
        return 2;
    }
    std::ifstream in(artFile, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    if (!in) {
        std::cerr << "iconpng: cannot read " << artFile << "\n";
        return 1;
    }
    const art::ParseResult parsed = art::parseArt(text.str(), artFile);
    if (!parsed.error.empty()) {
        std::cerr << parsed.error << "\n";
        return 1;
    }
    const art::Picture* icon = nullptr;
    for (const art::Picture& p : parsed.pictures)
        if (p.kind == art::Kind::Icon && p.id == id && !icon) icon = &p;
    if (!icon) {
        std::cerr << "iconpng: " << artFile << " holds no icon " << id << "\n";
        return 1;
    }
    const int scale = size / art::kIconSize;
    std::vector<uint8_t> rgba(static_cast<size_t>(size) * size * 4, 0);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const uint8_t colour = icon->at(x / scale, y / scale);
            uint8_t* out = &rgba[(static_cast<size_t>(y) * size + x) * 4];
            if (colour >= 16) continue;  // transparent or inverted: left clear
            out[0] = art::kPalette[colour][0];
            out[1] = art::kPalette[colour][1];
            out[2] = art::kPalette[colour][2];
            out[3] = 255;
        }
    }
    if (!writeRgbaPng(output, size, rgba)) {
        std::cerr << "iconpng: cannot write " << output << "\n";
        return 1;
    }
    return 0;
}
