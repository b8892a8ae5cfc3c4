// SPDX-License-Identifier: GPL-3.0-or-later
// The loss strips: a level's map drawn small with heat bands of the ships lost along it.
#include "loss_strip.h"

#include <allegro.h>

#include <algorithm>
#include <cstdio>

#include "display/png_file.h"
#include "game/game.h"
#include "level/level.h"
#include "level/tile.h"

namespace {

const int CELL = 3;          // pixels a tile
const int BAND = 8;          // pixels of a heat band
const int GAP = 2;           // between the bands and the map
const int HOT = 15;          // the brightest shade
const double FULL = 0.25;    // ships lost per run in one column that show at full heat
const int FIRE_RAMP = 0x10;  // the palette's fire hues, dark to bright
const int GREY_RAMP = 0x00;
const int RED = 0x5c, GREEN = 0x8c;

int heat(int lost, int runs) {
    if (lost == 0 || runs == 0) return GREY_RAMP + 2;
    const double share = std::min(1.0, (double)lost / runs / FULL);
    return FIRE_RAMP + 4 + (int)(share * (HOT - 4));
}

int tile_colour(const TILE& tile, int wall) {
    if (tile.is_shootable()) return (wall & 0xf0) | HOT;
    if (tile.is_solid()) return wall;
    if (tile.is_actor()) return RED;
    if (tile.get_powerup_type() != 0) return GREEN;
    return 0;
}

}  // namespace

bool write_loss_strip(const std::string& filename, int level_nr, const std::vector<std::vector<int>>& losses,
                      int runs) {
    LEVEL level;
    level.load_tile_data(leveldef[level_nr].file);
    const int cols = level.get_width(), rows = level.get_height();
    if (cols <= 0) return false;
    const int bands = (int)losses.size(), map_top = bands * (BAND + GAP);
    BITMAP* strip = create_bitmap(cols * CELL, map_top + rows * CELL);
    clear_to_color(strip, 0);
    for (int d = 0; d < bands; d++)
        for (int c = 0; c < cols; c++) {
            const int lost = c < (int)losses[d].size() ? losses[d][c] : 0;
            rectfill(strip, c * CELL, d * (BAND + GAP), c * CELL + CELL - 1, d * (BAND + GAP) + BAND - 1,
                     heat(lost, runs));
        }
    for (int c = 0; c < cols; c++)
        for (int r = 0; r < rows; r++)
            rectfill(strip, c * CELL, map_top + r * CELL, c * CELL + CELL - 1, map_top + r * CELL + CELL - 1,
                     tile_colour(level.get_tile(c, r), leveldef[level_nr].tile_color));
    FILE* f = fopen(filename.c_str(), "wb");
    bool written = f && write_png8(f, strip, get_game_palette());
    if (f) written = fclose(f) == 0 && written;
    destroy_bitmap(strip);
    return written;
}
