#ifndef QUAX_APP_APP_H
#define QUAX_APP_APP_H

#include <allegro.h>

#include "app/settings_file.h"
#include "frontend/hof.h"

class GAME;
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
};

// The application: what lives longer than one game (the player's name and
// control device, the hall of fame), and the library, screen, catalogues
// and main menu that every start brings up and every stop takes down.
class APP {
public:
    RGB* palette;      // the game palette, object 45 of the sprite datafile
    MENUSCREEN* menu;  // the main menu, owned
    GAME* game;        // the game being played, owned by play
    bool won;          // the last game ended with the last level finished
    char name[32];
    int control;
    HOF hof;
    SETTINGS_FILE settings;  // "quax.cfg": what the player file does not hold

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
    // gamepad button; that key is discarded. Ends on a cleared screen in
    // the game palette.
    void intro_sequence();
    // One game from "Play" to its end screen and the hall of fame.
    void play();
    // The hall of fame as a menu. From the main menu with Exit and Clear;
    // after a game with the player's row `highlight` (-1 for none) pulsing,
    // or else the line with `player_score` below the rows.
    void show_hof(int highlight, int player_score, bool from_menu);
    // The player's name and control device; kept on OK. "Keys..." opens
    // the custom keys.
    void player_options_menu();
    // The custom keys, one line per action, and Defaults; kept on OK.
    void keys_menu();
    // Resolution, window mode, buffer mode and scale, applied by restarting the
    // application (Try, Keep); Cancel brings back the settings it opened with.
    void screen_options_menu();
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
    // Unloads the catalogues and closes the screen.
    void release_display();
    void build_main_menu();
};

#endif
