// The settings of the run, and the two resolutions they switch between.
#include "app/globals.h"

GLOBALS globals;

GLOBALS::GLOBALS()
    : scr_tiles_w(20), scr_tiles_h(15), gfx_card(2), vm_speed(10000), buffer_mode(2), scale(SCALE_FROM_SETTINGS) {
    go_hires();
}

void GLOBALS::go_lores() {
    tile_size = 16;
    tile_bevel = 2;
    scr_w = 320;
    scr_h = 240;
    lores = true;
    sprite_file = "sprites05.dat";
    font_file = "fonts05.dat";
}

void GLOBALS::go_hires() {
    tile_size = 32;
    tile_bevel = 3;
    scr_w = 640;
    scr_h = 480;
    lores = false;
    sprite_file = "sprites.dat";
    font_file = "fonts.dat";
}
