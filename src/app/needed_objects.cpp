// The fonts and the ranges of sprites the game draws with, checked in the loaded datafiles.
#include "app/needed_objects.h"

#include <cstdio>

#include "display/fonts.h"
#include "display/spritesys.h"

namespace {

const int NR_FONTS = 4;

// The first and last index of each run of sprites that the game draws.
const int needed_sprites[][2] = {
    {0, 0},    // the city background
    {1, 4},    // the fast flyer, the mine's three frames
    {6, 17},   // the two bullets, the marker tile, the nine power-up icons
    {19, 27},  // the frap bolt's eight frames, the slow flyer
    {29, 29},  // the laser beam
    {31, 44},  // the mag ray's six frames, the menu background, the gunner's five frames, both bosses
    {46, 47},  // the medium flyer, the ship
    {49, 49},  // the ship while invulnerable
    {51, 99},  // the mountains, the explosion's 48 frames
};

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
    for (const auto& run : needed_sprites)
        for (int i = run[0]; i <= run[1]; i++) {
            if (sprites.get_sprite(i)) continue;
            fprintf(stderr, "quax: the sprite datafile %s has no bitmap at object %d\n", filename, i);
            return false;
        }
    return true;
}
