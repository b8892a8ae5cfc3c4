// SPDX-License-Identifier: GPL-3.0-or-later
// Rectangles of a frame: overlap, joining, clipping to the frame, and merging a list of them.
#include "display/screen_rect.h"

#include <algorithm>

bool SCREEN_RECT::overlaps(const SCREEN_RECT& o) const {
    return !empty() && !o.empty() && x < o.x + o.w && o.x < x + w && y < o.y + o.h && o.y < y + h;
}

SCREEN_RECT SCREEN_RECT::joined(const SCREEN_RECT& o) const {
    if (empty()) return o;
    if (o.empty()) return *this;
    const int left = std::min(x, o.x), top = std::min(y, o.y);
    return {left, top, std::max(x + w, o.x + o.w) - left, std::max(y + h, o.y + o.h) - top};
}

SCREEN_RECT SCREEN_RECT::within(int width, int height) const {
    const int left = std::max(x, 0), top = std::max(y, 0);
    return {left, top, std::min(x + w, width) - left, std::min(y + h, height) - top};
}

void merge(std::vector<SCREEN_RECT>& rects) {
    rects.erase(std::remove_if(rects.begin(), rects.end(), [](const SCREEN_RECT& r) { return r.empty(); }),
                rects.end());
    // A join may reach a rectangle that neither part overlapped: go on
    // until no two overlap.
    for (bool joined = true; joined;) {
        joined = false;
        for (size_t i = 0; i < rects.size(); i++)
            for (size_t j = i + 1; j < rects.size(); j++)
                if (rects[i].overlaps(rects[j])) {
                    rects[i] = rects[i].joined(rects[j]);
                    rects.erase(rects.begin() + j);
                    joined = true;
                    j = i;
                }
    }
}
