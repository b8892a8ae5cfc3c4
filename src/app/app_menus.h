#ifndef QUAX_APP_APP_MENUS_H
#define QUAX_APP_APP_MENUS_H

// The lines of the application's own menus, made here for its screens and
// for whoever needs to know them without running them (the tests choose
// lines by their captions). Each menu comes spread and ready to run, and
// edits the values it is given only as its lines are confirmed.
#include <memory>

class KEY_BINDINGS;
class MENUSCREEN;

// What the option screens' items return.
enum {
    OPTIONS_OK = 1,  // Keep on the screen options
    OPTIONS_CANCEL = 2,
    OPTIONS_DEFAULTS = 3,  // the custom keys
    OPTIONS_RESOLUTION = 9,
    OPTIONS_WINDOW_MODE = 10,
    OPTIONS_BUFFER_MODE = 11,
    OPTIONS_TRY = 12,
    OPTIONS_SCALE = 13,
    OPTIONS_KEYS = 14,
};

// Play, Options... (Player..., Screen..., Sound...), Hall of Fame, and Exit,
// which asks first; its items return the MENU_ values of app/app.h.
std::unique_ptr<MENUSCREEN> make_main_menu();

// Name, Control, Keys... (OPTIONS_KEYS), Difficulty, OK and Cancel.
std::unique_ptr<MENUSCREEN> make_player_options(char* name, int name_size, int* control, int* difficulty);

// One line per action of `keys`, then Defaults, OK and Cancel.
std::unique_ptr<MENUSCREEN> make_keys_menu(KEY_BINDINGS* keys);

// Resolution and Window mode on the two values given, the buffer mode and
// scale of the settings, then Try, Keep and Cancel.
std::unique_ptr<MENUSCREEN> make_screen_options(int* resolution, int* window);

#endif
