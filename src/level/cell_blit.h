#ifndef QUAX_LEVEL_CELL_BLIT_H
#define QUAX_LEVEL_CELL_BLIT_H

#include <allegro.h>

// Allegro's blit, clipped the same way, done with plain row copies when
// both bitmaps are 8-bit memory bitmaps. A frame of the level copies
// hundreds of cell-sized squares, and for those Allegro's per-row bank
// switching costs more than the copying itself.
void cell_blit(BITMAP* src, BITMAP* dst, int sx, int sy, int dx, int dy, int w, int h);

// The same from a source whose columns are rotated: source column x is
// kept in column (x + shift) mod src->w. A scrolling cache rotates instead
// of moving its pixels; the copy is clipped as if the source were unrotated.
void ring_cell_blit(BITMAP* src, int shift, BITMAP* dst, int sx, int sy, int dx, int dy, int w, int h);

// Allegro's draw_sprite (colour 0 transparent), eight pixels at a time when
// both are 8-bit memory bitmaps: a pixel-by-pixel masked copy of a 32x32
// icon costs as much as copying a dozen cells.
void cell_draw_sprite(BITMAP* dst, BITMAP* sprite, int x, int y);

// Whether bmp is an 8-bit memory bitmap, whose rows can be written directly.
bool plain_8bit(BITMAP* bmp);

#endif
