// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef QUAX_DISPLAY_SCREEN_RECT_H
#define QUAX_DISPLAY_SCREEN_RECT_H

#include <vector>

// A rectangle of a frame in pixels, such as a part that changed since the
// frame shown before and is all that needs drawing and pushing again.
struct SCREEN_RECT {
    int x, y, w, h;

    bool empty() const { return w <= 0 || h <= 0; }
    bool overlaps(const SCREEN_RECT& o) const;
    // The smallest rectangle that holds both.
    SCREEN_RECT joined(const SCREEN_RECT& o) const;
    // The part inside a frame of width x height.
    SCREEN_RECT within(int width, int height) const;
    bool operator==(const SCREEN_RECT& o) const { return x == o.x && y == o.y && w == o.w && h == o.h; }
};

// Takes the empty rectangles out and joins those that overlap into one, so
// that no pixel is drawn or pushed twice.
void merge(std::vector<SCREEN_RECT>& rects);

#endif
