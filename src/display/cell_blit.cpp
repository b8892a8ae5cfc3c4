// SPDX-License-Identifier: GPL-3.0-or-later
// The fast copies of cell-sized squares and sprites between 8-bit memory bitmaps, and the strip rings.
#include "display/cell_blit.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace {

template <int W>
void copy_rows(const unsigned char* from, ptrdiff_t pitch, BITMAP* dst, int dx, int dy, int w, int h) {
    const int width = W ? W : w;  // a constant width lets the copy inline
    for (int i = 0; i < h; i++, from += pitch) memcpy(dst->line[dy + i] + dx, from, width);
}

// This and clip_copy run for every cell: inlined, the checks and the
// clipping stay in registers. The rows of a memory bitmap lie evenly spaced,
// so the source is stepped through instead of reading its table of row
// addresses, which for a cache kept in strips is long.
inline __attribute__((always_inline)) void copy_square(BITMAP* src, BITMAP* dst, int sx, int sy, int dx, int dy, int w,
                                                       int h) {
    if (!plain_8bit(src) || !plain_8bit(dst)) {
        blit(src, dst, sx, sy, dx, dy, w, h);
        return;
    }
    const unsigned char* from = src->line[sy] + sx;
    const ptrdiff_t pitch = src->h > 1 ? src->line[1] - src->line[0] : 0;
    switch (w) {
    case 32: copy_rows<32>(from, pitch, dst, dx, dy, w, h); break;
    case 16: copy_rows<16>(from, pitch, dst, dx, dy, w, h); break;
    default: copy_rows<0>(from, pitch, dst, dx, dy, w, h); break;
    }
}

// Clips a copy from a src_w x src_h source as Allegro's blit does; false
// when nothing is left.
inline __attribute__((always_inline)) bool clip_copy(int src_w, int src_h, BITMAP* dst, int& sx, int& sy, int& dx,
                                                     int& dy, int& w, int& h) {
    // The source square must lie inside the source...
    if (sx < 0) {
        w += sx;
        dx -= sx;
        sx = 0;
    }
    if (sy < 0) {
        h += sy;
        dy -= sy;
        sy = 0;
    }
    if (sx + w > src_w) w = src_w - sx;
    if (sy + h > src_h) h = src_h - sy;
    // ...and the destination inside the clipping rectangle.
    if (dst->clip) {
        if (dx < dst->cl) {
            w -= dst->cl - dx;
            sx += dst->cl - dx;
            dx = dst->cl;
        }
        if (dy < dst->ct) {
            h -= dst->ct - dy;
            sy += dst->ct - dy;
            dy = dst->ct;
        }
        if (dx + w > dst->cr) w = dst->cr - dx;
        if (dy + h > dst->cb) h = dst->cb - dy;
    }
    return w > 0 && h > 0;
}

// n pixels of a sprite row over a row of the target: the sprite's non-zero
// bytes replace the target's. Eight at a time, a byte's top bit is set exactly
// when the byte is not zero after ((b & 0x7F) + 0x7F) | b.
void masked_row(unsigned char* to, const unsigned char* from, int n) {
    const uint64_t low7 = 0x7F7F7F7F7F7F7F7FULL;
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        uint64_t s, d;
        memcpy(&s, from + i, 8);
        memcpy(&d, to + i, 8);
        const uint64_t opaque = ((((s & low7) + low7) | s) & ~low7) >> 7;  // 1 in each non-zero byte
        d = s | (d & ~(opaque * 0xFF));
        memcpy(to + i, &d, 8);
    }
    for (; i < n; i++)
        if (from[i]) to[i] = from[i];
}

}  // namespace

bool plain_8bit(BITMAP* bmp) { return is_memory_bitmap(bmp) && bitmap_color_depth(bmp) == 8; }

void cell_blit(BITMAP* src, BITMAP* dst, int sx, int sy, int dx, int dy, int w, int h) {
    if (src == dst || !plain_8bit(src) || !plain_8bit(dst)) {
        blit(src, dst, sx, sy, dx, dy, w, h);  // also copes with overlapping squares
        return;
    }
    if (clip_copy(src->w, src->h, dst, sx, sy, dx, dy, w, h)) copy_square(src, dst, sx, sy, dx, dy, w, h);
}

BITMAP* CACHE_RING::create(int width, int height) {
    w = width;
    h = height;
    shift = 0;
    return create_bitmap(width, height);
}

void ring_cell_blit(BITMAP* ring_bmp, const CACHE_RING& ring, BITMAP* dst, int sx, int sy, int dx, int dy, int w,
                    int h) {
    if (!clip_copy(ring.w, ring.h, dst, sx, sy, dx, dy, w, h)) return;
    while (w > 0) {  // up to the ring's right edge, then on from its left
        const int at = ring.column(sx);
        const int piece = w < ring.w - at ? w : ring.w - at;
        copy_square(ring_bmp, dst, at, sy, dx, dy, piece, h);
        sx += piece;
        dx += piece;
        w -= piece;
    }
}

void cell_draw_sprite(BITMAP* dst, BITMAP* sprite, int x, int y) {
    if (!dst->clip || !plain_8bit(dst) || !plain_8bit(sprite)) {
        draw_sprite(dst, sprite, x, y);
        return;
    }
    const int x0 = x > dst->cl ? x : dst->cl, y0 = y > dst->ct ? y : dst->ct;
    const int x1 = x + sprite->w < dst->cr ? x + sprite->w : dst->cr;
    const int y1 = y + sprite->h < dst->cb ? y + sprite->h : dst->cb;
    for (int row = y0; row < y1; row++) masked_row(dst->line[row] + x0, sprite->line[row - y] + (x0 - x), x1 - x0);
}
