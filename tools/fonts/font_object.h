// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef QUAX_TOOLS_FONT_OBJECT_H
#define QUAX_TOOLS_FONT_OBJECT_H

#include "glyph_renderer.h"
#include "object_bytes.h"

#include <vector>

// A run of consecutive characters, both ends included.
struct CHAR_RANGE {
    unsigned long first;
    unsigned long last;
};

// How a colour font paints its ink: a vertical run along one palette row
// (hue in the high nibble, brightness in the low one), lit from above with
// a dark rim of `pad` pixels around every stroke.
struct SHADING {
    int ramp;    // palette row
    int rim;     // palette index of the rim
    int top;     // cell row where the gradient starts (brightest)
    int bottom;  // cell row where it ends
};

// The FONT object bytes of a one-colour font: Allegro draws every ink pixel
// in the colour the caller gives.
OBJECT_BYTES mono_font(GLYPH_RENDERER& renderer, const std::vector<CHAR_RANGE>& ranges);

// The FONT object bytes of a colour font with its own shading, drawn with
// colour -1; palette index 0 is its paper.
OBJECT_BYTES colour_font(GLYPH_RENDERER& renderer, const std::vector<CHAR_RANGE>& ranges, const SHADING& shading,
                         int pad);

// The 8-bit pixels of one shaded cell, row by row (0 where nothing is drawn).
std::vector<unsigned char> shade_cell(const GLYPH_CELL& cell, const SHADING& shading, int pad);

#endif
