// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef QUAX_ACTORS_PPCD_MASK_H
#define QUAX_ACTORS_PPCD_MASK_H

#include <allegro.h>

// When 0, two sprites touch as soon as their bounding boxes overlap.
extern int enable_ppcd;

// The outline of one sprite, the shape the contact test works on: for every
// column the first opaque row and the one past the last, for every row the
// first opaque column and the one past the last. A row or column without an
// opaque pixel holds the empty span [w, 0) or [h, 0). Built once, when the
// sprite catalogue loads, and never changed afterwards.
class PPCD_MASK {
public:
    int w;
    int h;
    int* row_left;
    int* row_right;
    int* col_top;
    int* col_bottom;

    // A null bitmap gives the empty mask (size 0, no arrays).
    explicit PPCD_MASK(BITMAP* bmp);
    ~PPCD_MASK();
    PPCD_MASK(const PPCD_MASK&) = delete;
    PPCD_MASK& operator=(const PPCD_MASK&) = delete;

    // Whether this sprite, with its top-left corner at (0, 0), touches
    // `other` with its top-left corner at (dx, dy). Allocates nothing.
    bool intersects(const PPCD_MASK& other, int dx, int dy) const;
    // The column test for the single column x of this mask.
    bool col_intersects(const PPCD_MASK& other, int dx, int dy, int x) const;
    // The row test for the single row y of this mask.
    bool row_intersects(const PPCD_MASK& other, int dx, int dy, int y) const;
};

#endif
