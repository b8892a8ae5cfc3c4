// SPDX-License-Identifier: GPL-3.0-or-later
// Whole games under real X key events: a game flown and ended by
// self-destruction shows "Game" / "Over!" and then the hall of fame, where
// the nameless player types the new row's name, which becomes the player's;
// a game won with the keypad plus key ("Mission" / "Complete") and the
// first cheat word stays out of the table; a quit while a name is typed
// keeps the typed name; the screen options switch to 320x240 with Try and
// Keep. Every screen is checked in the window's
// pictures, and the files hold what was shown.
#include <chrono>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "app/app.h"
#include "app/globals.h"
#include "display/fonts.h"
#include "display/spritesys.h"
#include "frontend/hof.h"
#include "frontend/hof_screen.h"
#include "frontend/menus.h"
#include "game_run.h"
#include "menu_keys.h"
#include "test_support.h"

namespace {

using SHOT = GAME_RUN::SHOT;
using CLOCK = std::chrono::steady_clock;
using BAND = std::pair<int, int>;  // rows from, to

const int GAME_PALETTE = 45;
const int MENU_BACKGROUND = 37;

// A picture drawn here in memory as the window shows it through the palette.
SHOT as_shown(BITMAP* bmp, const RGB* pal) {
    SHOT s;
    s.w = bmp->w;
    s.h = bmp->h;
    for (int y = 0; y < bmp->h; y++)
        for (int x = 0; x < bmp->w; x++) {
            const RGB& c = pal[getpixel(bmp, x, y)];
            s.rgb.insert(s.rgb.end(), {(unsigned char)(c.r * 255 / 63), (unsigned char)(c.g * 255 / 63),
                                       (unsigned char)(c.b * 255 / 63)});
        }
    return s;
}

bool near(const unsigned char* p, const unsigned char* q) {
    for (int k = 0; k < 3; k++)
        if (std::abs(p[k] - q[k]) > 4) return false;
    return true;
}

// Pixels in which two pictures differ, outside the bands given; -1 when the
// sizes differ.
int differing_pixels(const SHOT& a, const SHOT& b, const std::vector<BAND>& skip = {}) {
    if (a.w != b.w || a.h != b.h || a.rgb.empty()) return -1;
    int n = 0;
    for (int y = 0; y < a.h; y++) {
        bool skipped = false;
        for (const BAND& band : skip) skipped = skipped || (y >= band.first && y <= band.second);
        if (skipped) continue;
        for (int x = 0; x < a.w; x++) n += !near(a.at(x, y), b.at(x, y));
    }
    return n;
}

// The rows that change over a short while (what pulses), or {-1, -1}.
BAND changing_rows(GAME_RUN& game) {
    SHOT prev = game.shot();
    BAND rows{-1, -1};
    for (int i = 0; i < 4; i++) {
        std::this_thread::sleep_for(std::chrono::milliseconds(90));
        SHOT next = game.shot();
        if (next.w != prev.w || next.h != prev.h || next.rgb.empty()) return {-1, -1};
        for (int y = 0; y < next.h; y++)
            for (int x = 0; x < next.w; x++)
                if (!near(prev.at(x, y), next.at(x, y))) {
                    if (rows.first < 0) rows.first = y;
                    rows.second = y;
                    break;
                }
        prev = next;
    }
    return rows;
}

// What the test knows of the data: the palette, the menu fonts of both
// resolutions, where the game lays out its menu lines, and the screens it
// can draw itself.
class DRAWN_SCREENS {
public:
    DRAWN_SCREENS() {
        use_allegro_memory();
        globals.go_hires();
        spritesys.load(data_path("sprites.dat").c_str());
        fonts = new FONTS(data_path("fonts.dat").c_str());
        lores_fonts.reset(new FONTS(data_path("fonts05.dat").c_str()));
        memcpy(pal, spritesys.get_pal(GAME_PALETTE), sizeof pal);
    }
    ~DRAWN_SCREENS() {
        delete fonts;
        fonts = nullptr;
        spritesys.unload();
    }

    // The rows of a menu line, found by its way (menu_keys.h), as the game
    // lays the menu out in 640x480 or 320x240.
    BAND line(GAME_MENU from, std::initializer_list<const char*> way, bool lores = false) const {
        FONTS* hires_fonts = fonts;
        if (lores) {
            globals.go_lores();
            fonts = lores_fonts.get();
        }
        const BAND band = rows_at(menu_line_y(from, way));
        fonts = hires_fonts;
        globals.go_hires();
        return band;
    }

    // The rows of the line that pulses in the hall of fame after a game:
    // the player's row `highlight`, or the score line when there is none.
    BAND hof_line(HOF& hof, int highlight, int score, const char* note = nullptr) const {
        char name[APP::NAME_SIZE] = "";  // the new row's name is typed there
        std::unique_ptr<MENUSCREEN> m(
            make_hof_screen(hof, highlight, score, false, highlight >= 0 ? name : nullptr, sizeof name, note));
        for (MENUITEM* item : m->items)
            if (item->get_id() >= 0) return rows_at(item->get_y());
        return {-1, -1};
    }

    // The rows below an end screen's two lines, where its notes are (the
    // score, the level, the difficulty), which the drawn screen leaves out.
    BAND end_notes() const {
        const int big_h = text_height(fonts->get_font(3));
        return {240 + big_h + 2, 479};
    }

    SHOT end_screen(int color, const char* first, const char* second) const {
        BITMAP* bmp = create_bitmap(640, 480);
        clear_to_color(bmp, color);
        FONT* f = fonts->get_font(3);
        textprintf_centre_ex(bmp, f, 320, 240 - text_height(f), -1, -1, "%s", first);
        textprintf_centre_ex(bmp, f, 320, 240, -1, -1, "%s", second);
        SHOT s = as_shown(bmp, pal);
        destroy_bitmap(bmp);
        return s;
    }

    // The hall of fame after a game, with nothing pulsing.
    SHOT hof_screen(HOF& hof, int highlight, int score, const char* note) const {
        BITMAP* bmp = create_bitmap(640, 480);
        MENUSCREEN* m = make_hof_screen(hof, highlight, score, false, nullptr, 0, note);
        m->selected = 0;  // the title: nothing pulses
        m->paint(bmp);
        delete m;
        SHOT s = as_shown(bmp, pal);
        destroy_bitmap(bmp);
        return s;
    }

    // The menu background shows in the left strip, where no text is.
    bool menu_background(const SHOT& s, const char* sprite_file) const {
        DATAFILE* d = load_datafile(data_path(sprite_file).c_str());
        if (!d) return false;
        SHOT bg = as_shown((BITMAP*)d[MENU_BACKGROUND].dat, (RGB*)d[GAME_PALETTE].dat);
        unload_datafile(d);
        if (bg.w != s.w || bg.h != s.h) return false;
        for (int y = 0; y < s.h; y += 2)
            for (int x = 0; x < s.w / 8; x += 2)
                if (!near(s.at(x, y), bg.at(x, y))) return false;
        return true;
    }

private:
    RGB pal[256];
    std::unique_ptr<FONTS> lores_fonts;

    // A line whose text starts at row y, and its outline.
    BAND rows_at(int y) const { return {y - 3, y + text_height(menu_font()) + 3}; }
};

// Self-destructs with X whenever the game is on screen, until the lost
// game's end screen has faded in fully; false when it never did.
bool destroy_ship_until_game_over(GAME_RUN& game, const SHOT& game_over, BAND notes) {
    auto last_x = CLOCK::now() - std::chrono::seconds(10);
    return wait_until(
        [&] {
            SHOT s = game.shot();
            if (differing_pixels(s, game_over, {notes}) == 0) return true;
            if (in_play(s) && CLOCK::now() - last_x > std::chrono::milliseconds(1500)) {
                shell_output("xdotool key x");
                last_x = CLOCK::now();
            }
            return false;
        },
        120);
}

// Whether the band pulses and nothing else does.
bool pulses(GAME_RUN& game, BAND band) {
    BAND rows = changing_rows(game);
    return rows.first >= band.first && rows.second <= band.second && rows.first >= 0;
}

// Waits until the band pulses; on failure keeps a picture of the window
// and says what pulsed instead.
::testing::AssertionResult wait_for_pulse(GAME_RUN& game, BAND band, double seconds) {
    if (wait_until([&] { return pulses(game, band); }, seconds)) return ::testing::AssertionSuccess();
    BAND rows = changing_rows(game);
    game.shot(shots_dir() + "failed_pulse.png");
    return ::testing::AssertionFailure() << "rows " << band.first << " to " << band.second << " do not pulse; "
                                         << rows.first << " to " << rows.second << " change (failed_pulse.png)";
}

std::vector<unsigned char> hof_bytes(HOF& hof) {
    TEMP_DIR dir;
    EXPECT_TRUE(hof.save("quax.hof"));
    return read_bytes("quax.hof");
}

TEST(PlayRun, GamesHallOfFameAndScreenOptions) {
    DRAWN_SCREENS drawn;
    const std::string shots = shots_dir();
    // Nine rows, so that any score of a game without cheats enters, as the
    // tenth row.
    HOF table(10);
    for (int i = 0; i < 9; i++) table.add_entry(std_hof_name[i], 900000 - 100000 * i);
    const std::vector<unsigned char> nine_rows = hof_bytes(table);
    const SHOT game_over = drawn.end_screen(80, "Game", "Over!");
    const SHOT mission_complete = drawn.end_screen(35, "Mission", "Complete");

    TEMP_DIR dir;
    link_data();
    write_bytes("quax.hof", nine_rows);
    write_bytes("quax.cfg", text("[screen]\nscale = 1\n"));  // windows at the game's own size
    SHOT second_hof;
    {
        GAME_RUN game({"-w"});
        ASSERT_TRUE(game.find_window(20)) << file_text("game.err");
        game.end_intro();
        const BAND main_play = drawn.line(GAME_MENU::MAIN, {"Play"});
        ASSERT_TRUE(wait_for_pulse(game, main_play, 10)) << "the main menu on Play";

        // A game flown for a while by a player without a name: the picture
        // moves.
        game.keys(menu_choice({"Play"}));
        ASSERT_TRUE(wait_until([&] { return in_play(game.shot()); }, 15)) << "the game fades in";
        shell_output(
            "xdotool keydown Right sleep 1 keyup Right keydown Up sleep 0.6 keyup Up "
            "keydown Down sleep 1.2 keyup Down");
        SHOT a = game.shot(shots + "xdo_play_flying.png");
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        EXPECT_GT(differing_pixels(a, game.shot()), 0) << "the level scrolls";
        EXPECT_TRUE(in_play(a));
        ASSERT_TRUE(score_points(game)) << "points, without which a game takes no row";

        ASSERT_TRUE(destroy_ship_until_game_over(game, game_over, drawn.end_notes())) << "Game / Over! on colour 80";
        game.shot(shots + "xdo_play_game_over.png");

        // A key: the new tenth row pulses below "New high score: type your
        // name", its name being typed, from none; the name typed there
        // becomes the player's.
        game.keys("space");
        HOF ten_rows(10);
        for (int i = 0; i < 9; i++) ten_rows.add_entry(table.get_entry_name(i), table.get_entry_score(i));
        const BAND tenth_row = drawn.hof_line(ten_rows, ten_rows.add_entry("", 1), 1);
        ASSERT_TRUE(wait_for_pulse(game, tenth_row, 10)) << "the new row pulses";
        shell_output("xdotool type --delay 60 Zed");
        game.keys("Return");
        ASSERT_TRUE(wait_for_pulse(game, main_play, 10)) << "back in the main menu";

        // The player options show that name; OK, back in the options menu,
        // and Back to the main menu on "Options...".
        game.keys(menu_choice({"Options..."}));
        ASSERT_TRUE(wait_for_pulse(game, drawn.line(GAME_MENU::OPTIONS, {"Player..."}), 10)) << "the options menu";
        game.keys(menu_choice(GAME_MENU::OPTIONS, {"Player..."}));
        ASSERT_TRUE(wait_for_pulse(game, drawn.line(GAME_MENU::PLAYER_OPTIONS, {"Name"}), 10)) << "on Name";
        game.keys(menu_way(GAME_MENU::PLAYER_OPTIONS, {"OK"}));
        ASSERT_TRUE(wait_for_pulse(game, drawn.line(GAME_MENU::PLAYER_OPTIONS, {"OK"}), 10)) << "on OK";
        game.shot(shots + "xdo_play_player_options.png");
        game.keys("Return");
        ASSERT_TRUE(wait_for_pulse(game, drawn.line(GAME_MENU::OPTIONS, {"Player..."}), 10))
            << "back in the options menu on Player...";
        game.keys(menu_choice(GAME_MENU::OPTIONS, {"Back"}));
        ASSERT_TRUE(wait_for_pulse(game, drawn.line(GAME_MENU::MAIN, {"Options..."}), 10)) << "back on Options...";

        // A game won by ending every level with the keypad plus key, with the
        // first cheat word typed: it keeps out of the hall of fame, which
        // Esc leaves.
        game.keys(menu_choice({"Play"}));
        ASSERT_TRUE(wait_until([&] { return in_play(game.shot()); }, 15)) << "the second game fades in";
        shell_output("xdotool type --delay 60 BRAVOCUSTARD");
        shell_output("xdotool key --delay 300 KP_Add KP_Add KP_Add KP_Add KP_Add KP_Add KP_Add");
        ASSERT_TRUE(
            wait_until([&] { return differing_pixels(game.shot(), mission_complete, {drawn.end_notes()}) == 0; }, 20))
            << "Mission / Complete on colour 35";
        game.shot(shots + "xdo_play_mission_complete.png");
        game.keys("space");
        const char* const skipped = "A level was skipped: not ranked";
        const BAND score_line = drawn.hof_line(ten_rows, -1, 1, skipped);
        ASSERT_TRUE(wait_for_pulse(game, score_line, 10)) << "the score line pulses";
        second_hof = game.shot(shots + "xdo_play_hof_score_line.png");
        game.keys("Escape");
        ASSERT_TRUE(wait_for_pulse(game, main_play, 10));

        // Screen options: 320x240 pending, Try restarts in it and asks
        // "Keep this screen?" on "Go back"; Keep comes back to the same
        // menu on Try, and OK leaves it in force.
        game.keys(menu_choice({"Options...", "Screen..."}));
        ASSERT_TRUE(wait_for_pulse(game, drawn.line(GAME_MENU::SCREEN_OPTIONS, {"Resolution"}), 10)) << "on Resolution";
        game.keys("Left");
        game.keys(menu_choice(GAME_MENU::SCREEN_OPTIONS, {"Try"}));
        ASSERT_TRUE(game.find_window_of_size(320, 240)) << file_text("game.err");
        ASSERT_TRUE(wait_for_pulse(game, drawn.line(GAME_MENU::KEEP_QUESTION, {"Go back"}, true), 15))
            << "the question on Go back";
        game.shot(shots + "xdo_play_keep_this_screen_320.png");
        game.keys(menu_choice(GAME_MENU::KEEP_QUESTION, {"Keep"}));
        const BAND lores_try = drawn.line(GAME_MENU::SCREEN_OPTIONS, {"Try"}, true);
        ASSERT_TRUE(wait_for_pulse(game, lores_try, 15)) << "the options in 320x240 on Try";
        game.shot(shots + "xdo_play_screen_options_320.png");
        game.keys(menu_choice(GAME_MENU::SCREEN_OPTIONS, {"OK"}));
        ASSERT_TRUE(wait_for_pulse(game, drawn.line(GAME_MENU::OPTIONS, {"Screen..."}, true), 10))
            << "the options menu on Screen...";
        game.keys(menu_choice(GAME_MENU::OPTIONS, {"Back"}));
        // The restart made the main menu afresh, on Play.
        ASSERT_TRUE(wait_for_pulse(game, drawn.line(GAME_MENU::MAIN, {"Play"}, true), 10))
            << "the main menu in 320x240 on Play";
        SHOT menu_320 = game.shot(shots + "xdo_play_menu_320.png");
        EXPECT_EQ(menu_320.w, 320);
        EXPECT_EQ(menu_320.h, 240);
        EXPECT_TRUE(drawn.menu_background(menu_320, "sprites05.dat"));

        game.keys(exit_keys());
        EXPECT_TRUE(game.exits_with(0, 15));
    }

    // The files: the name typed in the hall of fame, and the tenth row
    // under it; the second game's hall of fame showed the table so.
    EXPECT_EQ(read_bytes("quax.player"), (std::vector<unsigned char>{0, 0, 0, 4, 'Z', 'e', 'd', 0, 0, 0, 0, 2}));
    HOF saved(10);
    ASSERT_TRUE(saved.load("quax.hof"));
    for (int i = 0; i < 9; i++) {
        EXPECT_STREQ(saved.get_entry_name(i), table.get_entry_name(i));
        EXPECT_EQ(saved.get_entry_score(i), table.get_entry_score(i));
    }
    ASSERT_STREQ(saved.get_entry_name(9), "Zed");
    EXPECT_EQ(differing_pixels(second_hof, drawn.hof_screen(saved, -1, 0, "A level was skipped: not ranked"),
                               {drawn.hof_line(saved, -1, 1, "A level was skipped: not ranked")}),
              0);
}

// A request to quit (the close button) while the new row's name is being
// typed ends the game with the row named as typed so far.
TEST(PlayRun, AQuitWhileTheNewRowsNameIsTypedKeepsTheTypedName) {
    DRAWN_SCREENS drawn;
    HOF table(10);
    for (int i = 0; i < 9; i++) table.add_entry(std_hof_name[i], 900000 - 100000 * i);
    TEMP_DIR dir;
    link_data();
    write_bytes("quax.hof", hof_bytes(table));
    write_bytes("quax.cfg", text("[screen]\nscale = 1\n"));
    {
        GAME_RUN game({"-w"});
        ASSERT_TRUE(game.find_window(20)) << file_text("game.err");
        game.end_intro();
        ASSERT_TRUE(wait_for_pulse(game, drawn.line(GAME_MENU::MAIN, {"Play"}), 10)) << "the main menu on Play";
        game.keys("Return");
        ASSERT_TRUE(wait_until([&] { return in_play(game.shot()); }, 15)) << "the game fades in";
        ASSERT_TRUE(score_points(game)) << "points, without which a game takes no row";
        ASSERT_TRUE(destroy_ship_until_game_over(game, drawn.end_screen(80, "Game", "Over!"), drawn.end_notes()));
        game.keys("space");
        HOF with_row(10);
        for (int i = 0; i < 9; i++) with_row.add_entry(std_hof_name[i], 900000 - 100000 * i);
        ASSERT_TRUE(wait_for_pulse(game, drawn.hof_line(with_row, with_row.add_entry("", 1), 1), 10))
            << "the new row pulses";
        shell_output("xdotool type --delay 60 Quin");
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        EXPECT_TRUE(game.close_window());
        EXPECT_EQ(game.wait_exit(30), 0) << file_text("game.err");
    }
    HOF saved(10);
    ASSERT_TRUE(saved.load("quax.hof"));
    EXPECT_STREQ(saved.get_entry_name(9), "Quin");
}

}  // namespace

namespace {

int count_of(const std::string& text, const std::string& part) {
    int n = 0;
    for (size_t p = text.find(part); p != std::string::npos; p = text.find(part, p + 1)) n++;
    return n;
}

// Without the low-resolution pictures, Try on 320x240 comes back to the
// screen as it was without asking, and the screen options then show what is
// in force: a second Try right away has nothing to try.
TEST(PlayRun, ScreenSettingThatCannotStartComesBack) {
    DRAWN_SCREENS drawn;
    TEMP_DIR dir;
    link_data({"sprites05.dat"});
    GAME_RUN game({"-w"});
    ASSERT_TRUE(game.find_window(20)) << file_text("game.err");
    game.end_intro();
    ASSERT_TRUE(wait_for_pulse(game, drawn.line(GAME_MENU::MAIN, {"Play"}), 10)) << "the main menu on Play";
    game.keys(menu_choice({"Options...", "Screen..."}));
    ASSERT_TRUE(wait_for_pulse(game, drawn.line(GAME_MENU::SCREEN_OPTIONS, {"Resolution"}), 10)) << "on Resolution";

    game.keys("Left");
    game.keys(menu_choice(GAME_MENU::SCREEN_OPTIONS, {"Try"}));
    ASSERT_TRUE(wait_until([] { return count_of(file_text("game.err"), "going back") == 1; }, 20))
        << "the game says it goes back to the settings in force";
    ASSERT_TRUE(game.find_window_of_size(640, 480));
    ASSERT_TRUE(wait_for_pulse(game, drawn.line(GAME_MENU::SCREEN_OPTIONS, {"Try"}), 10)) << "back on Try";
    unlink(hof_filename);

    // Enter on Resolution changes nothing, so Try does not restart.
    game.keys(menu_choice(GAME_MENU::SCREEN_OPTIONS, {"Resolution"}));
    game.keys(menu_choice(GAME_MENU::SCREEN_OPTIONS, {"Try"}));
    ASSERT_TRUE(wait_for_pulse(game, drawn.line(GAME_MENU::SCREEN_OPTIONS, {"Try"}), 10)) << "still on Try";
    EXPECT_FALSE(wait_until([] { return read_bytes(hof_filename).size() > 0; }, 2)) << "no restart";
    const std::string err = file_text("game.err");
    EXPECT_EQ(count_of(err, "sprites05.dat"), 1) << err;
    EXPECT_EQ(count_of(err, "going back"), 1) << err;

    game.keys(menu_choice(GAME_MENU::SCREEN_OPTIONS, {"OK"}));
    ASSERT_TRUE(wait_for_pulse(game, drawn.line(GAME_MENU::OPTIONS, {"Screen..."}), 10))
        << "the options menu on Screen...";
    game.keys(menu_choice(GAME_MENU::OPTIONS, {"Back"}));
    // The restarts made the main menu afresh, on Play.
    ASSERT_TRUE(wait_for_pulse(game, drawn.line(GAME_MENU::MAIN, {"Play"}), 10)) << "the main menu in 640x480";
    game.keys(exit_keys());
    EXPECT_TRUE(game.exits_with(0, 15));
}

}  // namespace
