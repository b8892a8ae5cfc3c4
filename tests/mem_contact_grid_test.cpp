// SPDX-License-Identifier: GPL-3.0-or-later
// The grid of contact boxes answers what looking at every box noted before
// would: the same boxes, in the order they were noted.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "game/contact_grid.h"

namespace {

std::vector<int> every_overlapping(const std::vector<CONTACT_GRID::BOX>& noted, const CONTACT_GRID::BOX& box) {
    std::vector<int> found;
    for (int i = 0; i < (int)noted.size(); i++)
        if (noted[i].overlaps(box)) found.push_back(i);
    return found;
}

TEST(ContactGrid, FindsWhatEveryBoxWouldTell) {
    // Small and large boxes, off every edge of the screen, some far apart in
    // cells that share a bucket, some wider than all the buckets.
    std::mt19937 random(20);
    auto between = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
    CONTACT_GRID grid;
    for (int pass = 0; pass < 3; pass++) {
        grid.clear();
        std::vector<CONTACT_GRID::BOX> noted;
        for (int n = 0; n < 400; n++) {
            const int size = n % 50 == 0 ? between(600, 2000) : between(0, 70);
            const int l = between(-300, 1500), t = between(-300, 800);
            const CONTACT_GRID::BOX box{l, t, l + size, t + between(0, 70)};
            ASSERT_EQ(grid.overlapping(box), every_overlapping(noted, box)) << pass << ", box " << n;
            grid.add(box);
            noted.push_back(box);
        }
    }
}

TEST(ContactGrid, SharedEdgesAndCornersTouch) {
    CONTACT_GRID grid;
    grid.add({0, 0, 63, 63});
    grid.add({64, 0, 127, 63});
    EXPECT_EQ(grid.overlapping({63, 63, 63, 63}), (std::vector<int>{0}));
    EXPECT_EQ(grid.overlapping({63, 10, 64, 10}), (std::vector<int>{0, 1}));
    EXPECT_EQ(grid.overlapping({128, 64, 200, 90}), std::vector<int>{});
    EXPECT_EQ(grid.overlapping({127, 63, 127 + 16 * 64, 63}), (std::vector<int>{1}));
    grid.clear();
    EXPECT_EQ(grid.overlapping({0, 0, 63, 63}), std::vector<int>{});
}

}  // namespace
