// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef QUAX_LEVEL_TILE_PAINTER_H
#define QUAX_LEVEL_TILE_PAINTER_H

#include <allegro.h>

#include "level/tile.h"

// Draws one tile of a level: walls as bevelled blocks in the level's wall
// colour (shootable walls always in 157), markers and power-ups as their
// sprites. Empty cells and enemy markers are left as they are.
class TILE_PAINTER {
public:
    TILE_PAINTER();
    explicit TILE_PAINTER(int color);
    virtual ~TILE_PAINTER();
    TILE_PAINTER(const TILE_PAINTER&) = delete;
    TILE_PAINTER& operator=(const TILE_PAINTER&) = delete;

    // The tile with its top-left corner at (x, y), one tile size square.
    virtual void paint_tile(BITMAP* bmp, int x, int y, const TILE& tile) const;
    // Whether paint_tile covers every pixel of the tile's cell (a wall
    // block), so that what lies behind it need not be drawn first.
    virtual bool covers(const TILE& tile) const;
    // n walls of the kind of `tile` side by side from (x, y), as paint_tile
    // draws each, a row of the screen at a time.
    virtual void paint_walls(BITMAP* bmp, int x, int y, int n, const TILE& tile) const;
    virtual void set_color(int c) { color = c; }
    virtual int get_color() const { return color; }

protected:
    int color;

private:
    // A wall block is drawn once per colour and tile geometry, repeated
    // across a screen's width, and then copied: a frame holds a hundred
    // walls, a copy is several times cheaper than drawing the rings, and a
    // run of walls is one copy per row.
    struct BLOCK {
        BITMAP* bmp = nullptr;  // the blocks side by side
        int color = -1, size = 0, bevel = 0;
    };
    mutable BLOCK blocks[2];  // the wall colour, the shootable colour

    BITMAP* blocks_of(BLOCK& block, int c) const;
};

// The painter of every level without its own, in wall colour 202; made on
// first use and never deleted.
extern TILE_PAINTER* std_tile_painter;
TILE_PAINTER* get_std_tile_painter();

// The sprite that shows a power-up kind (on its tile and in the ship's
// status line); -1 for a kind without one.
int get_powerup_icon(int kind);

#endif
