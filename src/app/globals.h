// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef QUAX_APP_GLOBALS_H
#define QUAX_APP_GLOBALS_H

// The scale setting before the settings file has given it.
const int SCALE_FROM_SETTINGS = -1;

// The settings of one run: resolution, tile geometry, graphics driver,
// buffering strategy, window scale and the datafile names. Every run starts
// from the high-resolution values and the command line; only the scale is
// kept between runs, in the settings file.
class GLOBALS {
public:
    int tile_size;
    int tile_bevel;
    int scr_w;
    int scr_h;
    int scr_tiles_w;
    int scr_tiles_h;
    int gfx_card;  // Allegro's driver: GFX_AUTODETECT (Auto), _WINDOWED or _FULLSCREEN
    int vm_speed;
    int buffer_mode;  // a BUFFER_MODE (display/buffer_mode.h)
    int scale;        // the window's: 0 Auto, 1 to 4
    bool lores;
    const char* sprite_file;
    const char* font_file;

    GLOBALS();
    GLOBALS(const GLOBALS&) = default;
    GLOBALS& operator=(const GLOBALS&) = default;

    void go_lores();
    void go_hires();
};

extern GLOBALS globals;

#endif
