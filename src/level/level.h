// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef QUAX_LEVEL_LEVEL_H
#define QUAX_LEVEL_LEVEL_H

#include <allegro.h>

#include "level/bgpainter.h"
#include "level/tile.h"
#include "level/tile_painter.h"

// The tile map of one level, built from a level image in which every pixel
// is one tile: the pixel value is the tile type byte, image x the column
// (the level scrolls towards higher columns), image y the row. Coordinates
// are clamped to the map, so the columns past the end read the last column.
// The level also holds its two painters: the shared standard ones until it
// is given its own, which it then owns.
class LEVEL {
public:
    LEVEL();
    ~LEVEL();
    LEVEL(const LEVEL&) = delete;
    LEVEL& operator=(const LEVEL&) = delete;

    // Both delete the painter held before unless it is the standard one.
    void set_tile_painter(TILE_PAINTER* p);
    void set_bgpainter(BGPAINTER* p);

    // Replaces the whole map by the map of image (null: the empty level).
    // The image stays the caller's.
    void set_tile_data(BITMAP* image);
    // Loads the map from a level image file (PCX) with its palette indices
    // unchanged. A missing file (or anything but a regular file in its
    // place) gives the empty level; an image that is not 8-bit cannot hold
    // type bytes, and a file whose header is damaged or describes more than
    // MAX_IMAGE_PIXELS pixels, or whose pixel data is cut short, is not
    // handed to the image loader at all: both are refused with a message on
    // stderr and the level is empty too. False in all these cases.
    bool load_tile_data(const char* filename);
    // Drops the first n columns (all but the last one at most): the map
    // then begins with the column that was n.
    void drop_columns(int n);
    // Far longer than any level (65536 columns of 64 rows).
    static const long MAX_IMAGE_PIXELS = 1L << 22;

    int get_width() const { return width; }
    int get_height() const { return height; }
    // The tile at the clamped coordinates; an empty tile for a level
    // without tiles.
    const TILE& get_tile(int x, int y) const;
    // The tile itself, for changing it; null for a level without tiles.
    TILE* get_tilep(int x, int y);

    // The n columns from col on, side by side with the left edge of the
    // first at screen x, top to bottom of the screen; pos goes to the
    // background painter (the scroll position in pixels). Row by row, the
    // background goes behind each run of cells that are not walls and the
    // walls go a run at a time; then each other tile is drawn over its
    // background, column by column.
    void paint_cols(BITMAP* bmp, int x, int col, int n, int pos) const;

private:
    TILE_PAINTER* tile_painter;
    BGPAINTER* bgpainter;
    int width;
    int height;
    TILE* tiles;  // column by column: cell (x, y) is tiles[x * height + y]
    bool owns_tile_painter;
    bool owns_bgpainter;

    // The index of the clamped cell, -1 when there are no tiles.
    int cell(int x, int y) const;
};

// What get_tile answers for a level without tiles.
extern TILE _standard_tile;

#endif
