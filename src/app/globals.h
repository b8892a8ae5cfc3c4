#ifndef QUAX_APP_GLOBALS_H
#define QUAX_APP_GLOBALS_H

// The settings of one run: resolution, tile geometry, graphics driver,
// buffering strategy and the datafile names. Never saved; every run starts
// from the high-resolution values and the command line.
class GLOBALS {
public:
    int tile_size;
    int tile_bevel;
    int scr_w;
    int scr_h;
    int scr_tiles_w;
    int scr_tiles_h;
    int color_depth;
    int gfx_card;
    int vm_speed;
    int buffer_mode;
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
