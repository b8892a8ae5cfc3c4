// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures the README shows, taken from the real game window: the main
// menu, and the first level in play with the ship firing. They land in
// build/tests as readme_menu.png and readme_play.png; copies live in docs/.
// In German and French also the intro, the player options and the hall of
// fame: readme_<picture>_<language>.png.
#include <string>
#include <thread>

#include "game_run.h"
#include "system/translation.h"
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

TEST(ReadmePictures, TheGameInGermanAndFrench) {
    for (const char* lang : {"de", "fr"}) {
        TEMP_DIR dir;
        link_data();
        // The game and the menus' captions here in the same language.
        ENV_VAR language("LANGUAGE", lang);
        start_translations(data_path("../locale"));
        const std::string end = std::string("_") + lang + ".png";
        {
            GAME_RUN game({"-w"});
            ASSERT_TRUE(game.find_window(20)) << file_text("game.err");
            // The story well risen behind the title.
            shell_output("xdotool sleep 8");
            game.shot(shots_dir() + "readme_intro" + end);
            game.end_intro();
            ASSERT_TRUE(wait_for_main_menu(game, 20)) << lang << ": the main menu";
            game.shot(shots_dir() + "readme_menu" + end);

            game.keys(menu_choice({_("Options..."), _("Player...")}));
            game.shot(shots_dir() + "readme_options" + end);
            game.keys("Escape Escape");
            ASSERT_TRUE(wait_for_main_menu(game, 20)) << lang << ": back in the main menu";
            game.keys(menu_choice({_("Hall of Fame")}));
            game.shot(shots_dir() + "readme_hof" + end);
            game.keys("Escape");
            ASSERT_TRUE(wait_for_main_menu(game, 20)) << lang << ": back from the hall of fame";

            game.keys(menu_choice({_("Play")}));
            ASSERT_TRUE(wait_until([&] { return in_play(game.shot()); }, 15)) << lang << ": the game fades in";
            shell_output("xdotool keydown Control_R sleep 4 keyup Control_R");
            game.keys("Escape");
            game.shot(shots_dir() + "readme_pause" + end);
        }
    }
    setenv("LANGUAGE", "en", 1);
    start_translations(data_path("../locale"));
}

}  // namespace
