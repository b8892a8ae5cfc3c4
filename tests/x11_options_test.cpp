// SPDX-License-Identifier: GPL-3.0-or-later
// The player and screen options of a started application, driven through
// its keyboard buffer: what they keep, what they drop, and when they
// restart the application.
#include <sys/stat.h>
#include <unistd.h>

#include <initializer_list>
#include <set>
#include <string>

#include "app/app.h"
#include "app/globals.h"
#include "display/buffer_mode.h"
#include "frontend/hof.h"
#include "frontend/menus.h"
#include "game/difficulty.h"
#include "game_run.h"
#include "menu_keys.h"
#include "settings/key_bindings.h"
#include "settings/player_file.h"
#include "settings/settings_file.h"
#include "test_support.h"

namespace {

int K(int scancode, int c = 0) { return (scancode << 8) | c; }
const int UP = K(KEY_UP), DOWN = K(KEY_DOWN), LEFT = K(KEY_LEFT), RIGHT = K(KEY_RIGHT);
const int ENTER = K(KEY_ENTER, 13), ESC = K(KEY_ESC, 27);

// Keys for the menus to read, in order.
void press(std::initializer_list<int> keys) {
    for (int k : keys) simulate_keypress(k);
}
void press(const MENU_KEYS& keys) {
    for (int k : keys.codes()) simulate_keypress(k);
}
// A line of one of the option screens, selected or chosen.
const GAME_MENU PLAYER = GAME_MENU::PLAYER_OPTIONS, KEYS = GAME_MENU::KEYS, SCREEN = GAME_MENU::SCREEN_OPTIONS,
                HOF = GAME_MENU::HALL_OF_FAME;
void go(GAME_MENU menu, std::initializer_list<const char*> way) { press(menu_way(menu, way)); }
void choose(GAME_MENU menu, std::initializer_list<const char*> way) { press(menu_choice(menu, way)); }
void type(const char* text) {
    for (const char* p = text; *p; p++) simulate_keypress(K(KEY_A + (*p | 0x20) - 'a', *p));
}

bool exists(const char* file) {
    struct stat st;
    return stat(file, &st) == 0;
}

class Options : public ::testing::Test {
protected:
    TEMP_DIR dir;
    APP app;
    GLOBALS saved_globals = globals;

    MENU_KEYS_RUN_OUT keys_run_out;  // a menu still waiting for keys fails the test

    // The data folder without the files named, then the application started.
    void start(const std::set<std::string>& missing = {}) {
        link_data(missing);
        ASSERT_TRUE(app.init());
    }
    ~Options() override {
        if (app.menu) app.shutdown();
        globals = saved_globals;
    }

    // Whether the application was restarted since the files were removed:
    // each restart writes them.
    void forget_files() {
        unlink(player_filename);
        unlink(hof_filename);
    }
    bool restarted() { return exists(player_filename) && exists(hof_filename); }
};

TEST_F(Options, PlayerOptionsKeepOnlyWhatOkConfirms) {
    struct Case {
        const char* what;
        void (*keys)();
        const char* name;
        int control;
        int difficulty;
    };
    const Case cases[] = {
        {"name and control confirmed, then OK",
         [] {
             choose(PLAYER, {"Name"});
             type("Zed");
             press({ENTER});
             go(PLAYER, {"Control"});
             press({RIGHT, ENTER});
             choose(PLAYER, {"OK"});
         },
         "AnnZed", 3, DIFFICULTY_NORMAL},
        {"control moved and left pending, then OK",
         [] {
             go(PLAYER, {"Control"});
             press({LEFT, LEFT});
             choose(PLAYER, {"OK"});
         },
         "Ann", 0, DIFFICULTY_NORMAL},
        {"control and difficulty moved, then Cancel",
         [] {
             press({DOWN, LEFT, DOWN, DOWN, RIGHT, DOWN, DOWN, DOWN, ENTER});
         },
         "Ann", 2, DIFFICULTY_NORMAL},
        {"Hard left pending, then OK",
         [] {
             press({DOWN, DOWN, DOWN, RIGHT, DOWN, DOWN, ENTER});
         },
         "Ann", 2, DIFFICULTY_HARD},
        {"custom keys confirmed, then OK",
         [] {
             go(PLAYER, {"Control"});
             press({RIGHT, RIGHT, ENTER});
             choose(PLAYER, {"OK"});
         },
         "Ann", 4, DIFFICULTY_NORMAL},
        {"name typed but left with Down",
         [] {
             choose(PLAYER, {"Name"});
             type("Q");
             press({DOWN});
             choose(PLAYER, {"OK"});
         },
         "Ann", 2, DIFFICULTY_NORMAL},
        {"name and control confirmed, then Cancel",
         [] {
             choose(PLAYER, {"Name"});
             type("Zed");
             press({ENTER});
             go(PLAYER, {"Control"});
             press({LEFT, ENTER});
             choose(PLAYER, {"Cancel"});
         },
         "Ann", 2, DIFFICULTY_NORMAL},
        {"name confirmed, then Esc",
         [] {
             choose(PLAYER, {"Name"});
             type("Zed");
             press({ENTER, ESC});
         },
         "Ann", 2, DIFFICULTY_NORMAL},
        {"sixteen letters typed",
         [] {
             choose(PLAYER, {"Name"});
             press({K(KEY_BACKSPACE, 8), K(KEY_BACKSPACE, 8), K(KEY_BACKSPACE, 8)});
             type("abcdefghijklmnop");
             press({ENTER});
             choose(PLAYER, {"OK"});
         },
         "abcdefghijklmno", 2, DIFFICULTY_NORMAL},
        {"Easy confirmed, then OK",
         [] {
             go(PLAYER, {"Difficulty"});
             press({LEFT, ENTER});
             choose(PLAYER, {"OK"});
         },
         "Ann", 2, DIFFICULTY_EASY},
        {"Hard confirmed, then Esc",
         [] {
             go(PLAYER, {"Difficulty"});
             press({RIGHT, ENTER, ESC});
         },
         "Ann", 2, DIFFICULTY_NORMAL},
    };
    start();
    forget_files();
    for (const auto& c : cases) {
        ustrzcpy(app.name, sizeof app.name, "Ann");
        app.control = CONTROL_ARROWS;
        app.difficulty = DIFFICULTY_NORMAL;
        c.keys();
        app.player_options_menu();
        EXPECT_STREQ(app.name, c.name) << c.what;
        EXPECT_EQ(app.control, c.control) << c.what;
        EXPECT_EQ(app.difficulty, c.difficulty) << c.what;
        EXPECT_FALSE(keypressed()) << c.what << ": keys left over";
        clear_keybuf();
    }
    EXPECT_FALSE(exists(player_filename)) << "the settings are written at shutdown, not here";
    // The difficulty last kept goes to the settings file at shutdown.
    app.shutdown();
    EXPECT_NE(file_text(settings_filename).find("[game]\ndifficulty = easy\n"), std::string::npos)
        << file_text(settings_filename);
}

// The difficulty comes from the settings file, read at the start of a run;
// anything else is Normal.
TEST_F(Options, DifficultyFromTheSettings) {
    const struct {
        const char* line;
        int difficulty;
    } cases[] = {{"difficulty = hard", DIFFICULTY_HARD},
                 {"difficulty = easy", DIFFICULTY_EASY},
                 {"difficulty = Easy!", DIFFICULTY_NORMAL},
                 {"", DIFFICULTY_NORMAL}};
    start();
    app.shutdown();
    for (const auto& c : cases) {
        const std::string text = std::string("[game]\n") + c.line + "\n";
        write_bytes(settings_filename, std::vector<unsigned char>(text.begin(), text.end()));
        APP run;
        ASSERT_TRUE(run.init());
        EXPECT_EQ(run.difficulty, c.difficulty) << c.line;
        run.shutdown();
    }
}

// A restart does not read the settings file again: what the run holds
// stays, even what could not be saved.
TEST_F(Options, ARestartKeepsTheSettingsHeld) {
    start();
    app.settings.set_string("game", "difficulty", "hard");
    app.shutdown();
    unlink(settings_filename);
    ASSERT_TRUE(app.init());
    EXPECT_EQ(app.difficulty, DIFFICULTY_HARD);
}

// The Keys screen opens from the player options' "Keys..." on Up. Its OK
// keeps the keys, whatever the player options do after.
TEST_F(Options, TheKeysScreenKeepsOnlyWhatItsOkConfirms) {
    struct Case {
        const char* what;
        void (*keys)();
        int fire_before, fire, up;
    } cases[] = {
        {"Fire stepped on, OK, then the player options' OK",
         [] {
             go(PLAYER, {"Keys...", "Fire"});
             press({RIGHT});
             choose(KEYS, {"OK"});
             choose(PLAYER, {"OK"});
         },
         KEY_SPACE, KEY_INSERT, KEY_UP},
        {"Up stepped back over the arrows' keys, OK, then Cancel",
         [] {
             choose(PLAYER, {"Keys..."});
             press({LEFT});
             choose(KEYS, {"OK"});
             choose(PLAYER, {"Cancel"});
         },
         KEY_SPACE, KEY_SPACE, KEY_PGDN},
        {"Fire stepped on, then Cancel",
         [] {
             go(PLAYER, {"Keys...", "Fire"});
             press({RIGHT});
             choose(KEYS, {"Cancel"});
             choose(PLAYER, {"OK"});
         },
         KEY_SPACE, KEY_SPACE, KEY_UP},
        {"Defaults, then OK",
         [] {
             choose(PLAYER, {"Keys...", "Defaults"});
             choose(KEYS, {"OK"});
             choose(PLAYER, {"OK"});
         },
         KEY_F, KEY_SPACE, KEY_UP},
    };
    start();
    for (const auto& c : cases) {
        custom_keys = KEY_BINDINGS();
        custom_keys.bind(ACTION_FIRE, c.fire_before);
        c.keys();
        app.player_options_menu();
        EXPECT_EQ(custom_keys.key_of(ACTION_FIRE), c.fire) << c.what;
        EXPECT_EQ(custom_keys.key_of(ACTION_UP), c.up) << c.what;
        EXPECT_FALSE(keypressed()) << c.what << ": keys left over";
        clear_keybuf();
    }

    // Saved at the end in the settings file, and read back by the next start.
    custom_keys.bind(ACTION_FIRE, KEY_RCONTROL);
    app.shutdown();
    EXPECT_NE(file_text(settings_filename).find("fire = RCONTROL\n"), std::string::npos);
    custom_keys = KEY_BINDINGS();
    ASSERT_TRUE(app.init());
    EXPECT_EQ(custom_keys.key_of(ACTION_FIRE), KEY_RCONTROL);
    custom_keys = KEY_BINDINGS();
}

// A changed screen is tried by a restart that asks "Keep this screen?"; keys
// typed ahead do not outlive a restart, so here nobody answers and it goes
// back by itself (the whole-program tests keep one).
TEST_F(Options, ScreenOptionsRestartOnlyForChanges) {
    start();
    app.keep_seconds = 1;
    app.hof.add_entry("Ann", 123456);
    ustrzcpy(app.name, sizeof app.name, "Ann");

    // Try and OK with nothing changed: no restart.
    forget_files();
    choose(SCREEN, {"Try"});
    choose(SCREEN, {"OK"});
    app.screen_options_menu();
    EXPECT_FALSE(restarted());
    EXPECT_EQ(SCREEN_W, 640);

    // Changes pending, then Cancel, or Esc: the settings go back, nothing
    // restarts.
    for (const char* line : {"Resolution", "Window mode", "Buffer mode"}) {
        go(SCREEN, {line});
        press({line == std::string("Resolution") ? LEFT : RIGHT});
    }
    choose(SCREEN, {"Cancel"});
    app.screen_options_menu();
    EXPECT_FALSE(restarted());
    go(SCREEN, {"Resolution"});
    press({LEFT, ESC});
    app.screen_options_menu();
    EXPECT_FALSE(restarted());
    EXPECT_FALSE(globals.lores);
    EXPECT_EQ(globals.scr_w, 640);
    EXPECT_EQ(globals.gfx_card, saved_globals.gfx_card);
    EXPECT_EQ(globals.buffer_mode, saved_globals.buffer_mode);

    // A pending change and OK: a restart into it and, as nobody keeps it,
    // one back; the name and the hall of fame come back through their files.
    go(SCREEN, {"Resolution"});
    press({LEFT});
    choose(SCREEN, {"OK"});
    app.screen_options_menu();
    EXPECT_TRUE(restarted());
    ASSERT_NE(app.menu, nullptr);
    EXPECT_FALSE(globals.lores);
    EXPECT_EQ(SCREEN_W, 640);
    EXPECT_LT(240, app.menu->items.back()->get_y()) << "the main menu laid out for 480 lines again";
    EXPECT_STREQ(app.name, "Ann");
    EXPECT_STREQ(app.hof.get_entry_name(0), "Ann");
    EXPECT_EQ(app.hof.get_entry_score(0), 123456);

    // A buffer mode from the command line beyond the list shows as its last
    // entry; Enter takes that one, which is tried and not kept.
    globals.buffer_mode = BUFFER_TRIPLE;
    forget_files();
    choose(SCREEN, {"Buffer mode"});
    choose(SCREEN, {"OK"});
    app.screen_options_menu();
    EXPECT_TRUE(restarted());
    EXPECT_EQ(globals.buffer_mode, BUFFER_TRIPLE);
    ASSERT_NE(app.menu, nullptr);
}

TEST_F(Options, ASettingThatCannotStartFallsBack) {
    // Without the low-resolution pictures 320x240 cannot start; the screen
    // comes back as it was, with the main menu, and asks nothing.
    start({"sprites05.dat"});
    forget_files();
    go(SCREEN, {"Resolution"});
    press({LEFT});
    choose(SCREEN, {"OK"});
    app.screen_options_menu();
    EXPECT_TRUE(restarted());
    ASSERT_NE(app.menu, nullptr);
    EXPECT_FALSE(globals.lores);
    EXPECT_EQ(globals.scr_w, 640);
    EXPECT_EQ(SCREEN_W, 640);
}

// The scale: one pending goes with Cancel; one tried and not kept never
// reaches the settings file, also while it is tried. A bad value in the
// file is Auto; the file's other lines stay. On this desktop only Auto and
// 1x fit.
TEST_F(Options, ATriedScaleStaysOutOfTheSettings) {
    write_bytes(settings_filename, text("[screen]\nscale = 9\n[mine]\nnote = kept\n"));
    globals.scale = SCALE_FROM_SETTINGS;
    start();
    app.keep_seconds = 1;
    EXPECT_EQ(globals.scale, 0);
    EXPECT_EQ(SCREEN_W, 640) << "Auto on a desktop too small for 2x";

    forget_files();
    go(SCREEN, {"Scale"});
    press({RIGHT});
    choose(SCREEN, {"Cancel"});
    app.screen_options_menu();
    EXPECT_FALSE(restarted());
    EXPECT_EQ(globals.scale, 0);

    go(SCREEN, {"Scale"});
    press({RIGHT, RIGHT});
    choose(SCREEN, {"OK"});
    app.screen_options_menu();
    EXPECT_TRUE(restarted());
    EXPECT_EQ(globals.scale, 0);
    SETTINGS_FILE during;
    during.load(settings_filename);
    EXPECT_NE(during.get_int("screen", "scale", 0, 0, 4), 1) << "written by the restarts";
    app.shutdown();
    SETTINGS_FILE saved;
    saved.load(settings_filename);
    EXPECT_EQ(saved.get_int("screen", "scale", -1, 0, 4), 0);
    EXPECT_EQ(saved.get_string("mine", "note", ""), "kept");
}

TEST_F(Options, HallOfFameFromTheMenu) {
    start();
    // Exit is selected first and leaves the table as it is.
    app.hof.add_entry("Ann", 123456);
    press({ENTER});
    app.show_hof(-1, 0, true);
    EXPECT_STREQ(app.hof.get_entry_name(0), "Ann");

    // Clear asks first: "Keep it" (chosen first, and by Esc) keeps the
    // table and goes back to it; Esc there leaves as Exit does.
    choose(HOF, {"Clear"});
    press({ENTER});
    choose(HOF, {"Clear"});
    press({ESC, ESC});
    app.show_hof(-1, 0, true);
    EXPECT_STREQ(app.hof.get_entry_name(0), "Ann");
    EXPECT_FALSE(keypressed());

    // Clear: the ten first of the made-up names, shuffled, with the made-up
    // scores, shown at once; the names keep their new order.
    const std::vector<std::string> roster_before(std_hof_name, std_hof_name + NR_STD_NAMES);
    choose(HOF, {"Clear", "Clear"});
    choose(HOF, {"Exit"});
    app.show_hof(-1, 0, true);
    std::set<std::string> names;
    for (int i = 0; i < 10; i++) {
        ASSERT_NE(app.hof.get_entry_name(i), nullptr);
        EXPECT_STREQ(app.hof.get_entry_name(i), std_hof_name[i]);
        EXPECT_EQ(app.hof.get_entry_score(i), made_up_scores[i]);
        names.insert(app.hof.get_entry_name(i));
    }
    EXPECT_EQ(names.size(), 10u);
    // The made-up names are the same, in another order.
    const std::vector<std::string> roster_after(std_hof_name, std_hof_name + NR_STD_NAMES);
    EXPECT_EQ(std::multiset<std::string>(roster_after.begin(), roster_after.end()),
              std::multiset<std::string>(roster_before.begin(), roster_before.end()));
    EXPECT_NE(roster_after, roster_before) << "not shuffled";

    // After a game without a row the score line leaves, by Enter, Space or
    // Esc; Up and Down find nothing else.
    for (int leave : {ENTER, K(KEY_SPACE, ' '), ESC}) {
        press({UP, DOWN, leave});
        app.show_hof(-1, 77, false);
        EXPECT_FALSE(keypressed()) << leave;
    }

    // A new row takes the name typed into it, starting from the buffer's;
    // Esc puts that back, and typing goes on, Space included.
    char name[APP::NAME_SIZE] = "Zed";
    const int rank = app.hof.add_entry(name, 150000);
    press({K(KEY_BACKSPACE, 8), ESC, K(KEY_BACKSPACE, 8), K(KEY_SPACE, ' ')});
    type("Ko");
    press({ENTER});
    app.show_hof(rank, 150000, false, name);
    EXPECT_STREQ(name, "Ze Ko");
    EXPECT_FALSE(keypressed());
}

}  // namespace
