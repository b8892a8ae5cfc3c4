#ifndef QUAX_LEVEL_CELL_BLIT_H
#define QUAX_LEVEL_CELL_BLIT_H

#include <allegro.h>

// Allegro's blit, clipped the same way, done with plain row copies when
// both bitmaps are 8-bit memory bitmaps. A frame of the level copies
// hundreds of cell-sized squares, and for those Allegro's per-row bank
// switching costs more than the copying itself.
void cell_blit(BITMAP* src, BITMAP* dst, int sx, int sy, int dx, int dy, int w, int h);

#endif
