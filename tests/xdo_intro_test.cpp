// SPDX-License-Identifier: GPL-3.0-or-later
// The intro of the whole program under real X events: the title alone over
// the flat background once it has faded in, the story rising from the bottom
// edge, bright there and dark towards the top, and a key that ends it
// without reaching the main menu.
#include <cstdlib>
#include <string>

#include "display/sprite_index.h"
#include "game_run.h"
#include "test_support.h"

namespace {

using SHOT = GAME_RUN::SHOT;

// How the shots show palette entries of the game palette.
class SCREEN_COLOURS {
public:
    SCREEN_COLOURS() {
        use_allegro_memory();
        DATAFILE* sprites = load_datafile(data_path("sprites.dat").c_str());
        if (!sprites) return;
        const RGB* pal = (const RGB*)sprites[SPRITE_PALETTE].dat;
        for (int i = 0; i < 256; i++) palette[i] = pal[i];
        unload_datafile(sprites);
        loaded = true;
    }
    bool is(const SHOT& s, int x, int y, int index) const {
        const RGB& c = palette[index];
        const int want[3] = {c.r * 255 / 63, c.g * 255 / 63, c.b * 255 / 63};
        for (int k = 0; k < 3; k++)
            if (std::abs(s.at(x, y)[k] - want[k]) > 4) return false;
        return true;
    }
    // Pixels in rows [top, bottom) shown in palette entry `index`.
    int count(const SHOT& s, int top, int bottom, int index) const {
        int n = 0;
        for (int y = top; y < bottom; y++)
            for (int x = 0; x < s.w; x++) n += is(s, x, y, index);
        return n;
    }
    bool loaded = false;

private:
    PALETTE palette;
};

const int BACKGROUND = 35;

TEST(IntroRun, TitleThenRisingStoryThenTheMenu) {
    for (const char* f : {"sprites.dat", "fonts.dat", "story.txt"})
        if (access(data_path(f).c_str(), R_OK) != 0) GTEST_SKIP() << f << " is not built yet";
    SCREEN_COLOURS colours;
    ASSERT_TRUE(colours.loaded);
    TEMP_DIR dir;
    link_data();
    const std::string shots = shots_dir();

    GAME_RUN game({"-w"});
    ASSERT_TRUE(game.find_window(20)) << file_text("game.err");
    // The fade in is over once the corner shows the background in full.
    SHOT start;
    for (int i = 0; i < 100 && !(start.w && colours.is(start, 2, 2, BACKGROUND)); i++) start = game.shot();
    ASSERT_EQ(start.w, 640);
    game.shot(shots + "xdo_intro_start.png");
    // Only the title, in the middle: no story line above the last rows yet.
    EXPECT_EQ(colours.count(start, 0, 200, BACKGROUND), 640 * 200);
    EXPECT_EQ(colours.count(start, 280, 440, BACKGROUND), 640 * 160);
    EXPECT_LT(colours.count(start, 200, 280, BACKGROUND), 640 * 80) << "the title";

    sleep(14);
    SHOT story = game.shot(shots + "xdo_intro_story.png");
    ASSERT_EQ(story.w, 640);
    // Lines entering at the bottom are in the brightest colour of the ramp,
    // the highest line below the title is darker, and the top rows are still
    // the flat background.
    EXPECT_GT(colours.count(story, 400, 480, 159), 200);
    EXPECT_EQ(colours.count(story, 0, 30, BACKGROUND), 640 * 30);
    int highest_text_row = -1;
    for (int y = 280; y < 480 && highest_text_row < 0; y++)
        for (int c = 144; c <= 159; c++)
            if (colours.count(story, y, y + 1, c) > 0) highest_text_row = y;
    ASSERT_GT(highest_text_row, 0);
    int brightest = 0;
    for (int c = 144; c <= 159; c++)
        if (colours.count(story, highest_text_row, highest_text_row + 8, c) > 0) brightest = c;
    EXPECT_LT(brightest, 159) << "lines higher up are darker; highest at row " << highest_text_row;

    // The key that ends the intro does not reach the menu: "Play" is still
    // selected, so the steps from there to "Exit" leave the program.
    game.end_intro("Down");
    SHOT menu = game.shot(shots + "xdo_intro_menu.png");
    EXPECT_LT(colours.count(menu, 0, 480, BACKGROUND), 640 * 480 / 2) << "the menu's picture";
    game.keys(menu_steps(GAME_MENU::MAIN, "Play", "Exit"));
    game.keys("Return");
    game.keys(menu_choice(GAME_MENU::EXIT_QUESTION, {"Exit"}));
    EXPECT_TRUE(game.exits_with(0, 10));
}

}  // namespace
