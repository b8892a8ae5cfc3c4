// SPDX-License-Identifier: GPL-3.0-or-later
// A new player's first minute under real X events: a modifier key or a
// click leaves the intro and the demo, a level skipped with the keypad plus
// key earns no row and the end screen shows the score, the option screens
// keep a changed value until OK and drop it on Cancel, a tried screen goes
// back by itself without reaching the settings file, and the close button
// ends a game at once.
#include <chrono>
#include <string>
#include <thread>

#include "frontend/hof.h"
#include "game_run.h"
#include "settings/settings_file.h"
#include "test_support.h"

namespace {

using SHOT = GAME_RUN::SHOT;

const int WON_COLOR = 35;
const int NOTE_COLOR = 148;  // a menu text that is not selected

// A colour of the game palette as the window shows it.
struct SHOWN_COLOUR {
    int rgb[3];

    explicit SHOWN_COLOUR(int index) {
        use_allegro_memory();
        DATAFILE* d = load_datafile(data_path("sprites.dat").c_str());
        EXPECT_NE(d, nullptr);
        if (!d) return;
        const RGB& c = ((const RGB*)d[SPRITE_PALETTE].dat)[index];
        rgb[0] = c.r * 255 / 63;
        rgb[1] = c.g * 255 / 63;
        rgb[2] = c.b * 255 / 63;
        unload_datafile(d);
    }
    bool at(const SHOT& s, int x, int y) const {
        for (int k = 0; k < 3; k++)
            if (std::abs(s.at(x, y)[k] - rgb[k]) > 4) return false;
        return true;
    }
    // How many pixels of the rows from top to bottom show it.
    int count(const SHOT& s, int top, int bottom) const {
        int n = 0;
        for (int y = top; y < bottom && y < s.h; y++)
            for (int x = 0; x < s.w; x++) n += at(s, x, y);
        return n;
    }
};

// A game started in a window in a fresh folder with the data; the player
// file names the player "Zed" on the arrow keys.
void fresh_folder() {
    link_data();
    write_bytes("quax.player", cat({be(4), text("Zed"), {0}, be(2)}));
}

std::string setting(const char* section, const char* key) {
    use_allegro_memory();
    SETTINGS_FILE settings;
    settings.load(settings_filename);
    return settings.get_string(section, key, "");
}

TEST(FirstMinute, AModifierKeyOrAClickLeavesTheIntroAndTheDemo) {
    TEMP_DIR dir;
    fresh_folder();
    write_text(settings_filename, "[game]\ndemo_after = 1\n");
    GAME_RUN game({"-w"});
    ASSERT_TRUE(game.find_window(30)) << file_text("game.err");
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    shell_output("xdotool key Shift_L");
    EXPECT_TRUE(wait_for_main_menu(game, 10)) << "Shift alone leaves the intro";

    // Left alone for a second, the main menu plays a demo.
    for (const char* press : {"key Control_R", "key Alt_L", "click 1"}) {
        ASSERT_TRUE(wait_until([&] { return in_play(game.shot()); }, 20)) << "a demo before " << press;
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        shell_output(std::string("xdotool ") + press);
        EXPECT_TRUE(wait_for_main_menu(game, 10)) << press << " leaves the demo";
    }
    game.keys(exit_keys());
    EXPECT_EQ(game.wait_exit(20), 0) << file_text("game.err");
}

TEST(FirstMinute, ALevelSkippedEarnsNoRowAndTheEndScreenShowsTheScore) {
    TEMP_DIR dir;
    fresh_folder();
    const SHOWN_COLOUR won(WON_COLOR), note(NOTE_COLOR);
    {
        GAME_RUN game({"-w"});
        ASSERT_NO_FATAL_FAILURE(start_playing(game));
        // Six skips win the game: "Mission Complete", with the notes below.
        shell_output("xdotool key --delay 300 KP_Add KP_Add KP_Add KP_Add KP_Add KP_Add KP_Add");
        SHOT end;
        ASSERT_TRUE(wait_until(
            [&] {
                end = game.shot();
                return end.w == 640 && won.at(end, 0, 0) && won.at(end, 639, 0);
            },
            20))
            << "Mission / Complete";
        std::this_thread::sleep_for(std::chrono::seconds(2));  // faded in
        end = game.shot(shots_dir() + "xdo_first_minute_end_screen.png");
        EXPECT_GT(note.count(end, 300, 400), 200) << "the score line and why there is no row";
        game.keys("space");
        std::this_thread::sleep_for(std::chrono::seconds(1));
        game.keys("Return");  // out of the hall of fame
        ASSERT_TRUE(wait_for_main_menu(game, 10));
        game.keys(exit_keys());
        EXPECT_EQ(game.wait_exit(20), 0) << file_text("game.err");
    }
    use_allegro_memory();
    HOF hof(10);
    ASSERT_TRUE(hof.load("quax.hof"));
    for (int i = 0; i < 10; i++) {
        ASSERT_NE(hof.get_entry_name(i), nullptr);
        EXPECT_STRNE(hof.get_entry_name(i), "Zed") << "row " << i;
        EXPECT_EQ(hof.get_entry_score(i), made_up_scores[i]);
    }
}

TEST(FirstMinute, AValueIsKeptAfterMovingToOkAndCancelDropsIt) {
    TEMP_DIR dir;
    fresh_folder();
    GAME_RUN game({"-w"});
    ASSERT_NO_FATAL_FAILURE(start_to_main_menu(game));
    // Options..., Player...: Difficulty to Hard, down to OK and Enter.
    game.keys(menu_choice({"Options...", "Player..."}));
    game.keys(menu_way(GAME_MENU::PLAYER_OPTIONS, {"Difficulty"}));
    game.keys("Right");
    game.keys(menu_choice(GAME_MENU::PLAYER_OPTIONS, {"OK"}));
    // Player... again: Difficulty to Normal, down to Cancel and Enter.
    game.keys(menu_choice(GAME_MENU::OPTIONS, {"Player..."}));
    game.keys(menu_way(GAME_MENU::PLAYER_OPTIONS, {"Difficulty"}));
    game.keys("Left");
    game.keys(menu_choice(GAME_MENU::PLAYER_OPTIONS, {"Cancel"}));
    // Back from the Options menu to the main menu, and out.
    game.keys(menu_choice(GAME_MENU::OPTIONS, {"Back"}));
    ASSERT_TRUE(wait_for_main_menu(game, 10));
    game.keys(exit_keys());
    EXPECT_EQ(game.wait_exit(20), 0) << file_text("game.err");
    EXPECT_EQ(setting("game", "difficulty"), "hard");
}

TEST(FirstMinute, ATriedScreenGoesBackByItselfAndNeverReachesTheSettings) {
    TEMP_DIR dir;
    fresh_folder();
    GAME_RUN game({"-w"});
    ASSERT_NO_FATAL_FAILURE(start_to_main_menu(game));
    // Options..., Screen...: 320x240 and the scale 1x, then Try.
    game.keys(menu_choice({"Options...", "Screen..."}));
    game.keys(menu_way(GAME_MENU::SCREEN_OPTIONS, {"Resolution"}));
    game.keys("Left");
    game.keys(menu_way(GAME_MENU::SCREEN_OPTIONS, {"Scale"}));
    game.keys("Right");
    game.keys(menu_choice(GAME_MENU::SCREEN_OPTIONS, {"Try"}));
    ASSERT_TRUE(game.find_window_of_size(320, 240)) << "tried: " << file_text("game.err");
    EXPECT_NE(setting("screen", "scale"), "1") << "the tried scale is not saved";
    // Nothing pressed: the countdown ends and the screen goes back.
    ASSERT_TRUE(game.find_window_of_size(640, 480)) << "gone back: " << file_text("game.err");
    std::this_thread::sleep_for(std::chrono::seconds(1));
    game.keys("Escape Escape");  // out of the screen options and the Options menu
    ASSERT_TRUE(wait_for_main_menu(game, 10));
    game.keys(exit_keys());
    EXPECT_EQ(game.wait_exit(20), 0) << file_text("game.err");
    EXPECT_EQ(setting("screen", "scale"), "0");
}

TEST(FirstMinute, TheCloseButtonEndsPlayAtOnce) {
    TEMP_DIR dir;
    fresh_folder();
    GAME_RUN game({"-w"});
    ASSERT_NO_FATAL_FAILURE(start_playing(game));
    ASSERT_TRUE(game.close_window());
    // No explosion, fade and end screen first (four seconds and more): the
    // files are saved and the program ends; the bound leaves room for a
    // busy machine.
    EXPECT_EQ(game.wait_exit(3), 0) << file_text("game.err");
    EXPECT_EQ(read_bytes("quax.player"), cat({be(4), text("Zed"), {0}, be(2)}));
}

}  // namespace
