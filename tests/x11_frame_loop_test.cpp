// SPDX-License-Identifier: GPL-3.0-or-later
// The frame loop of a game on the real data: every counted tick runs, keys
// come before the ticks of their frame, the keypad plus key ends the level,
// and the loop stops after the frame in which the game got done.
#include <unistd.h>

#include <vector>

#include "app/counter.h"
#include "app/frame_loop.h"
#include "app/globals.h"
#include "display/fonts.h"
#include "display/scrsys.h"
#include "display/spritesys.h"
#include "game/game.h"
#include "test_support.h"

namespace {

class FrameLoop : public ::testing::Test {
protected:
    TEMP_DIR dir;
    void SetUp() override {
        use_allegro_x11();
        globals = GLOBALS();
        globals.gfx_card = GFX_AUTODETECT_WINDOWED;
        ASSERT_TRUE(SCRSYS::open_screen(2));
        ASSERT_EQ(symlink(data_path("levels").c_str(), "levels"), 0);
        spritesys.load(data_path("sprites.dat").c_str());
        fonts = new FONTS(data_path("fonts.dat").c_str());
        clear_keybuf();
    }
    void TearDown() override {
        counter = 0;
        delete fonts;
        fonts = nullptr;
        spritesys.unload();
        SCRSYS::set_buffer_mode(BUFFER_NONE);
        globals = GLOBALS();
    }
};

TEST_F(FrameLoop, EveryCountedTickRunsAfterTheFramesKeys) {
    GAME game;
    std::vector<int> frames;
    auto frames_up_to = [&](size_t n) {
        return [&frames, n](int ticks) {
            frames.push_back(ticks);
            return frames.size() < n;
        };
    };
    // Three ticks counted: all run in the first frame; and any number of
    // them, here past the fade-in.
    counter = 3;
    run_frames(game, frames_up_to(1));
    EXPECT_EQ(frames, std::vector<int>{3});
    EXPECT_EQ(counter, 0);
    EXPECT_EQ(game.tick_count, 3);
    counter = 90;
    run_frames(game, frames_up_to(2));
    EXPECT_EQ(game.tick_count, 93);
    ASSERT_EQ(game.fade_dir, 0);

    // Esc waiting before a frame pauses the game before its tick, so the
    // level does not scroll.
    const int scrolled = game.scroll_total;
    simulate_keypress((KEY_ESC << 8) | 27);
    counter = 1;
    run_frames(game, frames_up_to(3));
    EXPECT_TRUE(game.paused);
    EXPECT_EQ(game.scroll_total, scrolled);
    EXPECT_EQ(frames, (std::vector<int>{3, 90, 1}));

    // The keypad plus key ends the level, in a game without cheats, which
    // counts as cheated from then on.
    const int level = game.level_nr;
    simulate_keypress(KEY_PLUS_PAD << 8);
    counter = 1;
    run_frames(game, frames_up_to(4));
    EXPECT_EQ(game.level_nr, level + 1);
    EXPECT_TRUE(game.cheated);
    EXPECT_TRUE(game.skipped);
    EXPECT_FALSE(keypressed());
}

TEST_F(FrameLoop, TheFrameThatEndsTheGameRunsAllItsTicks) {
    GAME game;
    // On the last level, the keypad plus key finishes the level set.
    while (game.level_nr < NR_LEVELS) game.kill_boss();
    EXPECT_FALSE(game.done);
    simulate_keypress(KEY_PLUS_PAD << 8);
    counter = 3;
    const int ticks_before = game.tick_count;
    std::vector<int> frames;
    run_frames(game, [&](int ticks) {
        frames.push_back(ticks);
        return frames.size() < 5;
    });
    EXPECT_TRUE(game.done);
    EXPECT_EQ(frames, std::vector<int>{3}) << "no frame after the one that ended the game";
    EXPECT_EQ(game.tick_count, ticks_before + 3);
}

}  // namespace
