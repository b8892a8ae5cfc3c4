// SPDX-License-Identifier: GPL-3.0-or-later
// Sprite outlines for the contact test: built from a sprite's opaque pixels, compared span by span.
#include "actors/ppcd_mask.h"

int enable_ppcd = 1;

namespace {

// Whether the spans [a0, a1) and [b0 + shift, b1 + shift) meet; spans that
// only share an edge count. An empty span meets nothing: without this a
// transparent column of one sprite would "touch" any column of the other
// that covers its whole height.
bool spans_meet(int a0, int a1, int b0, int b1, int shift) {
    return a0 < a1 && b0 < b1 && a1 >= b0 + shift && a0 <= b1 + shift;
}

// The opaque span [first, end) of a line of n pixels, from its first to past
// its last opaque pixel; (n, 0) for a line without one.
template <class OPAQUE_AT>
void opaque_span(int n, OPAQUE_AT opaque_at, int& first, int& end) {
    first = n;
    end = 0;
    for (int i = n - 1; i >= 0; i--)
        if (opaque_at(i)) {
            end = i + 1;
            break;
        }
    for (int i = 0; i < n; i++)
        if (opaque_at(i)) {
            first = i;
            break;
        }
}

}  // namespace

PPCD_MASK::PPCD_MASK(BITMAP* bmp)
    : w(0), h(0), row_left(nullptr), row_right(nullptr), col_top(nullptr), col_bottom(nullptr) {
    if (!bmp) return;
    w = bmp->w;
    h = bmp->h;
    // One block holds the four arrays.
    row_left = new int[2 * (w + h)];
    row_right = row_left + h;
    col_top = row_right + h;
    col_bottom = col_top + w;

    const int mask = bitmap_mask_color(bmp);
    auto opaque = [&](int x, int y) { return getpixel(bmp, x, y) != mask; };
    for (int x = 0; x < w; x++)
        opaque_span(
            h, [&](int y) { return opaque(x, y); }, col_top[x], col_bottom[x]);
    for (int y = 0; y < h; y++)
        opaque_span(
            w, [&](int x) { return opaque(x, y); }, row_left[y], row_right[y]);
}

PPCD_MASK::~PPCD_MASK() { delete[] row_left; }

bool PPCD_MASK::col_intersects(const PPCD_MASK& other, int dx, int dy, int x) const {
    const int j = x - dx;
    if (x < 0 || x >= w || j < 0 || j >= other.w) return false;
    return spans_meet(col_top[x], col_bottom[x], other.col_top[j], other.col_bottom[j], dy);
}

bool PPCD_MASK::row_intersects(const PPCD_MASK& other, int dx, int dy, int y) const {
    const int k = y - dy;
    if (y < 0 || y >= h || k < 0 || k >= other.h) return false;
    return spans_meet(row_left[y], row_right[y], other.row_left[k], other.row_right[k], dx);
}

bool PPCD_MASK::intersects(const PPCD_MASK& other, int dx, int dy) const {
    if (dx > w || dy > h || dx < -other.w || dy < -other.h) return false;
    if (!enable_ppcd) return true;

    // Only the columns and rows both masks share need a look.
    const int x0 = dx > 0 ? dx : 0, x1 = dx + other.w < w ? dx + other.w : w;
    bool columns_meet = false;
    for (int x = x0; x < x1 && !columns_meet; x++) columns_meet = col_intersects(other, dx, dy, x);
    if (!columns_meet) return false;

    const int y0 = dy > 0 ? dy : 0, y1 = dy + other.h < h ? dy + other.h : h;
    for (int y = y0; y < y1; y++)
        if (row_intersects(other, dx, dy, y)) return true;
    return false;
}
