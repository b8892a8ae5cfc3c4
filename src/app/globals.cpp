// SPDX-License-Identifier: GPL-3.0-or-later
// The settings of the run, and the two resolutions they switch between.
#include "app/globals.h"

#include <allegro.h>

#include "display/buffer_mode.h"

GLOBALS globals;

GLOBALS::GLOBALS()
    : scr_tiles_w(20), scr_tiles_h(15), gfx_card(GFX_AUTODETECT_WINDOWED), vm_speed(10000),
      buffer_mode(BUFFER_MEMORY_BLIT), scale(SCALE_FROM_SETTINGS) {
    go_hires();
}

namespace {

// What a resolution decides: the tile geometry, the screen and the data.
struct RESOLUTION_SETTINGS {
    int tile_size, tile_bevel, scr_w, scr_h;
    bool lores;
    const char* sprite_file;
    const char* font_file;
};

const RESOLUTION_SETTINGS LORES = {16, 2, 320, 240, true, "sprites05.dat", "fonts05.dat"};
const RESOLUTION_SETTINGS HIRES = {32, 3, 640, 480, false, "sprites.dat", "fonts.dat"};

void take(GLOBALS& g, const RESOLUTION_SETTINGS& r) {
    g.tile_size = r.tile_size;
    g.tile_bevel = r.tile_bevel;
    g.scr_w = r.scr_w;
    g.scr_h = r.scr_h;
    g.lores = r.lores;
    g.sprite_file = r.sprite_file;
    g.font_file = r.font_file;
}

}  // namespace

void GLOBALS::go_lores() { take(*this, LORES); }

void GLOBALS::go_hires() { take(*this, HIRES); }
