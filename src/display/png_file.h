// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef QUAX_DISPLAY_PNG_FILE_H
#define QUAX_DISPLAY_PNG_FILE_H

#include <allegro.h>

#include <cstdio>

// Writes an 8-bit bitmap as a palette PNG of its size to an open file: its
// pixel values as they are, the palette's 6-bit colours widened to 8 bits
// as the screen shows them. False when it could not be written.
bool write_png8(FILE* file, BITMAP* bmp, const RGB* pal);

#endif
