// SPDX-License-Identifier: GPL-3.0-or-later
// The custom keys under real X key events: Fire bound to Space on the Keys
// screen (swapping with the action that had Space), the "Custom keys"
// device chosen, and a game in which Space fires; the next run of the
// program has the same keys and fires with Space again. On the "Arrow keys"
// device Space fires as well.
#include <chrono>
#include <string>
#include <thread>

#include "game_run.h"
#include "test_support.h"

namespace {

using SHOT = GAME_RUN::SHOT;

const int GAME_PALETTE = 45;
const int PLAYER_BULLET = 6;
const int GAME_OVER_COLOR = 80;

// What the test draws on from the data: the player's bullet and the colour
// of the lost game's end screen, as the window shows them.
class DATA_PICTURES {
public:
    DATA_PICTURES() {
        use_allegro_memory();
        DATAFILE* d = load_datafile(data_path("sprites.dat").c_str());
        EXPECT_NE(d, nullptr);
        if (!d) return;
        const RGB* pal = (const RGB*)d[GAME_PALETTE].dat;
        BITMAP* b = (BITMAP*)d[PLAYER_BULLET].dat;
        bullet_w = b->w;
        bullet_h = b->h;
        for (int y = 0; y < b->h; y++)
            for (int x = 0; x < b->w; x++) {
                const int c = getpixel(b, x, y);
                if (c != 0) bullet.push_back({x, y, shown(pal[c])});
            }
        game_over = shown(pal[GAME_OVER_COLOR]);
        unload_datafile(d);
    }

    // Whether the player's bullet shows somewhere in the picture.
    bool bullet_in(const SHOT& s) const {
        if (bullet.empty()) return false;
        for (int y = 0; y + bullet_h <= s.h; y++)
            for (int x = 0; x + bullet_w <= s.w; x++) {
                bool all = true;
                for (const PIXEL& p : bullet)
                    if (!(all = near(s.at(x + p.x, y + p.y), p.rgb))) break;
                if (all) return true;
            }
        return false;
    }

    // Whether the end screen of a lost game has faded in: its colour fills
    // the top left corner.
    bool game_over_in(const SHOT& s) const {
        if (s.w < 64) return false;
        for (int y = 0; y < 32; y++)
            for (int x = 0; x < 64; x++)
                if (!near(s.at(x, y), game_over)) return false;
        return true;
    }

private:
    struct RGB8 {
        unsigned char c[3];
    };
    struct PIXEL {
        int x, y;
        RGB8 rgb;
    };
    std::vector<PIXEL> bullet;
    int bullet_w = 0, bullet_h = 0;
    RGB8 game_over{};

    static RGB8 shown(const RGB& c) {
        return {{(unsigned char)(c.r * 255 / 63), (unsigned char)(c.g * 255 / 63), (unsigned char)(c.b * 255 / 63)}};
    }
    static bool near(const unsigned char* p, const RGB8& q) {
        for (int k = 0; k < 3; k++)
            if (std::abs(p[k] - q.c[k]) > 4) return false;
        return true;
    }
};

// From the main menu: a game, then Space held until a bullet of the
// ship shows; then Esc twice and Enter end it, and a key and Enter lead
// past its end screen and the hall of fame back to the main menu.
void play_and_fire_with_space(GAME_RUN& game, const DATA_PICTURES& data) {
    game.keys(menu_choice({"Play"}));
    ASSERT_TRUE(wait_until([&] { return in_play(game.shot()); }, 15)) << "the game fades in";
    EXPECT_FALSE(data.bullet_in(game.shot())) << "no shot before Space";
    shell_output("xdotool keydown space");
    EXPECT_TRUE(wait_until([&] { return data.bullet_in(game.shot()); }, 10)) << "Space fires";
    shell_output("xdotool keyup space");
    game.shot(shots_dir() + "xdo_keys_firing.png");
    game.keys("Escape Escape Return");
    ASSERT_TRUE(wait_until([&] { return data.game_over_in(game.shot()); }, 20)) << "the end screen";
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    game.keys("space");
    ASSERT_TRUE(wait_until([&] { return !data.game_over_in(game.shot()); }, 10)) << "the hall of fame";
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    game.keys("Return");
}

TEST(KeysRun, FireBoundToSpacePlaysAndComesBackInTheNextRun) {
    const DATA_PICTURES data;
    TEMP_DIR dir;
    link_data();
    // Space starts on Up, so binding it to Fire swaps the two.
    write_bytes("quax.cfg", text("[keys]\nup = SPACE\nfire = LCONTROL\n"));
    {
        GAME_RUN game({"-w"});
        ASSERT_TRUE(game.find_window(20)) << file_text("game.err");
        game.end_intro();
        game.keys(menu_choice({"Options...", "Player...", "Keys...", "Fire"}));
        game.keys("space");
        game.shot(shots_dir() + "xdo_keys_screen.png");
        // OK on the Keys screen with a changed key chooses "Custom keys" for
        // the control device; OK on the player options, back to the options
        // menu, and its Back to the main menu.
        game.keys(menu_choice(GAME_MENU::KEYS, {"OK"}));
        game.keys(menu_choice(GAME_MENU::PLAYER_OPTIONS, {"OK"}));
        game.keys(menu_choice(GAME_MENU::OPTIONS, {"Back"}));
        play_and_fire_with_space(game, data);
        game.keys(exit_keys());
        EXPECT_TRUE(game.exits_with(0, 15));
    }
    const std::string saved = file_text("quax.cfg");
    EXPECT_NE(saved.find("fire = SPACE\n"), std::string::npos) << saved;
    EXPECT_NE(saved.find("up = LCONTROL\n"), std::string::npos) << saved;
    EXPECT_EQ(read_bytes("quax.player"), (std::vector<unsigned char>{0, 0, 0, 1, 0, 0, 0, 0, 4}));

    {
        GAME_RUN game({"-w"});
        ASSERT_TRUE(game.find_window(20)) << file_text("game.err");
        game.end_intro();
        play_and_fire_with_space(game, data);
        game.keys(exit_keys());
        EXPECT_TRUE(game.exits_with(0, 15));
    }
    EXPECT_EQ(file_text("quax.cfg"), saved) << "the same keys, written again";
}

// Space fires on the default control device, "Arrow keys", as well as the
// right Ctrl key.
TEST(KeysRun, SpaceFiresOnTheArrowKeys) {
    const DATA_PICTURES data;
    TEMP_DIR dir;
    link_data();
    GAME_RUN game({"-w"});
    ASSERT_TRUE(game.find_window(20)) << file_text("game.err");
    game.end_intro();
    ASSERT_TRUE(wait_for_main_menu(game, 20));
    play_and_fire_with_space(game, data);
    game.keys(exit_keys());
    EXPECT_EQ(game.wait_exit(15), 0) << file_text("game.err");
    EXPECT_EQ(read_bytes("quax.player"), (std::vector<unsigned char>{0, 0, 0, 1, 0, 0, 0, 0, 2})) << "Arrow keys";
}

}  // namespace
