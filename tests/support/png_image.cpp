// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a PNG file back for a test.
#include "png_image.h"

#include <png.h>

#include <cstdio>

// Reads a whole PNG with libpng into size, palette and, for 8-bit palette images alone, pixel
// values.
bool read_png(const std::string& filename, PNG_IMAGE& image) {
    image = PNG_IMAGE();
    FILE* f = fopen(filename.c_str(), "rb");
    if (!f) return false;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // An error in any later libpng call jumps back here and ends in this branch. By then image may
    // already hold a size or a palette.
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        fclose(f);
        return false;
    }
    png_init_io(png, f);
    png_read_info(png, info);
    image.w = (int)png_get_image_width(png, info);
    image.h = (int)png_get_image_height(png, info);
    image.palette_8bit = png_get_color_type(png, info) == PNG_COLOR_TYPE_PALETTE && png_get_bit_depth(png, info) == 8;
    png_colorp colours = nullptr;
    int n = 0;
    if (png_get_PLTE(png, info, &colours, &n))
        for (int i = 0; i < n; i++)
            image.palette.insert(image.palette.end(), {colours[i].red, colours[i].green, colours[i].blue});
    const size_t row_bytes = png_get_rowbytes(png, info);
    std::vector<unsigned char> data(row_bytes * image.h);
    std::vector<png_bytep> rows(image.h);
    // libpng writes through these pointers, so data must not be resized after this.
    for (int y = 0; y < image.h; y++) rows[y] = &data[y * row_bytes];
    png_read_image(png, rows.data());
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    fclose(f);
    // Here a row is exactly w bytes, as PNG_IMAGE::at assumes. Other kinds of image leave pixels
    // empty.
    if (image.palette_8bit) image.pixels = data;
    return true;
}
