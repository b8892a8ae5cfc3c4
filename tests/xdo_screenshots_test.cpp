// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures the README shows, taken from the real game window: the main
// menu, and the first level in play with the ship firing. They land in
// build/tests as readme_menu.png and readme_play.png; copies live in docs/.
#include <string>
#include <thread>

#include "game_run.h"
#include "test_support.h"

namespace {

using SHOT = GAME_RUN::SHOT;

TEST(ReadmePictures, MainMenuAndALevelInPlay) {
    TEMP_DIR dir;
    link_data();
    GAME_RUN game({"-w"});
    ASSERT_TRUE(game.find_window(20)) << file_text("game.err");
    game.end_intro();
    SHOT menu = game.shot(shots_dir() + "readme_menu.png");
    ASSERT_EQ(menu.w, 640);

    game.keys(menu_choice({"Play"}));
    ASSERT_TRUE(wait_until([&] { return in_play(game.shot()); }, 15)) << "the game fades in";
    // A few seconds into the first level, firing all the way.
    shell_output("xdotool keydown Control_R sleep 7");
    SHOT play;
    EXPECT_TRUE(wait_until([&] { return in_play(play = game.shot()); }, 10)) << "a level in play";
    shell_output("xdotool keyup Control_R");
    game.shot(shots_dir() + "readme_play.png");
}

}  // namespace
