// SPDX-License-Identifier: GPL-3.0-or-later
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
    OPTIONS_OK = 1,  // also Keep of a screen tried
    OPTIONS_CANCEL = 2,
    OPTIONS_DEFAULTS = 3,  // the custom keys
    OPTIONS_RESOLUTION = 9,
    OPTIONS_WINDOW_MODE = 10,
    OPTIONS_BUFFER_MODE = 11,
    OPTIONS_TRY = 12,
    OPTIONS_SCALE = 13,
    OPTIONS_KEYS = 14,
};

// Play, Options..., Hall of Fame, and Exit, which asks "Exit Q.U.A.X.?" with
// "Don't exit" first; its items return the MENU_ values of app/app.h.
std::unique_ptr<MENUSCREEN> make_main_menu();

// "Options": Player..., Screen..., Sound... and Back.
std::unique_ptr<MENUSCREEN> make_options_menu();

// Name, Control, Keys... (OPTIONS_KEYS), Difficulty, Language (an index of
// language_keys), OK and Cancel.
std::unique_ptr<MENUSCREEN> make_player_options(char* name, int name_size, int* control, int* difficulty,
                                                int* language);

// "Custom keys", saying it sets the control of that name, one line per
// action of `keys`, then Defaults, OK and Cancel.
std::unique_ptr<MENUSCREEN> make_keys_menu(KEY_BINDINGS* keys);

// Resolution and Window mode on the two values given, the buffer mode and
// scale of the settings (only scales whose window fits the desktop, and
// Auto), then Try, OK and Cancel.
std::unique_ptr<MENUSCREEN> make_screen_options(int* resolution, int* window);

// "Keep this screen?" counting down from `seconds`, "Go back" (chosen
// first, by Esc and when the count runs out) and Keep (OPTIONS_OK).
std::unique_ptr<MENUSCREEN> make_keep_question(int seconds);

#endif
