// SPDX-License-Identifier: GPL-3.0-or-later
// The whole program on a large desktop, an X server of the test's own of
// 3000x2000: Auto opens the window at 4x, sharp (each frame pixel a 4x4
// block); F12 in the intro, the menu, the pause and the end screen saves the
// frame at its own size as a PNG in the Q.U.A.X. folder of the Pictures
// folder, its path on stdout,
// without the key reaching the game; the Scale of the screen options is
// tried, cancelled and kept, and the next start opens at the kept scale.
#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <set>
#include <string>
#include <thread>

#include "game_run.h"
#include "png_image.h"
#include "private_x_server.h"
#include "settings/settings_file.h"
#include "test_support.h"

namespace {

using SHOT = GAME_RUN::SHOT;

std::set<std::string> pictures(const std::string& folder) {
    std::set<std::string> names;
    if (DIR* d = opendir(folder.c_str())) {
        while (dirent* e = readdir(d))
            if (std::string(e->d_name).size() > 4) names.insert(folder + "/" + e->d_name);
        closedir(d);
    }
    return names;
}

// F12, and the new PNG file it made, read back; its path is checked against
// the program's standard output.
PNG_IMAGE screenshot(GAME_RUN& game, const std::string& folder) {
    const std::set<std::string> before = pictures(folder);
    game.keys("F12");
    std::string made;
    wait_until(
        [&] {
            for (const std::string& p : pictures(folder))
                if (!before.count(p)) made = p;
            PNG_IMAGE png;
            return !made.empty() && read_png(made, png);
        },
        10);
    PNG_IMAGE png;
    EXPECT_TRUE(read_png(made, png)) << "no new screenshot";
    EXPECT_NE(file_text("game.out").find(made + "\n"), std::string::npos) << made;
    return png;
}

// The frame rows in which the window, at `scale`, does not show the PNG's
// pixels (each frame pixel a scale x scale block); {-1} when the sizes differ.
std::vector<int> rows_not_shown(const SHOT& s, const PNG_IMAGE& png, int scale) {
    if (s.w != png.w * scale || s.h != png.h * scale || png.pixels.empty()) return {-1};
    std::vector<int> rows;
    for (int y = 0; y < s.h; y++)
        for (int x = 0; x < s.w; x++) {
            const unsigned char* c = &png.palette[3 * png.at(x / scale, y / scale)];
            const unsigned char* p = s.at(x, y);
            if (p[0] != c[0] || p[1] != c[1] || p[2] != c[2]) {
                if (rows.empty() || rows.back() != y / scale) rows.push_back(y / scale);
                break;
            }
        }
    return rows;
}

TEST(BigWindowRun, ScaleScreenshotsAndTheScaleKept) {
    PRIVATE_X_SERVER server("3000x2000x24");
    ASSERT_FALSE(server.display().empty());
    TEMP_DIR dir;
    link_data();
    // The game's own folder inside the Pictures folder, which no
    // user-dirs.dirs names otherwise.
    const std::string folder = dir.path() + "/pictures/Q.U.A.X.";
    ENV_VAR config("XDG_CONFIG_HOME", dir.path());
    setenv("XDG_PICTURES_DIR", (dir.path() + "/pictures").c_str(), 1);
    {
        GAME_RUN game({"-w"}, QUAX_BINARY, "game.out");
        ASSERT_TRUE(game.find_window(20)) << file_text("game.err");
        ASSERT_TRUE(game.find_window_of_size(2560, 1920)) << "Auto: the largest scale that fits";

        PNG_IMAGE intro = screenshot(game, folder);
        EXPECT_TRUE(intro.palette_8bit);
        EXPECT_EQ(intro.w, 640);
        EXPECT_EQ(intro.h, 480);
        game.end_intro();

        // The main menu: the window shows the shot, but for the line that
        // pulses, once the notice of the shot is gone (it is not in the shot).
        PNG_IMAGE menu = screenshot(game, folder);
        std::vector<int> rows;
        wait_until(
            [&] {
                rows = rows_not_shown(game.shot(), menu, 4);
                return rows.empty() || (rows[0] >= 0 && rows.back() - rows.front() < 40);
            },
            10);
        ASSERT_FALSE(!rows.empty() && rows[0] < 0) << "the shot is the frame at its own size";
        EXPECT_TRUE(rows.empty() || rows.back() - rows.front() < 40) << rows.size() << " rows from " << rows[0];

        // Play, pause with Esc; F12 in the pause leaves it paused, so that
        // Esc then ends the game; the end screen stands still for its shot.
        game.keys(menu_choice({"Play"}));
        std::this_thread::sleep_for(std::chrono::seconds(3));
        game.keys("Escape");
        PNG_IMAGE paused = screenshot(game, folder);
        EXPECT_EQ(paused.w, 640);
        game.keys("Escape Return");
        std::this_thread::sleep_for(std::chrono::seconds(4));
        PNG_IMAGE game_over = screenshot(game, folder);
        ASSERT_EQ(game_over.w, 640);
        EXPECT_EQ(game_over.at(0, 0), 80) << "Game Over!";
        EXPECT_TRUE(wait_until([&] { return rows_not_shown(game.shot(), game_over, 4).empty(); }, 10))
            << "pixel for pixel at 4x, once the notice of the shot is gone";
        game.keys("space");
        std::this_thread::sleep_for(std::chrono::seconds(1));
        game.keys("Return");  // out of the hall of fame

        // Screen options, Scale 2x: Try, then "Go back" in the countdown;
        // then 3x tried and kept, the countdown run out meanwhile.
        game.keys(menu_way({"Options...", "Screen...", "Scale"}));
        game.keys("Right Right");
        game.keys(menu_choice(GAME_MENU::SCREEN_OPTIONS, {"Try"}));
        ASSERT_TRUE(game.find_window_of_size(1280, 960)) << "tried at 2x";
        game.keys(menu_choice(GAME_MENU::KEEP_QUESTION, {"Go back"}));
        ASSERT_TRUE(game.find_window_of_size(2560, 1920)) << "gone back";
        game.keys(menu_way(GAME_MENU::SCREEN_OPTIONS, {"Scale"}));
        game.keys("Right Right Right");
        game.keys(menu_choice(GAME_MENU::SCREEN_OPTIONS, {"Try"}));
        ASSERT_TRUE(game.find_window_of_size(1920, 1440)) << "tried at 3x";
        game.keys(menu_choice(GAME_MENU::KEEP_QUESTION, {"Keep"}));
        std::this_thread::sleep_for(std::chrono::seconds(11));
        ASSERT_TRUE(game.find_window_of_size(1920, 1440)) << "kept at 3x";
        game.keys("Escape Escape");  // out of the screen options and the options menu
        game.keys(exit_keys());
        EXPECT_TRUE(game.exits_with(0, 15));
    }
    use_allegro_memory();  // the library reads the settings text
    SETTINGS_FILE settings;
    settings.load(settings_filename);
    EXPECT_EQ(settings.get_int("screen", "scale", -1, 0, 4), 3);

    GAME_RUN again({"-w"});
    ASSERT_TRUE(again.find_window(20)) << file_text("game.err");
    EXPECT_TRUE(again.find_window_of_size(1920, 1440)) << "the kept scale at the next start";
    again.end_intro();
    again.keys(exit_keys());
    EXPECT_TRUE(again.exits_with(0, 15));
    unsetenv("XDG_PICTURES_DIR");
}

}  // namespace
