// SPDX-License-Identifier: GPL-3.0-or-later
// The whole program under real X key events: it starts on the main menu
// over its background picture, the menu and its submenus answer the keys,
// and "Exit", then "Exit" past "Don't exit" in the question, ends it with the
// hall of fame and the player settings
// written; a second run reads both files back.
#include <cstdlib>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "display/sprite_index.h"
#include "frontend/hof.h"
#include "game_run.h"
#include "menu_keys.h"
#include "test_support.h"

namespace {

using SHOT = GAME_RUN::SHOT;

bool same_pixel(const SHOT& a, const SHOT& b, int x, int y) {
    const unsigned char *p = a.at(x, y), *q = b.at(x, y);
    return p[0] == q[0] && p[1] == q[1] && p[2] == q[2];
}

// The rows in which two pictures differ.
std::vector<int> rows_differing(const SHOT& a, const SHOT& b) {
    std::vector<int> rows;
    for (int y = 0; y < a.h; y++)
        for (int x = 0; x < a.w; x++)
            if (!same_pixel(a, b, x, y)) {
                rows.push_back(y);
                break;
            }
    return rows;
}

// The middle row of what pulses on the screen (the selected item) over a
// few pictures taken a little apart; -1 when nothing changes.
int pulsing_row(GAME_RUN& game, SHOT* last = nullptr) {
    SHOT prev = game.shot();
    int top = -1, bottom = -1;
    for (int i = 0; i < 4; i++) {
        usleep(90 * 1000);
        SHOT next = game.shot();
        if (next.w != prev.w || next.h != prev.h) return -1;
        for (int y : rows_differing(prev, next)) {
            if (top < 0) top = y;
            bottom = y > bottom ? y : bottom;
        }
        prev = next;
    }
    if (last) *last = prev;
    return top < 0 ? -1 : (top + bottom) / 2;
}

// Where the game lays out the lines of its menus, from the row of "Play"
// measured in the first picture.
struct MENU_GEOMETRY {
    int play_row;
    int row(GAME_MENU menu, std::initializer_list<const char*> way) const {
        return play_row + menu_line_y(menu, way) - menu_line_y(GAME_MENU::MAIN, {"Play"});
    }
    int main(const char* line) const { return row(GAME_MENU::MAIN, {line}); }
};

// Every row where `s` differs from the first main menu picture lies on one
// of the given main menu lines: the same menu, with only those lines redrawn.
void expect_main_menu(const SHOT& s, const SHOT& first, const MENU_GEOMETRY& at,
                      std::initializer_list<const char*> lines) {
    ASSERT_EQ(s.w, first.w);
    std::vector<int> off_lines;
    for (int y : rows_differing(s, first)) {
        bool on_line = false;
        for (const char* line : lines) on_line = on_line || std::abs(y - at.main(line)) <= 30;
        if (!on_line) off_lines.push_back(y);
    }
    EXPECT_TRUE(off_lines.empty()) << off_lines.size() << " rows changed away from the expected lines, the first "
                                   << off_lines[0];
}

// How many of the pixels where no menu text is (the left strip and the top
// rows) differ from the menu background in the game palette, and how many
// were looked at.
std::pair<int, int> off_background(const SHOT& s) {
    use_allegro_memory();
    DATAFILE* sprites = load_datafile(data_path("sprites.dat").c_str());
    if (!sprites) return {-1, 0};
    BITMAP* bg = (BITMAP*)sprites[SPRITE_MENU_BACKGROUND].dat;
    RGB* pal = (RGB*)sprites[SPRITE_PALETTE].dat;
    int wrong = 0, checked = 0;
    auto check = [&](int x, int y) {
        const RGB& c = pal[getpixel(bg, x, y)];
        const unsigned char* p = s.at(x, y);
        int want[3] = {c.r * 255 / 63, c.g * 255 / 63, c.b * 255 / 63};
        for (int k = 0; k < 3; k++)
            if (std::abs(p[k] - want[k]) > 4) {
                wrong++;
                break;
            }
        checked++;
    };
    for (int y = 0; y < s.h; y += 3)
        for (int x = 0; x < 90; x += 3) check(x, y);
    for (int y = 0; y < 16; y++)
        for (int x = 0; x < s.w; x += 3) check(x, y);
    unload_datafile(sprites);
    return {wrong, checked};
}

// The window shows the menu background where no menu text is.
void expect_background(const SHOT& s) {
    const std::pair<int, int> off = off_background(s);
    EXPECT_EQ(off.first, 0) << "of " << off.second << " background pixels";
}

// A game shows in the window, not a menu.
bool game_shown(const SHOT& s) { return s.w == 640 && in_play(s) && off_background(s).first > 0; }

std::vector<unsigned char> default_hof_bytes() {
    TEMP_DIR dir;
    HOF hof(10);
    hof.reset(std_hof_name, made_up_scores);
    EXPECT_TRUE(hof.save("quax.hof"));
    return read_bytes("quax.hof");
}

TEST(MainMenu, FirstRunThroughTheMenusThenASecondRun) {
    const std::vector<unsigned char> hof_bytes = default_hof_bytes();
    TEMP_DIR dir;
    link_data();
    const std::string shots = shots_dir();
    {
        GAME_RUN game({"-w"});
        ASSERT_TRUE(game.find_window(20)) << file_text("game.err");
        game.end_intro();
        SHOT first;
        MENU_GEOMETRY at{pulsing_row(game, &first)};
        game.shot(shots + "xdo_main_menu.png");
        ASSERT_EQ(first.w, 640);
        ASSERT_EQ(first.h, 480);
        expect_background(first);
        // "Play" (the second line) pulses: its text lies between the title
        // and "Options...".
        EXPECT_GT(at.play_row, 96);
        EXPECT_LT(at.play_row, 192);

        game.keys("Down");
        EXPECT_NEAR(pulsing_row(game), at.main("Options..."), 8);
        game.keys("Up Up");
        EXPECT_NEAR(pulsing_row(game), at.main("Play"), 8);

        // "Options..." opens its menu on "Player..."; "Sound..." opens the
        // sound options on the music volume, whose "Back" comes back.
        game.keys(menu_choice({"Options..."}));
        EXPECT_NEAR(pulsing_row(game), at.row(GAME_MENU::OPTIONS, {"Player..."}), 8);
        game.shot(shots + "xdo_options_menu.png");
        game.keys(menu_choice(GAME_MENU::OPTIONS, {"Sound..."}));
        EXPECT_NEAR(pulsing_row(game), at.row(GAME_MENU::SOUND_OPTIONS, {"Music volume"}), 8);
        game.shot(shots + "xdo_sound_options.png");
        game.keys(menu_choice(GAME_MENU::SOUND_OPTIONS, {"Back"}));
        EXPECT_NEAR(pulsing_row(game), at.row(GAME_MENU::OPTIONS, {"Sound..."}), 8)
            << "back in the options menu on Sound...";
        game.keys(menu_choice(GAME_MENU::OPTIONS, {"Back"}));
        SHOT back;
        EXPECT_NEAR(pulsing_row(game, &back), at.main("Options..."), 8) << "its Back";
        expect_main_menu(back, first, at, {"Play", "Options..."});

        // "Exit" asks with "Don't exit" selected: back with "Hall of Fame"
        // selected.
        game.keys(menu_choice({"Exit"}));
        EXPECT_NEAR(pulsing_row(game), at.row(GAME_MENU::EXIT_QUESTION, {"Don't exit"}), 8);
        game.keys("Return");
        EXPECT_NEAR(pulsing_row(game, &back), at.main("Hall of Fame"), 8);
        expect_main_menu(back, first, at, {"Play", "Hall of Fame"});

        // Keys that do not choose anything leave the menu where it is.
        game.keys("KP_Enter Left x");
        EXPECT_NEAR(pulsing_row(game), at.main("Hall of Fame"), 8);

        // Esc backs out of the options menu, and in the main menu asks
        // whether to exit, where it means "Don't exit": as if "Exit" and
        // "Don't exit" had been chosen.
        game.keys(menu_choice({"Options..."}));
        game.keys("Escape");
        EXPECT_NEAR(pulsing_row(game), at.main("Options..."), 8);
        game.keys("Escape");
        EXPECT_NEAR(pulsing_row(game), at.row(GAME_MENU::EXIT_QUESTION, {"Don't exit"}), 8);
        game.keys("Escape");
        EXPECT_NEAR(pulsing_row(game, &back), at.main("Hall of Fame"), 8);
        expect_main_menu(back, first, at, {"Play", "Hall of Fame"});

        game.keys(exit_keys());
        EXPECT_TRUE(game.exits_with(0, 10));
    }
    EXPECT_EQ(read_bytes("quax.hof"), hof_bytes);
    EXPECT_EQ(read_bytes("quax.player"), (std::vector<unsigned char>{0, 0, 0, 1, 0, 0, 0, 0, 2}));

    // A second run, without the sound datafile, reads both files back and
    // writes them unchanged.
    TEMP_DIR second;
    link_data({"sounds.dat"});
    const std::vector<unsigned char> player = {0, 0, 0, 4, 'Z', 'e', 'd', 0, 0, 0, 0, 3};
    std::vector<unsigned char> hof = {0, 0, 0, 4, 'A', 'n', 'n', 0, 0, 0, 0, 9, 0, 0, 0, 1, 0, 0, 0, 0, 5};
    write_bytes("quax.player", player);
    write_bytes("quax.hof", hof);
    {
        GAME_RUN game({"-w"});
        ASSERT_TRUE(game.find_window(20)) << file_text("game.err");
        game.end_intro();
        EXPECT_GE(pulsing_row(game), 0) << "the menu runs without sounds";
        game.keys(exit_keys());
        EXPECT_TRUE(game.exits_with(0, 10));
    }
    EXPECT_EQ(read_bytes("quax.player"), player);
    EXPECT_EQ(read_bytes("quax.hof"), hof);
}

// Left alone, the main menu plays a demo, which any key ends at once without
// the key doing anything in the menu; the demo touches none of the files.
TEST(MainMenu, LeftAloneItPlaysADemoThatAnyKeyEnds) {
    const std::vector<unsigned char> hof_bytes = default_hof_bytes();
    TEMP_DIR dir;
    link_data();
    const std::vector<unsigned char> player = {0, 0, 0, 4, 'Z', 'e', 'd', 0, 0, 0, 0, 2};
    const std::string settings = "[game]\ndemo_after = 5\n";
    write_bytes("quax.player", player);
    write_bytes("quax.hof", hof_bytes);
    write_bytes("quax.cfg", std::vector<unsigned char>(settings.begin(), settings.end()));
    {
        GAME_RUN game({"-w"});
        ASSERT_TRUE(game.find_window(20)) << file_text("game.err");
        game.end_intro();
        const int play_row = pulsing_row(game);
        ASSERT_GT(play_row, 96) << "the main menu on Play";
        for (const char* key : {"Down", "space"}) {
            ASSERT_TRUE(wait_until([&] { return game_shown(game.shot()); }, 15)) << "a demo starts";
            game.shot(shots_dir() + "xdo_demo.png");
            game.keys(key);
            // Back on Play once the demo has faded out: the key did nothing more.
            EXPECT_TRUE(wait_until([&] { return std::abs(pulsing_row(game) - play_row) <= 8; }, 4))
                << key << " (" << pulsing_row(game) << " pulses)";
            game.shot(shots_dir() + "xdo_after_demo.png");
        }
        game.keys(exit_keys());
        EXPECT_TRUE(game.exits_with(0, 10));
    }
    EXPECT_EQ(read_bytes("quax.hof"), hof_bytes);
    EXPECT_EQ(read_bytes("quax.player"), player);
    // The other settings a run writes follow; the game's own stay as they were.
    EXPECT_EQ(file_text("quax.cfg").find(settings + "\n["), 0u) << file_text("quax.cfg");
}

}  // namespace
