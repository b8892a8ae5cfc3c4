// SPDX-License-Identifier: GPL-3.0-or-later
// The game's generator: the sequence the recorded games were played with.
#include <gtest/gtest.h>

#include <cstdlib>

#include "game/game_random.h"

namespace {

TEST(GameRandom, DrawsTheSequenceOfTheCLibrarysRand) {
    // The first numbers every program's rand() gave here, the ones the
    // recorded games were played with; seed 0 is seed 1.
    for (unsigned seed : {1u, 0u}) {
        GAME_RANDOM r(seed);
        for (int want : {1804289383, 846930886, 1681692777, 1714636915, 1957747793}) EXPECT_EQ(r.next(), want);
    }
#ifdef __GLIBC__
    for (unsigned seed : {1u, 7u, 123456789u, 4294967295u}) {
        srand(seed);
        GAME_RANDOM r(seed);
        int differ = 0;
        for (int i = 0; i < 100000; i++) differ += r.next() != rand();
        EXPECT_EQ(differ, 0) << "seed " << seed;
    }
#endif
}

}  // namespace
