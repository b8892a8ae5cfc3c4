// SPDX-License-Identifier: GPL-3.0-or-later
// The boxes of an actor pass in buckets by the cells they cover, found again in the order noted.
#include "game/contact_grid.h"

#include <algorithm>

template <typename F>
void CONTACT_GRID::each_bucket(const BOX& box, F f) {
    // Arithmetic shifts: cells left of and above the origin are negative.
    const int x0 = box.l >> CELL_BITS, y0 = box.t >> CELL_BITS;
    const int x1 = std::min(box.r >> CELL_BITS, x0 + SIDE - 1), y1 = std::min(box.b >> CELL_BITS, y0 + SIDE - 1);
    for (int y = y0; y <= y1; y++)
        for (int x = x0; x <= x1; x++) f(buckets[(y & (SIDE - 1)) * SIDE + (x & (SIDE - 1))]);
}

void CONTACT_GRID::clear() {
    for (std::vector<int>& b : buckets) b.clear();
    boxes.clear();
    asked.clear();
}

void CONTACT_GRID::add(const BOX& box) {
    const int n = (int)boxes.size();
    boxes.push_back(box);
    asked.push_back(query);
    each_bucket(box, [n](std::vector<int>& bucket) { bucket.push_back(n); });
}

const std::vector<int>& CONTACT_GRID::overlapping(const BOX& box) {
    found.clear();
    if (++query == 0) std::fill(asked.begin(), asked.end(), 0), query = 1;  // after 2^32 queries
    each_bucket(box, [&](const std::vector<int>& bucket) {
        for (int i : bucket) {
            if (asked[i] == query) continue;
            asked[i] = query;
            if (boxes[i].overlaps(box)) found.push_back(i);
        }
    });
    std::sort(found.begin(), found.end());
    return found;
}
