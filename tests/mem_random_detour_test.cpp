// SPDX-License-Identifier: GPL-3.0-or-later
// Random numbers drawn during a detour leave the game's sequence exactly
// where it stood: a demo never changes a later game's numbers.
#include <vector>

#include "game/random_detour.h"
#include "test_support.h"

namespace {

std::vector<int> draws(int n) {
    std::vector<int> v;
    for (int i = 0; i < n; i++) v.push_back(game_random.next());
    return v;
}

TEST(RandomDetour, TheSequenceGoesOnWhereItStood) {
    game_random = GAME_RANDOM(17);
    draws(5);
    const std::vector<int> undisturbed = draws(20);

    game_random = GAME_RANDOM(17);
    draws(5);
    std::vector<int> inside;
    {
        RANDOM_DETOUR detour(3);
        inside = draws(1000);
        game_random = GAME_RANDOM(99);  // even a new seed inside stays inside
        draws(10);
    }
    EXPECT_EQ(draws(20), undisturbed);

    // The detour's own numbers follow its seed, not the outer sequence.
    game_random = GAME_RANDOM(4);
    {
        RANDOM_DETOUR detour(3);
        EXPECT_EQ(draws(1000), inside);
    }
    EXPECT_NE(inside, undisturbed);
}

}  // namespace
