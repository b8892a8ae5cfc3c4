// SPDX-License-Identifier: GPL-3.0-or-later
// Writing an 8-bit bitmap as an RGBA PNG file that is the same on every build.
#include "art/png_file.h"

#include <png.h>

#include <cstdio>
#include <vector>

namespace {

unsigned char widened(unsigned char six_bits) { return (unsigned char)((six_bits << 2) | (six_bits >> 4)); }

// The header and the rows; false when libpng failed (it reports a failure by
// jumping back to the setjmp, so nothing here may change after it).
bool write_png(png_structp png, png_infop info, FILE* f, int w, int h, png_bytep* rows) {
    if (setjmp(png_jmpbuf(png)) != 0) return false;
    png_init_io(png, f);
    png_set_IHDR(png, info, w, h, 8, PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    png_write_image(png, rows);
    png_write_end(png, nullptr);
    return true;
}

}  // namespace

std::vector<unsigned char> rgba_pixels(BITMAP* bmp, const RGB pal[256]) {
    std::vector<unsigned char> out;
    out.reserve((size_t)bmp->w * bmp->h * 4);
    for (int y = 0; y < bmp->h; y++)
        for (int x = 0; x < bmp->w; x++) {
            const int c = getpixel(bmp, x, y);
            const RGB& rgb = pal[c];
            out.insert(out.end(), {widened(rgb.r), widened(rgb.g), widened(rgb.b), (unsigned char)(c == 0 ? 0 : 255)});
        }
    return out;
}

bool save_png(const char* filename, BITMAP* bmp, const RGB pal[256]) {
    std::vector<unsigned char> pixels = rgba_pixels(bmp, pal);
    std::vector<png_bytep> rows;
    for (int y = 0; y < bmp->h; y++) rows.push_back(&pixels[(size_t)y * bmp->w * 4]);

    FILE* f = fopen(filename, "wb");
    if (!f) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    bool ok = info && write_png(png, info, f, bmp->w, bmp->h, rows.data());
    png_destroy_write_struct(&png, &info);
    ok = fclose(f) == 0 && ok;
    if (!ok) remove(filename);
    return ok;
}
