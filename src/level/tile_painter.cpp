// SPDX-License-Identifier: GPL-3.0-or-later
// Painting tiles: bevelled wall blocks in the level's colour, and markers and power-ups as sprites.
#include "level/tile_painter.h"

#include <algorithm>

#include "app/globals.h"
#include "display/cell_blit.h"
#include "display/sprite_index.h"
#include "display/spritesys.h"
#include "level/powerup.h"

TILE_PAINTER* std_tile_painter = nullptr;

namespace {

const int MARKER_FALLBACK_COLOR = 143;
const int SHOOTABLE_COLOR = 157;
const int STD_WALL_COLOR = 202;

// A shade of c stays in c's palette row of 16; leaving it gives `outside`.
int shade(int c, int step, int outside) {
    const int s = c + step;
    return (s & 0xF0) == (c & 0xF0) ? s : outside;
}

// A bevelled block of colour c, ts square, lit from the top left: rings of
// bevel b from the outside in, each lighter on its top and left sides and
// darker on its bottom and right sides, around a filling of c.
void draw_block(BITMAP* bmp, int x, int y, int ts, int b, int c) {
    int x1 = x, y1 = y, x2 = x + ts - 1, y2 = y + ts - 1;
    for (int i = 0; i < b; i++, x1++, y1++, x2--, y2--) {
        const int light = shade(c, b - i, 15), dark = shade(c, -(b - i), 0);
        hline(bmp, x1, y1, x2, light);
        vline(bmp, x1, y1, y2, light);
        hline(bmp, x1, y2, x2, dark);
        vline(bmp, x2, y1, y2, dark);
    }
    rectfill(bmp, x1, y1, x2, y2, c);
}

}  // namespace

int get_powerup_icon(int kind) {
    const POWERUP_LOOK* look = find_powerup_look(kind);
    return look ? look->icon : -1;
}

TILE_PAINTER::TILE_PAINTER() : color(STD_WALL_COLOR) {}

TILE_PAINTER::TILE_PAINTER(int color) : color(color) {}

TILE_PAINTER::~TILE_PAINTER() {
    for (BLOCK& block : blocks)
        if (block.bmp) destroy_bitmap(block.bmp);
}

BITMAP* TILE_PAINTER::blocks_of(BLOCK& block, int c) const {
    const int ts = globals.tile_size, b = globals.tile_bevel;
    if (block.bmp && block.color == c && block.size == ts && block.bevel == b) return block.bmp;
    if (block.bmp) destroy_bitmap(block.bmp);
    block = BLOCK();
    // As many as a screen's width of cells, and the one it starts into.
    block.bmp = create_bitmap((globals.scr_w / ts + 2) * ts, ts);
    if (!block.bmp) return nullptr;
    for (int x = 0; x < block.bmp->w; x += ts) draw_block(block.bmp, x, 0, ts, b, c);
    block.color = c;
    block.size = ts;
    block.bevel = b;
    return block.bmp;
}

void TILE_PAINTER::paint_tile(BITMAP* bmp, int x, int y, const TILE& tile) const {
    const int ts = globals.tile_size;
    if (tile.is_marker()) {
        if (BITMAP* sprite = spritesys.get_sprite(SPRITE_MARKER))
            cell_draw_sprite(bmp, sprite, x, y);
        else
            rectfill(bmp, x, y, x + ts - 1, y + ts - 1, MARKER_FALLBACK_COLOR);
        return;
    }
    if (BITMAP* icon = spritesys.get_sprite(get_powerup_icon(tile.get_powerup_type())))
        cell_draw_sprite(bmp, icon, x, y);
    if (tile.is_solid()) paint_walls(bmp, x, y, 1, tile);
}

void TILE_PAINTER::paint_walls(BITMAP* bmp, int x, int y, int n, const TILE& tile) const {
    const int ts = globals.tile_size;
    const bool shootable = tile.is_shootable();
    const int c = shootable ? SHOOTABLE_COLOR : color;
    BITMAP* row = blocks_of(blocks[shootable], c);
    for (int done = 0; done < n;) {
        const int k = row ? std::min(n - done, row->w / ts) : 1;
        if (row)
            cell_blit(row, bmp, 0, 0, x + done * ts, y, k * ts, ts);
        else
            draw_block(bmp, x + done * ts, y, ts, globals.tile_bevel, c);
        done += k;
    }
}

bool TILE_PAINTER::covers(const TILE& tile) const { return tile.is_solid() && !tile.is_marker(); }

TILE_PAINTER* get_std_tile_painter() {
    if (!std_tile_painter) std_tile_painter = new TILE_PAINTER(STD_WALL_COLOR);
    return std_tile_painter;
}
