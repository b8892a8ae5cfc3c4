// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef QUAX_GAME_CONTACT_GRID_H
#define QUAX_GAME_CONTACT_GRID_H

#include <vector>

// The boxes noted during one actor pass, found again by where they lie: for
// each actor the pass asks which of the boxes noted before overlap its own,
// in the order they were noted, without looking at every one of them. The
// boxes go into the buckets of the 64-pixel cells they cover; cells far
// apart share a bucket, and the exact test sorts those out.
class CONTACT_GRID {
public:
    // Edges included: boxes that share an edge overlap.
    struct BOX {
        int l, t, r, b;
        bool overlaps(const BOX& o) const { return !(o.r < l || o.l > r || o.b < t || o.t > b); }
    };

    void clear();
    // Notes a box; its number is the count of boxes noted before it.
    void add(const BOX& box);
    // The numbers of the noted boxes that overlap box, from the lowest.
    const std::vector<int>& overlapping(const BOX& box);

private:
    static const int CELL_BITS = 6;
    static const int SIDE = 16;  // buckets per side; a box wider than that many cells meets them all
    std::vector<int> buckets[SIDE * SIDE];
    std::vector<BOX> boxes;
    std::vector<unsigned> asked;  // per box, the last query that met it
    unsigned query = 0;
    std::vector<int> found;

    // Calls f(bucket) once for every bucket of the cells the box covers.
    template <typename F>
    void each_bucket(const BOX& box, F f);
};

#endif
