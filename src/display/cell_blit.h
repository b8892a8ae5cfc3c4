// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef QUAX_DISPLAY_CELL_BLIT_H
#define QUAX_DISPLAY_CELL_BLIT_H

#include <allegro.h>

// Allegro's blit, clipped the same way, done with plain row copies when
// both bitmaps are 8-bit memory bitmaps. A frame of the level copies
// hundreds of cell-sized squares, and for those Allegro's per-row bank
// switching costs more than the copying itself.
void cell_blit(BITMAP* src, BITMAP* dst, int sx, int sy, int dx, int dy, int w, int h);

// How a cache keeps a w x h picture in a bitmap of its size turned as a
// ring: picture column x is kept in bitmap column (x + shift) mod w, so
// that scrolling only turns the ring and draws the columns that came into
// view, and a row of a span of the picture is at most two pieces.
struct CACHE_RING {
    int w = 0, h = 0;
    int shift = 0;  // 0 ... w - 1

    // The w x h bitmap that holds the picture.
    BITMAP* create(int w, int h);
    // The bitmap column that keeps picture column x (0 ... w - 1).
    int column(int x) const { return x + shift < w ? x + shift : x + shift - w; }
    unsigned char* pixel(BITMAP* ring, int x, int y) const { return ring->line[y] + column(x); }
};

// cell_blit from a picture kept in a turned ring, clipped as if it were
// whole.
void ring_cell_blit(BITMAP* ring_bmp, const CACHE_RING& ring, BITMAP* dst, int sx, int sy, int dx, int dy, int w,
                    int h);

// Allegro's draw_sprite (colour 0 transparent), eight pixels at a time when
// both are 8-bit memory bitmaps: a pixel-by-pixel masked copy of a 32x32
// icon costs as much as copying a dozen cells.
void cell_draw_sprite(BITMAP* dst, BITMAP* sprite, int x, int y);

// Whether bmp is an 8-bit memory bitmap, whose rows can be written directly.
bool plain_8bit(BITMAP* bmp);

#endif
