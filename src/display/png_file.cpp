// SPDX-License-Identifier: GPL-3.0-or-later
// Writing an 8-bit bitmap and its palette as a PNG file.
#include "display/png_file.h"

#include <png.h>

#include <vector>

bool write_png8(FILE* file, BITMAP* bmp, const RGB* pal) {
    if (!file || !bmp || bitmap_color_depth(bmp) != 8) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    std::vector<png_color> colours(256);
    for (int i = 0; i < 256; i++)
        colours[i] = {(png_byte)_rgb_scale_6[pal[i].r], (png_byte)_rgb_scale_6[pal[i].g],
                      (png_byte)_rgb_scale_6[pal[i].b]};
    std::vector<unsigned char> row(bmp->w);
    // libpng reports a failure by jumping back here; nothing below holds
    // anything that needs destroying but the write structures.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, file);
    png_set_IHDR(png, info, bmp->w, bmp->h, 8, PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_set_PLTE(png, info, colours.data(), 256);
    png_write_info(png, info);
    for (int y = 0; y < bmp->h; y++) {
        // Through getpixel, as the frame may be a video page.
        for (int x = 0; x < bmp->w; x++) row[x] = (unsigned char)getpixel(bmp, x, y);
        png_write_row(png, row.data());
    }
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return fflush(file) == 0 && !ferror(file);
}
