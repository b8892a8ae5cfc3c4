// SPDX-License-Identifier: GPL-3.0-or-later
// The lines of the application's menus: the main menu and the option screens.
#include "app/app_menus.h"

#include <allegro.h>

#include "app/app.h"
#include "app/globals.h"
#include "app/player.h"
#include "display/buffer_mode.h"
#include "display/screen_layout.h"
#include "frontend/countdown_item.h"
#include "frontend/key_item.h"
#include "frontend/menus.h"
#include "game/difficulty.h"
#include "settings/key_bindings.h"
#include "system/translation.h"

namespace {

// The control value indexes this list directly, so its order must match the control constants. N_
// only marks the text for translation, since the language is chosen later, at run time.
const char* control_names[] = {N_("Joystick"), N_("Joypad"), N_("Arrow keys"), N_("W/A/S/D keys"), N_("Custom keys")};
// The same when no joystick is plugged in.
const char* control_names_without_stick[] = {N_("Joystick (not found)"), N_("Joypad (not found)"), N_("Arrow keys"),
                                             N_("W/A/S/D keys"), N_("Custom keys")};
static_assert(sizeof control_names / sizeof control_names[0] == NR_CONTROLS, "one name per control device");
// make_player_options swaps one list for the other under the same index, so both need the same
// length.
static_assert(sizeof control_names_without_stick == sizeof control_names, "one name per control device");
const char* resolution_names[] = {"320x240", "640x480"};
// Window values run from -1 to 1, so the first name belongs to the lowest value and not to 0: -1
// shows Fullscreen, 0 Auto, 1 Windowed.
const char* window_names[] = {N_("Fullscreen"), N_("Auto"), N_("Windowed")};
// From Memory Blit to Page Flip: triple buffering has no line of its own.
const char* buffer_names[] = {N_("Memory Blit"), N_("Stretch to 320x200"), N_("Page Flip")};
// Both ends of the range are offered, hence the + 1.
static_assert(sizeof buffer_names / sizeof buffer_names[0] == BUFFER_PAGE_FLIP - BUFFER_MEMORY_BLIT + 1,
              "one name per buffer mode of the menu");
// "System" follows the environment; each language is named in its own words.
const char* language_names[] = {N_("System"), "English", "Deutsch", "Fran\u00e7ais"};
// This checks the count only. The order must also follow language_keys, because
// player_options_menu saves language_keys[language] for the line chosen here.
static_assert(sizeof language_names / sizeof language_names[0] == NR_LANGUAGES, "one name per language");
// The index is the scale itself, with 0 for Auto, so the largest scale offered must not exceed 4.
const char* scale_names[] = {N_("Auto"), "1x", "2x", "3x", "4x"};

// The scales offered fit the desktop, so that no choice puts the window
// off it.
int offered_scale_here() {
    int w = 0, h = 0;
    // A non-zero result means the desktop size could not be read; both sides then go on as 0,
    // never as half-filled values.
    if (get_desktop_resolution(&w, &h) != 0) w = h = 0;
    return largest_offered_scale(globals.scr_w, globals.scr_h, w, h, globals.scale);
}

// Takes the menu over and hands it back, so a maker can end with it; call it once all lines are
// added.
std::unique_ptr<MENUSCREEN> spread(std::unique_ptr<MENUSCREEN> m) {
    m->spread_items();
    return m;
}

}  // namespace

std::unique_ptr<MENUSCREEN> make_main_menu() {
    // SUBMENU takes a plain pointer, so this menu is spread by hand instead of through spread().
    MENUSCREEN* exit_menu = new MENUSCREEN;
    exit_menu->add_item(new MENUITEM(_("Exit Q.U.A.X.?"), -1, 0, 0));
    exit_menu->add_back_item(new MENUITEM(_("Don't exit"), 0, 0, 0));
    exit_menu->add_item(new MENUITEM(_("Exit"), MENU_EXIT, 0, 0));
    exit_menu->spread_items();

    // Backing out of the main menu asks whether to exit.
    std::unique_ptr<MENUSCREEN> m(new MENUSCREEN);
    m->add_item(new MENUITEM("Q.U.A.X.", -1, 0, 0));
    m->add_item(new MENUITEM(_("Play"), MENU_PLAY, 0, 0));
    m->add_item(new MENUITEM(_("Options..."), MENU_OPTIONS, 0, 0));
    m->add_item(new MENUITEM(_("Hall of Fame"), MENU_HALL_OF_FAME, 0, 0));
    m->add_back_item(new SUBMENU(_("Exit"), exit_menu, 0, 0));
    return spread(std::move(m));
}

std::unique_ptr<MENUSCREEN> make_options_menu() {
    std::unique_ptr<MENUSCREEN> m(new MENUSCREEN);
    m->add_item(new MENUITEM(_("Options"), -1, 0, 0));
    m->add_item(new MENUITEM(_("Player..."), MENU_PLAYER_OPTIONS, 0, 0));
    m->add_item(new MENUITEM(_("Screen..."), MENU_SCREEN_OPTIONS, 0, 0));
    m->add_item(new MENUITEM(_("Sound..."), MENU_SOUND_OPTIONS, 0, 0));
    m->add_back_item(new MENUITEM(_("Back"), MENU_BACK, 0, 0));
    return spread(std::move(m));
}

std::unique_ptr<MENUSCREEN> make_player_options(char* name, int name_size, int* control, int* difficulty,
                                                int* language) {
    std::unique_ptr<MENUSCREEN> m(new MENUSCREEN);
    m->add_item(new MENUITEM(_("Player Options"), -1, 0, 0));
    m->add_item(new TEXTITEM(_("Name"), 0, name, name_size, 0, 0));
    // player_options_menu finds this line by its caption to preselect the custom keys, so the
    // caption must be the same there. The joystick count is read once, when the menu is made.
    m->add_item(new OPTIONITEM(_("Control"), 0, control,
                               num_joysticks > 0 ? control_names : control_names_without_stick, 0, NR_CONTROLS - 1, 0,
                               0));
    m->add_item(new MENUITEM(_("Keys..."), OPTIONS_KEYS, 0, 0));
    m->add_item(
        new OPTIONITEM(_("Difficulty"), 0, difficulty, difficulty_names, DIFFICULTY_EASY, DIFFICULTY_HARD, 0, 0));
    m->add_item(new OPTIONITEM(_("Language"), 0, language, language_names, 0, NR_LANGUAGES - 1, 0, 0));
    // OK only returns its code; the caller then calls keep_pending() and copies the edited values
    // back.
    m->add_item(new MENUITEM(_("OK"), OPTIONS_OK, 0, 0));
    m->add_back_item(new MENUITEM(_("Cancel"), OPTIONS_CANCEL, 0, 0));
    return spread(std::move(m));
}

std::unique_ptr<MENUSCREEN> make_keys_menu(KEY_BINDINGS* keys) {
    std::unique_ptr<MENUSCREEN> m(new MENUSCREEN);
    m->add_item(new MENUITEM(_("Custom keys"), -1, 0, 0));
    m->add_item(new MENUITEM(_("The keys of the control \"Custom keys\""), -1, 0, 0));
    // The lines work on the caller's copy through this pointer, so it must outlive the menu.
    // Defaults overwrites that copy in place and the same menu runs on.
    for (int action = 0; action < NR_KEY_ACTIONS; action++) m->add_item(new KEYITEM(keys, action, 0, 0));
    m->add_item(new MENUITEM(_("Defaults"), OPTIONS_DEFAULTS, 0, 0));
    m->add_item(new MENUITEM(_("OK"), OPTIONS_OK, 0, 0));
    m->add_back_item(new MENUITEM(_("Cancel"), OPTIONS_CANCEL, 0, 0));
    return spread(std::move(m));
}

std::unique_ptr<MENUSCREEN> make_screen_options(int* resolution, int* window) {
    std::unique_ptr<MENUSCREEN> m(new MENUSCREEN);
    m->add_item(new MENUITEM(_("Screen Options"), -1, 0, 0));
    m->add_item(new OPTIONITEM(_("Resolution"), OPTIONS_RESOLUTION, resolution, resolution_names, 0, 1, 0, 0));
    m->add_item(new OPTIONITEM(_("Window mode"), OPTIONS_WINDOW_MODE, window, window_names, -1, 1, 0, 0));
    // Unlike the two values above, buffer mode and scale are edited in globals itself, so
    // screen_options_menu restores its saved globals on Cancel.
    m->add_item(new OPTIONITEM(_("Buffer mode"), OPTIONS_BUFFER_MODE, &globals.buffer_mode, buffer_names,
                               BUFFER_MEMORY_BLIT, BUFFER_PAGE_FLIP, 0, 0));
    // The upper limit is fixed when the line is made: with 2 the choices are Auto, 1x and 2x. A
    // restart may change it, so the caller then makes the menu again.
    m->add_item(new OPTIONITEM(_("Scale"), OPTIONS_SCALE, &globals.scale, scale_names, 0, offered_scale_here(), 0, 0));
    m->add_item(new MENUITEM(_("Try"), OPTIONS_TRY, 0, 0));
    m->add_item(new MENUITEM(_("OK"), OPTIONS_OK, 0, 0));
    m->add_back_item(new MENUITEM(_("Cancel"), OPTIONS_CANCEL, 0, 0));
    return spread(std::move(m));
}

std::unique_ptr<MENUSCREEN> make_keep_question(int seconds) {
    std::unique_ptr<MENUSCREEN> m(new MENUSCREEN);
    m->add_item(new COUNTDOWN_ITEM(_("Keep this screen?"), seconds));
    m->add_back_item(new MENUITEM(_("Go back"), OPTIONS_CANCEL, 0, 0));
    m->add_item(new MENUITEM(_("Keep"), OPTIONS_OK, 0, 0));
    // The same seconds feed the count shown and the real limit, so they end together: 10 gives
    // 10000 ms.
    m->limit_ms = seconds * 1000;
    // Running out counts as Go back: keep_this_screen returns false and try_screen restores the
    // former settings, even if the player can't see the picture.
    m->limit_result = OPTIONS_CANCEL;
    return spread(std::move(m));
}
