// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef QUAX_TESTS_PNG_IMAGE_H
#define QUAX_TESTS_PNG_IMAGE_H

// A PNG file read back as it was written: its size, whether it is a
// palette image of 8 bits, its palette and its pixel values.
#include <string>
#include <vector>

struct PNG_IMAGE {
    int w = 0, h = 0;
    bool palette_8bit = false;
    std::vector<unsigned char> palette;  // r, g, b per entry
    std::vector<unsigned char> pixels;   // one byte per pixel, rows top to bottom
    unsigned char at(int x, int y) const { return pixels[(size_t)y * w + x]; }
};

// False when the file is missing or not a valid PNG.
bool read_png(const std::string& filename, PNG_IMAGE& image);

#endif
