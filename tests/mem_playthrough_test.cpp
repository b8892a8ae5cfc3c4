// SPDX-License-Identifier: GPL-3.0-or-later
// The automatic pilot plays every level from a new game, headless at full
// speed, in both resolutions: each boss must die within its level's time
// (the ticks its columns take to scroll past and one minute more).
// `quax-pilot` in the data directory prints the same for a changed level.
#include <cstdio>

#include "autopilot/pilot.h"
#include "game/difficulty.h"
#include "game/game.h"
#include "game/game_random.h"
#include "real_game.h"

namespace {

class Playthrough : public ::testing::TestWithParam<bool> {};

TEST_P(Playthrough, EveryBossDiesInTime) {
    REAL_DATA data(GetParam());
    game_random = GAME_RANDOM();
    std::vector<LEVEL_RESULT> results = play_through(2400);
    int level = 1;
    for (const LEVEL_RESULT& r : results) {
        EXPECT_EQ(r.level_nr, level) << "the levels in their order";
        EXPECT_TRUE(r.finished) << leveldef[r.level_nr].file << " not finished after " << r.ticks << " ticks";
        printf("%s: boss dead after %d ticks\n", leveldef[r.level_nr].file, r.ticks);
        // A lost ship costs the level's restart; where it happened shows
        // what to look at when the level then runs out of time.
        for (const LEVEL_RESULT::LOSS& l : r.losses)
            printf("  a ship lost at column %d, row %d%s\n", l.column, l.row, l.invulnerable ? ", invulnerable" : "");
        level++;
    }
    EXPECT_EQ(level, 7) << "all six levels played";
}

// Without cheats, on Easy, the pilot finishes the first level with any of
// a few seeds: a change that makes the game unwinnable shows here first.
// `quax-pilot --balance` plays the whole table of levels and difficulties.
TEST(Balance, ThePilotFinishesTheFirstLevelOnEasyWithoutCheats) {
    REAL_DATA data;
    for (unsigned seed : {1u, 2u, 3u}) {
        const LEVEL_RUN run = play_level(0, DIFFICULTY_EASY, seed, 2400);
        EXPECT_TRUE(run.finished) << "seed " << seed << ": " << run.ships_lost << " ships lost in " << run.ticks
                                  << " ticks";
    }
}

// On the first level, with the same few seeds, Easy leaves the most ships
// in hand and Hard the fewest: a change of the rules or of the level that
// turned the difficulties round shows here. `quax-pilot --balance` and
// `--campaign` measure them in full.
TEST(Balance, TheDifficultiesStayInOrderOnTheFirstLevel) {
    REAL_DATA data;
    int ships_left[3] = {0, 0, 0};
    for (int difficulty : {DIFFICULTY_EASY, DIFFICULTY_NORMAL, DIFFICULTY_HARD})
        for (unsigned seed : {1u, 2u, 3u, 4u}) {
            const LEVEL_RUN run = play_level(0, difficulty, seed, 2400);
            if (run.finished) ships_left[difficulty] += rules_for(difficulty).lives + 1 - run.ships_lost;
        }
    EXPECT_GT(ships_left[DIFFICULTY_EASY], ships_left[DIFFICULTY_NORMAL]);
    EXPECT_GT(ships_left[DIFFICULTY_NORMAL], ships_left[DIFFICULTY_HARD]);
    EXPECT_GT(ships_left[DIFFICULTY_HARD], 0) << "Hard can be won";
}

INSTANTIATE_TEST_SUITE_P(Resolutions, Playthrough, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& p) { return p.param ? "Lores" : "Hires"; });

}  // namespace
