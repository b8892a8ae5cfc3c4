// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef QUAX_ART_PALETTE_H
#define QUAX_ART_PALETTE_H

#include <allegro.h>

// The game palette: 16 rows of 16 entries, the row a hue, the low four bits a
// brightness from dark (0) to bright (15). Index 0 is black, the transparent
// colour of every sprite.
enum RAMP {
    GREY = 0,
    FIRE = 1,
    DEEP_BLUE = 2,
    ICE = 3,
    TEAL = 4,
    RED = 5,
    ORANGE = 6,
    TAN = 7,
    GREEN = 8,
    AMBER = 9,
    MAGENTA = 10,
    YELLOW = 11,
    STEEL = 12,
    VIOLET = 13,
    RUST = 14,
    CYAN = 15
};

// Palette index of brightness b (clamped to 0..15) in a ramp.
int shade(int ramp, int b);

void build_palette(RGB pal[256]);

#endif
