// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef QUAX_ART_PNG_FILE_H
#define QUAX_ART_PNG_FILE_H

#include <allegro.h>

#include <vector>

// The picture as rows of red, green, blue and alpha bytes through the
// palette (6 bits per component, widened to 8), colour 0 fully transparent
// as in every sprite.
std::vector<unsigned char> rgba_pixels(BITMAP* bmp, const RGB pal[256]);

// Writes an 8-bit bitmap as a PNG file of those bytes. No time stamp or other varying chunk, so
// two runs give identical files. False when the file cannot be written.
bool save_png(const char* filename, BITMAP* bmp, const RGB pal[256]);

#endif
