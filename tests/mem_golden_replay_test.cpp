// SPDX-License-Identifier: GPL-3.0-or-later
// Recorded games played again from a new game must show what they showed
// when they were recorded: the game is deterministic for given keys.
//
// A change that alters a game on purpose records it again, from the data
// directory, with the ticks and options of its file (and says why in the
// commit):
//   ../tools/quax-pilot --record <source>/tests/replays/plain_game_over.txt 8000 --plain
//   ../tools/quax-pilot --record <source>/tests/replays/first_level_with_cheats.txt 2600
#include <cstring>
#include <string>
#include <vector>

#include "autopilot/pilot.h"
#include "autopilot/replay.h"
#include "game/game.h"
#include "game/game_random.h"
#include "real_game.h"

namespace {

std::string replay_path(const char* name) { return std::string(QUAX_SOURCE_DIR) + "/tests/replays/" + name; }

class GoldenReplay : public ::testing::TestWithParam<const char*> {
protected:
    REAL_DATA data;
    REPLAY replay;

    void SetUp() override {
        ASSERT_TRUE(replay.load(replay_path(GetParam()).c_str()));
        ASSERT_FALSE(replay.ticks.empty());
    }

    // Plays the keys from a new game with a fresh generator, drawing a
    // frame into `frame` after every tick when there is one.
    std::string replayed(BITMAP* frame) {
        game_random = GAME_RANDOM();
        GAME game;
        RUN_LOG log(game);
        for (const TICK_KEYS& keys : replay.ticks) {
            EXPECT_FALSE(game.done) << "the game ended before its keys at tick " << log.ticks;
            if (game.done) break;
            run_tick(game, keys);
            log.after_tick();
            if (frame) game.paint_frame(frame);
        }
        return log.summary();
    }
};

TEST_P(GoldenReplay, ShowsWhatWasRecorded) { EXPECT_EQ(replayed(nullptr), replay.summary); }

// Drawing never changes the game: with every frame drawn, as the play loop
// draws them, the game shows the same.
TEST_P(GoldenReplay, ShowsTheSameWhenEveryFrameIsDrawn) {
    BITMAP* frame = create_bitmap(globals.scr_w, globals.scr_h);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(replayed(frame), replay.summary);
    destroy_bitmap(frame);
}

INSTANTIATE_TEST_SUITE_P(Recorded, GoldenReplay,
                         ::testing::Values("plain_game_over.txt", "first_level_with_cheats.txt"),
                         [](const ::testing::TestParamInfo<const char*>& p) {
                             std::string name = p.param;
                             return name.substr(0, name.find('.'));
                         });

TEST(ReplayFile, KeysAndSummarySurviveSavingAndLoading) {
    use_allegro_memory();
    TEMP_DIR dir;
    REPLAY replay;
    TICK_KEYS fire, turn;
    fire.held = TICK_KEYS::FIRE;
    turn.held = TICK_KEYS::LEFT | TICK_KEYS::UP | TICK_KEYS::FIRE;
    turn.typed = {KEY_F1 << 8, 'B'};
    replay.ticks = {fire, fire, turn, TICK_KEYS(), TICK_KEYS(), fire};
    replay.summary = "after 6 ticks: score 0\n";
    ASSERT_TRUE(replay.save("r.txt"));
    REPLAY again;
    ASSERT_TRUE(again.load("r.txt"));
    EXPECT_EQ(again.ticks, replay.ticks);
    EXPECT_EQ(again.summary, replay.summary);
}

TEST(ReplayFile, BrokenFilesAreRefused) {
    const char* broken[] = {
        "",                                // nothing
        "summary\nafter 1 tick\n",         // no keys
        "keys\n3 F\n",                     // no summary
        "3 F\nkeys\nsummary\n",            // a run before the keys
        "keys\n0 F\nsummary\n",            // an empty run
        "keys\n-2 F\nsummary\n",           // a negative run
        "keys\n3 X\nsummary\n",            // a key that is none of L R U D F
        "keys\n3\nsummary\n",              // no held keys
        "keys\n3 F zz\nsummary\n",         // a typed key that is no number
        "keys\n3 F 12345\nsummary\n",      // a typed key past 16 bits
        "keys\n99999999999 F\nsummary\n",  // a run too long to be a game
    };
    use_allegro_memory();
    TEMP_DIR dir;
    for (const char* text : broken) {
        write_bytes("r.txt", std::vector<unsigned char>(text, text + strlen(text)));
        REPLAY replay;
        EXPECT_FALSE(replay.load("r.txt")) << text;
        EXPECT_TRUE(replay.ticks.empty()) << text;
        EXPECT_TRUE(replay.summary.empty()) << text;
    }
    REPLAY replay;
    EXPECT_FALSE(replay.load("no such file"));
}

}  // namespace
