// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef QUAX_APP_APP_H
#define QUAX_APP_APP_H

#include <allegro.h>

#include <string>

#include "app/player.h"
#include "frontend/hof.h"
#include "settings/settings_file.h"

class GAME;
class GAME_RECORD;
class GLOBALS;
class MENUSCREEN;

// What the main menu's items return when chosen.
enum {
    MENU_PLAY = 3,
    MENU_SCREEN_OPTIONS = 4,
    MENU_SOUND_OPTIONS = 5,
    MENU_PLAYER_OPTIONS = 6,
    MENU_HALL_OF_FAME = 7,
    MENU_EXIT = 13,
    MENU_DEMO = 14,  // the main menu was left alone for a while
    MENU_OPTIONS = 15,
    MENU_BACK = 16,
};

// The application: what lives longer than one game (the player's name and
// control device, the hall of fame), and the library, screen, catalogues
// and main menu that every start brings up and every stop takes down.
class APP {
public:
    RGB* palette;      // the game palette, SPRITE_PALETTE of the sprite datafile
    MENUSCREEN* menu;  // the main menu, owned
    GAME* game;        // the game being played, owned by play
    bool won;          // the last game ended with the last level finished
    char name[32];
    int control;
    int difficulty;           // of the next game; kept in the settings
    int language = 0;         // an index of language_keys; kept in the settings
    int demos_played;         // since the start: each demo shows the next level
    int hinted_control = -1;  // the device whose controls a game of this run has shown
    HOF hof;
    SETTINGS_FILE settings;  // "quax.cfg": what the player file does not hold

    // Names are typed up to NAME_CHARS characters.
    static const int NAME_SIZE = NAME_CHARS + 1;
    // The rows of the hall of fame.
    static const int HOF_ROWS = 10;

    APP();
    ~APP();
    APP(const APP&) = delete;
    APP& operator=(const APP&) = delete;

    // Installs the library, opens the screen, loads the catalogues, the hall
    // of fame and the player settings, and builds the main menu. False, after
    // saying on stderr what is missing and shutting the library down again,
    // when the screen cannot be opened or the sprite datafile, its palette or
    // the font datafile cannot be loaded; nothing is saved then.
    bool init();
    // The intro, then the main menu loop, until "Exit" is confirmed or a
    // request to quit came (a game in play ends first, as from the pause).
    void run();
    // The title fading in over the story rising behind it, until any key or
    // gamepad button, or until the story has gone by; a key or button is
    // discarded. Ends on a cleared screen in the game palette. Whether a
    // key or button ended it.
    bool intro_sequence();
    // One game from "Play" to its end screen and the hall of fame.
    void play();
    // The automatic pilot plays a level in the game view, each time the next
    // one, until it is over or any key or button is pressed. Touches none of
    // the player's files, and the random numbers go on afterwards as if it
    // had never run.
    void play_demo();
    // A recorded game played again in the game view at its own pace, the
    // caption over it, until it ends or any key or button is pressed; from
    // the level `only_level` to its end alone when that is not -1 (the
    // demo). The keys in it change nothing, and the random numbers and the
    // custom keys of the run go on afterwards as if it had never run.
    void watch(const GAME_RECORD& record, const std::string& caption, int only_level = -1);
    // The hall of fame as a menu. From the main menu with Exit and Clear
    // (which asks first); after a game with the player's row `highlight`
    // (-1 for none) pulsing, its name typed into `entry_name` when given, or
    // else the line with `player_score` below the rows, then the note.
    void show_hof(int highlight, int player_score, bool from_menu, char* entry_name = nullptr,
                  const char* note = nullptr);
    // The Options menu: the player, screen and sound options, each of which
    // comes back to it, until Back.
    void options_menu();
    // The player's name, control device and difficulty; kept on OK.
    // "Keys..." opens the custom keys.
    void player_options_menu();
    // The custom keys, one line per action, and Defaults; kept on OK.
    // Whether OK changed them.
    bool keys_menu();
    // Resolution, window mode, buffer mode and scale, tried by restarting the
    // application (Try, OK) and kept only on an explicit Keep within
    // keep_seconds; Try comes back to the screen, OK leaves it, and Cancel
    // drops what was not kept.
    void screen_options_menu();
    int keep_seconds = 10;
    // The music and effects volumes, heard and stored as they change.
    void sound_options_menu();
    // Undoes init and saves the hall of fame and the player settings; a save
    // that fails is reported on stderr and leaves the previous file.
    void shutdown();

private:
    // shutdown, then init with `settings`. When those cannot be started,
    // says so and starts once more with `fallback`. False when even that
    // failed: the application is then down and has no main menu.
    bool restart(const GLOBALS& settings, const GLOBALS& fallback);
    // Restarts with the screen settings as they are now and asks whether to
    // keep them; goes back to `before` unless kept. Whether they were kept.
    bool try_screen(const GLOBALS& before);
    // While a screen is tried its scale is not written to the settings.
    bool trying_screen = false;
    // Unloads the catalogues and closes the screen.
    void release_display();
    void build_main_menu();
};

#endif
