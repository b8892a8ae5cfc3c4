// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as a level image: loaded as the game loads its levels, and, when
// a map came of it, read at its corners and past its edges and painted.
#include <allegro.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>

#include "app/globals.h"
#include "input_file.h"
#include "level/level.h"

static INPUT_FILE level_file("level.pcx");

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    install_allegro(SYSTEM_NONE, &errno, atexit);
    set_color_depth(8);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (!level_file.write(data, size)) return 0;
    LEVEL level;
    const bool loaded = level.load_tile_data(level_file.name());
    const int w = level.get_width(), h = level.get_height();
    if (loaded != (w > 0 && h > 0)) abort();
    if (!loaded) return 0;
    for (int x : {-1, 0, w - 1, w})
        for (int y : {-1, 0, h - 1, h}) {
            if (&level.get_tile(x, y) != level.get_tilep(x, y)) abort();
        }
    BITMAP* bmp = create_bitmap(globals.scr_w, globals.scr_h);
    for (int col : {0, w - 1, w}) level.paint_cols(bmp, 0, col, 1, col * globals.tile_size);
    destroy_bitmap(bmp);
    return 0;
}
