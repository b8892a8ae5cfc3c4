/*
 * Writes a bitmap to disk through libpng, one row at a time, turning each pixel into red, green
 * and blue bytes by the bitmap's own colour depth. A file that cannot be opened, a libpng error
 * and a failed close each give false.
 */
#include "png_file.h"

#include <png.h>

#include <cstdio>
#include <vector>

bool write_png(const char* filename, BITMAP* bmp) {
    FILE* f = fopen(filename, "wb");
    if (!f) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // A libpng error while writing jumps back to this setjmp, so one branch cleans up for it and
    // for a failed set-up.
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        fclose(f);
        return false;
    }
    png_init_io(png, f);
    png_set_IHDR(png, info, bmp->w, bmp->h, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    std::vector<png_byte> row((size_t)bmp->w * 3);
    const int depth = bitmap_color_depth(bmp);
    for (int y = 0; y < bmp->h; y++) {
        for (int x = 0; x < bmp->w; x++) {
            int c = getpixel(bmp, x, y);
            row[x * 3] = (png_byte)getr_depth(depth, c);
            row[x * 3 + 1] = (png_byte)getg_depth(depth, c);
            row[x * 3 + 2] = (png_byte)getb_depth(depth, c);
        }
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return fclose(f) == 0;
}
