// SPDX-License-Identifier: GPL-3.0-or-later
// The balance table's shares: Wilson intervals at 95 %, fair at the ends too.
#include <gtest/gtest.h>

#include "share.h"

namespace {

struct CASE {
    int count, runs;
    const char* text;
};

// Known intervals, and the ends, where a normal interval would leave 0..100.
const CASE cases[] = {
    {39, 100, " 39 % [30-49]"}, {100, 100, "100 % [96-100]"}, {0, 100, "  0 % [0-4]"},
    {96, 100, " 96 % [90-98]"}, {10, 20, " 50 % [30-70]"},    {1, 1, "100 % [21-100]"},
};

TEST(BalanceShare, ShowsTheWilsonInterval) {
    for (const CASE& c : cases) {
        const SHARE s{c.count, c.runs};
        EXPECT_EQ(s.text(), c.text) << c.count << " of " << c.runs;
        EXPECT_LE(s.low(), s.value());
        EXPECT_GE(s.high(), s.value());
    }
}

TEST(BalanceShare, NarrowsWithMoreRuns) {
    const SHARE few{10, 20}, many{50, 100};
    EXPECT_LT(many.high() - many.low(), few.high() - few.low());
}

TEST(BalanceShare, OfNoRunsIsAllOpen) {
    const SHARE none{0, 0};
    EXPECT_EQ(none.low(), 0);
    EXPECT_EQ(none.high(), 1);
}

}  // namespace
