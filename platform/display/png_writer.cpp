// PNG output through libpng.
#include "platform/display/png_writer.h"

#include <png.h>

#include <cstdio>
#include <vector>

#include "platform/gdi/surface.h"

namespace {

// libpng reports errors by longjmp; everything that needs cleaning up lives outside the jump.
bool encode(FILE* file, const Surface& s) {
    // With no error callbacks given, libpng's default handler jumps to the setjmp point below.
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    // Built before setjmp, so the jump back never skips its destructor. One RGB row is reused for
    // the whole image.
    std::vector<png_byte> row(size_t(s.width) * 3);
    // Returns 0 on the first pass; a later libpng error lands here with a nonzero value.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, file);
    png_set_IHDR(png, info, png_uint_32(s.width), png_uint_32(s.height), 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < s.height; ++y) {
        const uint32_t* px = s.row(y);
        for (int x = 0; x < s.width; ++x) {
            // Pixels hold red in bits 16 to 23: 0x00123456 is written as 12 34 56, and the top
            // byte is dropped.
            row[size_t(x) * 3] = png_byte(px[x] >> 16);
            row[size_t(x) * 3 + 1] = png_byte(px[x] >> 8);
            row[size_t(x) * 3 + 2] = png_byte(px[x]);
        }
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace

bool writePng(const Surface& surface, const std::string& path) {
    // encode reads width * height pixels unchecked. The product is taken in size_t, so it cannot
    // overflow int.
    if (surface.width <= 0 || surface.height <= 0 ||
        surface.pixels.size() < size_t(surface.width) * size_t(surface.height))
        return false;
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    const bool ok = encode(file, surface);
    // Closing flushes buffered data, so a full disk may show up only here.
    const bool closed = std::fclose(file) == 0;
    if (ok && closed) return true;
    std::remove(path.c_str());
    return false;
}
