// SPDX-License-Identifier: GPL-3.0-or-later
// The built data of the game loaded once for a benchmark program, headless, as the game loads it for a
// 640x480 game: the sprites with their masks, the fonts and the sounds (a sample that plays draws a
// random pitch, so a game's course needs them).
#ifndef QUAX_BENCH_GAME_DATA_H
#define QUAX_BENCH_GAME_DATA_H

#include <allegro.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "app/globals.h"
#include "display/fonts.h"
#include "display/soundsys.h"
#include "display/spritesys.h"

inline void use_game_data() {
    static bool loaded = [] {
        install_allegro(SYSTEM_NONE, &errno, atexit);
        set_color_depth(8);
        globals.go_hires();
        if (chdir(QUAX_DATA_DIR) != 0) abort();
        spritesys.load(globals.sprite_file);
        fonts = new FONTS(globals.font_file);
        soundsys.load("sounds.dat");
        return true;
    }();
    (void)loaded;
}

#endif
