// SPDX-License-Identifier: GPL-3.0-or-later
// The fonts and the ranges of sprites the game draws with, checked in the loaded datafiles.
#include "display/needed_objects.h"

#include <cstdio>

#include "display/fonts.h"
#include "display/sprite_index.h"
#include "display/spritesys.h"

namespace {

const int NR_FONTS = 4;

}  // namespace

bool has_needed_fonts(FONTS& fonts, const char* filename) {
    for (int i = 0; i < NR_FONTS; i++) {
        if (fonts.get_font(i) != fonts.default_font) continue;
        fprintf(stderr, "quax: the font datafile %s has no font at object %d\n", filename, i);
        return false;
    }
    return true;
}

bool has_needed_sprites(SPRITESYS& sprites, const char* filename) {
    // Every object of the file but the palette and the spares.
    for (const SPRITE_OBJECT_RUN& run : SPRITE_OBJECT_RUNS) {
        if (run.spare || run.first == SPRITE_PALETTE) continue;
        for (int i = run.first; i < run.first + run.frames; i++) {
            if (sprites.get_sprite(i)) continue;
            fprintf(stderr, "quax: the sprite datafile %s has no bitmap at object %d\n", filename, i);
            return false;
        }
    }
    return true;
}
