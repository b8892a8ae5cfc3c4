// SPDX-License-Identifier: GPL-3.0-or-later
// The application's start and stop: the library, screen, catalogues and saved files brought up and
// checked, the main menu built and run (a demo when it is left alone), and everything taken down again.
#include "app/app.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "app/app_menus.h"
#include "app/globals.h"
#include "audio/music.h"
#include "audio/music_choice.h"
#include "audio/sound_output.h"
#include "autopilot/replay_shelf.h"
#include "display/fonts.h"
#include "display/needed_objects.h"
#include "display/scrsys.h"
#include "display/soundsys.h"
#include "display/sprite_index.h"
#include "display/spritesys.h"
#include "display/window_identity.h"
#include "frontend/menus.h"
#include "game/difficulty.h"
#include "level/bgpainter.h"
#include "settings/key_bindings.h"
#include "settings/player_file.h"
#include "settings/sound_settings.h"
#include "system/background_calls.h"
#include "system/gamepad.h"
#include "system/quit_request.h"
#include "system/timer_calls.h"
#include "system/translation.h"
#include "system/user_folder.h"

namespace {

const char* const sound_file = "sounds.dat";
// A main menu left alone this long plays a demo; the settings may say
// otherwise (0: never).
const int DEMO_AFTER_SECONDS = 30;

// The game palette of the loaded sprite datafile, or null when the file
// has no palette at its place.
RGB* game_palette() { return spritesys.get_pal(SPRITE_PALETTE); }

// Says on stderr why allegro_init failed. Allegro leaves its error text
// empty when no system driver starts, which on this platform means that no
// X display could be opened, so the line names the display asked for.
void report_init_failure() {
    const char* display = getenv("DISPLAY");
    if (allegro_error[0])
        fprintf(stderr, "quax: cannot start Allegro: %s\n", allegro_error);
    else if (!display || !display[0])
        fprintf(stderr, "quax: cannot start Allegro: no X display could be opened (DISPLAY is not set)\n");
    else
        fprintf(stderr, "quax: cannot start Allegro: no X display could be opened (DISPLAY=%s)\n", display);
}

// The library with its keyboard, mouse and timer; false after saying why on
// stderr when the library, the keyboard or the timer cannot start, as the
// game cannot run without them. The mouse is optional.
bool start_library() {
    use_own_background_calls();
    name_window_class();
    use_own_timer();
    if (allegro_init() != 0) {
        report_init_failure();
        return false;
    }
    mark_window();
    const char* failed = nullptr;
    if (install_keyboard() != 0) failed = "keyboard";
    install_mouse();
    if (!failed && install_timer() != 0) failed = "timer";
    if (!failed) return true;
    fprintf(stderr, "quax: cannot start Allegro's %s: %s\n", failed, allegro_error[0] ? allegro_error : "no driver");
    allegro_exit();
    return false;
}

}  // namespace

APP::APP()
    : palette(nullptr), menu(nullptr), game(nullptr), won(false), control(CONTROL_ARROWS),
      difficulty(DIFFICULTY_NORMAL), demos_played(0), hof(HOF_ROWS) {
    memset(name, 0, sizeof name);
}

APP::~APP() { delete menu; }

bool APP::init() {
    if (!start_library()) return false;
    install_game_sound();
    find_gamepads();

    // Read once a run: a restart finds what the screen options set in what
    // is held, even when the file could not be saved.
    if (!settings.is_loaded()) settings.load(settings_folder.file(settings_filename).c_str());
    // The file gives the scale at the first start; a restart keeps the one
    // the screen options put in force.
    if (globals.scale == SCALE_FROM_SETTINGS) globals.scale = settings.get_int("screen", "scale", 0, 0, 4);
    if (!SCRSYS::open_screen(globals.buffer_mode)) {
        release_display();
        allegro_exit();
        return false;
    }
    soundsys.load(sound_file);
    fonts = new FONTS(globals.font_file);
    spritesys.load(globals.sprite_file);
    palette = game_palette();

    bool complete = true;
    if (!fonts->data) {
        fprintf(stderr, "quax: cannot load the font datafile %s\n", globals.font_file);
        complete = false;
    } else if (!has_needed_fonts(*fonts, globals.font_file)) {
        complete = false;
    }
    if (!spritesys.data) {
        fprintf(stderr, "quax: cannot load the sprite datafile %s\n", globals.sprite_file);
        complete = false;
    } else if (!palette) {
        fprintf(stderr, "quax: the sprite datafile %s has no game palette (object %d)\n", globals.sprite_file,
                SPRITE_PALETTE);
        complete = false;
    } else if (!has_needed_sprites(spritesys, globals.sprite_file)) {
        complete = false;
    }
    if (!complete) {
        release_display();
        allegro_exit();
        return false;
    }
    set_palette(palette);

    if (!hof.load(user_folder.file(hof_filename).c_str())) {
        hof.reset(std_hof_name, made_up_scores);
        forget_row_replays(HOF_ROWS);
    }
    read_player_file(user_folder.file(player_filename).c_str(), name, &control);
    difficulty = difficulty_of_key(settings.get_string("game", "difficulty", difficulty_key(DIFFICULTY_NORMAL)));
    custom_keys.load(settings);
    language = language_of_key(settings.get_string("game", "language", language_keys[0]));
    choose_language(language);
    apply_sound_settings(read_sound_settings(settings));
    music.look_first_in(user_folder.file("music"));
    music.start();
    build_main_menu();
    watch_quit_requests();
    return true;
}

void APP::build_main_menu() {
    menu = make_main_menu().release();
    menu->idle_ms = 1000 * settings.get_int("game", "demo_after", DEMO_AFTER_SECONDS, 0, 3600);
    menu->idle_result = MENU_DEMO;
}

void APP::options_menu() {
    int selected = 0;
    // Each option screen comes back here; a restart of the screen options
    // may have changed the screen, so the menu is made afresh each time.
    while (menu && !quit_requested()) {
        std::unique_ptr<MENUSCREEN> options = make_options_menu();
        options->selected = selected;
        const int chosen = options->execute();
        selected = options->selected;
        switch (chosen) {
        case MENU_SCREEN_OPTIONS: screen_options_menu(); break;
        case MENU_PLAYER_OPTIONS: player_options_menu(); break;
        case MENU_SOUND_OPTIONS: sound_options_menu(); break;
        default: return;
        }
    }
}

void APP::run() {
    if (!intro_sequence() && !quit_requested()) play_demo();
    // Keys pressed before the menu appears do not choose anything in it.
    while (keypressed()) readkey();
    // No main menu after a choice: the screen options could not start the
    // application again, so there is nothing left to show.
    while (menu && !quit_requested()) {
        follow_music({MUSIC_SCENE::MENU});
        switch (menu->execute()) {
        case MENU_PLAY: play(); break;
        case MENU_OPTIONS: options_menu(); break;
        case MENU_HALL_OF_FAME: show_hof(-1, 0, true); break;
        case MENU_DEMO: play_demo(); break;
        case MENU_EXIT: return;
        default:
            // 0 is nothing chosen.
            break;
        }
    }
}

void APP::release_display() {
    soundsys.unload();
    spritesys.unload();
    palette = nullptr;
    delete fonts;
    fonts = nullptr;
    SCRSYS::set_buffer_mode(BUFFER_NONE);
    destroy_std_bgpainter();
}

void APP::shutdown() {
    delete menu;
    menu = nullptr;
    music.stop();
    release_display();
    custom_keys.save(settings);
    if (globals.scale != SCALE_FROM_SETTINGS && !trying_screen) settings.set_int("screen", "scale", globals.scale);
    // What has no usable per-user folder is not saved; the end of the run
    // says so once.
    if (user_folder.writable()) {
        const std::string hof_file = user_folder.file(hof_filename);
        const std::string player_file = user_folder.file(player_filename);
        if (!hof.save(hof_file.c_str()))
            fprintf(stderr, "quax: could not save the hall of fame to %s\n", hof_file.c_str());
        if (!write_player_file(player_file.c_str(), name, control))
            fprintf(stderr, "quax: could not save the player settings to %s\n", player_file.c_str());
    }
    if (settings_folder.writable()) {
        const std::string settings_file = settings_folder.file(settings_filename);
        if (!settings.save(settings_file.c_str()))
            fprintf(stderr, "quax: could not save the settings to %s\n", settings_file.c_str());
    }
    allegro_exit();
}
