/*
 * Copies a rectangle between bitmaps: two distinct 8-bit memory bitmaps are clipped here and
 * copied row by row, and any other pair goes to Allegro's blit.
 */
#include "level/cell_blit.h"

#include <cstring>

namespace {

bool plain_8bit(BITMAP* bmp) { return is_memory_bitmap(bmp) && bitmap_color_depth(bmp) == 8; }

template <int W>
void copy_rows(BITMAP* src, BITMAP* dst, int sx, int sy, int dx, int dy, int w, int h) {
    const int width = W ? W : w;  // a constant width lets the copy inline
    for (int i = 0; i < h; i++) memcpy(dst->line[dy + i] + dx, src->line[sy + i] + sx, width);
}

}  // namespace

void cell_blit(BITMAP* src, BITMAP* dst, int sx, int sy, int dx, int dy, int w, int h) {
    // memcpy must not be given overlapping memory, so a copy within one bitmap is left to blit.
    if (src == dst || !plain_8bit(src) || !plain_8bit(dst)) {
        blit(src, dst, sx, sy, dx, dy, w, h);
        return;
    }
    // The source square must lie inside the source bitmap...
    if (sx < 0) { w += sx; dx -= sx; sx = 0; }
    if (sy < 0) { h += sy; dy -= sy; sy = 0; }
    if (sx + w > src->w) w = src->w - sx;
    if (sy + h > src->h) h = src->h - sy;
    // ...and the destination inside the clipping rectangle.
    if (dst->clip) {
        // With cl 0, dx -5 and w 32, w becomes 27, sx moves on by 5 and dx becomes 0.
        if (dx < dst->cl) { w -= dst->cl - dx; sx += dst->cl - dx; dx = dst->cl; }
        if (dy < dst->ct) { h -= dst->ct - dy; sy += dst->ct - dy; dy = dst->ct; }
        if (dx + w > dst->cr) w = dst->cr - dx;
        if (dy + h > dst->cb) h = dst->cb - dy;
    }
    // Clipping can leave w negative, which memcpy would take as a huge size.
    if (w <= 0 || h <= 0) return;
    switch (w) {
        case 32: copy_rows<32>(src, dst, sx, sy, dx, dy, w, h); break;
        case 16: copy_rows<16>(src, dst, sx, sy, dx, dy, w, h); break;
        default: copy_rows<0>(src, dst, sx, sy, dx, dy, w, h); break;
    }
}
