#ifndef QUAX_LEVEL_CELL_BLIT_H
#define QUAX_LEVEL_CELL_BLIT_H

#include <allegro.h>

// Allegro's blit, clipped the same way, done with plain row copies when
// both bitmaps are 8-bit memory bitmaps. A frame of the level copies
// hundreds of cell-sized squares, and for those Allegro's per-row bank
// switching costs more than the copying itself.
void cell_blit(BITMAP* src, BITMAP* dst, int sx, int sy, int dx, int dy, int w, int h);

// How a cache keeps a w x h picture as a ring of strips strip_w wide,
// stacked one under the other in a bitmap strip_w wide: picture column x is
// kept in ring column (x + shift) mod ring_w, ring column p in strip
// p / strip_w. A cell-sized square of the picture is then a few contiguous
// rows of one or two strips instead of rows far apart, and scrolling only
// turns the ring.
struct STRIP_RING {
    int w = 0, h = 0;
    int strip_w = 0;  // a power of two: a pixel's strip is a shift away
    int strip_bits = 0;  // -1 for a single strip
    int ring_w = 0;  // a whole number of strips, at least w
    int shift = 0;   // 0 ... ring_w - 1

    // The strip_w x (strips * h) bitmap that holds a w x h picture in
    // strips of strip_width rounded down to a power of two (one strip the
    // whole width for anything but 8-bit memory bitmaps).
    BITMAP* create(int w, int h, int strip_w);
    // Where picture column x is kept: its strip and its place in the strip.
    struct COLUMN {
        int strip, at;
    };
    COLUMN column(int x) const {
        const int p = x + shift < ring_w ? x + shift : x + shift - ring_w;
        if (strip_bits < 0) return {0, p};  // one strip
        return {p >> strip_bits, p & (strip_w - 1)};
    }
    unsigned char* pixel(BITMAP* strips, int x, int y) const {
        const COLUMN c = column(x);
        return strips->line[c.strip * h + y] + c.at;
    }
    // How many columns from picture column x on lie in x's strip.
    int room(int x) const;
};

// cell_blit from a picture kept in strips, clipped as if it were whole.
void strip_cell_blit(BITMAP* strips, const STRIP_RING& ring, BITMAP* dst, int sx, int sy, int dx, int dy, int w, int h);

// Allegro's draw_sprite (colour 0 transparent), eight pixels at a time when
// both are 8-bit memory bitmaps: a pixel-by-pixel masked copy of a 32x32
// icon costs as much as copying a dozen cells.
void cell_draw_sprite(BITMAP* dst, BITMAP* sprite, int x, int y);

// Whether bmp is an 8-bit memory bitmap, whose rows can be written directly.
bool plain_8bit(BITMAP* bmp);

#endif
