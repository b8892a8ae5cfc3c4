// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef QUAX_TESTS_MENU_KEYS_H
#define QUAX_TESTS_MENU_KEYS_H

// Menu lines chosen by their captions, in the menus as the game itself
// builds them (app/app_menus.h, the sound options, the hall of fame), so that
// a test names the lines it wants and a menu that gains a line changes no
// test but the one about that line.
//
// A way starts in a menu on show and goes down through captions: each one
// but the last is chosen (its line selected, then Enter) and opens the next
// menu, as a SUBMENU does or as the application does for the line's result;
// the last is only selected, or chosen too by menu_choice. A line is reached
// from the menu's top (Up as often as the menu has lines, then Down), so
// that the keys hold whatever line was selected before, as the main menu
// keeps the one chosen last. A caption that is not there fails the test
// with the lines that are.
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

// The menus that a way can start in.
class MENUSCREEN;

enum class GAME_MENU {
    MAIN,
    OPTIONS,        // the main menu's Options...
    EXIT_QUESTION,  // the main menu's back line asks it
    PLAYER_OPTIONS,
    KEYS,
    SCREEN_OPTIONS,
    KEEP_QUESTION,  // a screen tried: keep it?
    SOUND_OPTIONS,
    HALL_OF_FAME,  // from the main menu
    CLEAR_QUESTION
};

class MENU_KEYS {
public:
    enum KEY { UP, DOWN, ENTER };
    std::vector<KEY> keys;

    // As xdotool names them ("Up Up Down Return"), for a game window.
    std::string names() const;
    // As the keyboard buffer holds them, for simulate_keypress.
    std::vector<int> codes() const;
};

MENU_KEYS menu_way(GAME_MENU from, std::initializer_list<const char*> captions);
MENU_KEYS menu_choice(GAME_MENU from, std::initializer_list<const char*> captions);

// Up or Down from one line of a menu to another, not from its top: for a
// test that checks which line was selected before.
MENU_KEYS menu_steps(GAME_MENU menu, const char* from, const char* to);

// Every menu of GAME_MENU made as the game makes it, in the language and
// on the screen size in force, for a test that looks at its lines.
void look_at_every_menu(const std::function<void(GAME_MENU, const MENUSCREEN&)>& look);

// From the main menu, which a whole-program test is mostly in.
inline MENU_KEYS menu_way(std::initializer_list<const char*> captions) { return menu_way(GAME_MENU::MAIN, captions); }
inline MENU_KEYS menu_choice(std::initializer_list<const char*> captions) {
    return menu_choice(GAME_MENU::MAIN, captions);
}

// The top row of the way's last line as the game lays its menu out on the
// screen size of the settings in force (a row in the window, but for the
// font's height: rows of lines differ as in the window).
int menu_line_y(GAME_MENU from, std::initializer_list<const char*> captions);

// For a test that queues its keys before it runs a screen in its own
// process: a menu still showing `seconds` after the keyboard buffer ran dry
// waits for keys that will never come. It fails the test, naming the menu
// and its selected line, and backs out with Esc, one a picture, until the
// screen returns. For the scope.
class MENU_KEYS_RUN_OUT {
public:
    explicit MENU_KEYS_RUN_OUT(double seconds = 5);
    ~MENU_KEYS_RUN_OUT();
    MENU_KEYS_RUN_OUT(const MENU_KEYS_RUN_OUT&) = delete;
    MENU_KEYS_RUN_OUT& operator=(const MENU_KEYS_RUN_OUT&) = delete;
};

#endif
