// SPDX-License-Identifier: GPL-3.0-or-later
// The player options and the screen options of the application, and the
// restart that makes new screen settings take effect.
#include <cstdio>
#include <cstring>
#include <memory>

#include "app/app.h"
#include "app/app_menus.h"
#include "app/globals.h"
#include "app/player.h"
#include "frontend/menus.h"
#include "game/difficulty.h"
#include "system/gamepad.h"
#include "system/quit_request.h"
#include "system/translation.h"

namespace {

// The Window mode item runs from -1 (fullscreen) over 0 (let the library
// choose) to 1 (windowed); the settings hold Allegro's driver identifiers.
int window_value(int gfx_card) {
    if (gfx_card == GFX_AUTODETECT_FULLSCREEN) return -1;
    if (gfx_card == GFX_AUTODETECT_WINDOWED) return 1;
    return 0;
}

int window_driver(int value) {
    if (value < 0) return GFX_AUTODETECT_FULLSCREEN;
    if (value > 0) return GFX_AUTODETECT_WINDOWED;
    return GFX_AUTODETECT;
}

// Brings the values that follow from the resolution in line with the flag.
void apply_resolution(bool lores) {
    if (lores)
        globals.go_lores();
    else
        globals.go_hires();
}

bool same_screen(const GLOBALS& a, const GLOBALS& b) {
    return a.lores == b.lores && a.gfx_card == b.gfx_card && a.buffer_mode == b.buffer_mode && a.scale == b.scale;
}

// Whether the player keeps the screen just tried: Keep, while "Go back",
// Esc and the end of the countdown go back.
bool keep_this_screen(int seconds) { return make_keep_question(seconds)->execute() == OPTIONS_OK; }

// The menu's line with the caption, as the option line it is.
OPTIONITEM* option_line(MENUSCREEN& m, const char* caption) {
    for (MENUITEM* item : m.items)
        if (strcmp(item->caption(), caption) == 0) return dynamic_cast<OPTIONITEM*>(item);
    return nullptr;
}

}  // namespace

void APP::player_options_menu() {
    find_gamepads();
    char edited_name[NAME_SIZE];
    ustrzcpy(edited_name, sizeof edited_name, name);
    int edited_control = control;
    int edited_difficulty = difficulty;
    int edited_language = language;

    std::unique_ptr<MENUSCREEN> m =
        make_player_options(edited_name, sizeof edited_name, &edited_control, &edited_difficulty, &edited_language);
    OPTIONITEM* control_line = option_line(*m, _("Control"));
    while (!quit_requested()) {
        switch (m->execute()) {
        case OPTIONS_OK:
            m->keep_pending();
            ustrzcpy(name, NAME_SIZE, edited_name);
            control = edited_control;
            difficulty = edited_difficulty;
            settings.set_string("game", "difficulty", difficulty_key(difficulty));
            if (edited_language != language) {
                language = edited_language;
                settings.set_string("game", "language", language_keys[language]);
                // The main menu's lines were made in the language before.
                choose_language(language);
                delete menu;
                build_main_menu();
            }
            return;
        case OPTIONS_KEYS:
            // New keys are meant to be played with.
            if (keys_menu() && control_line) control_line->set_pending(CONTROL_CUSTOM);
            break;
        case OPTIONS_CANCEL: return;
        }
    }
}

void APP::screen_options_menu() {
    GLOBALS in_force = globals;  // what Cancel brings back
    // The two values follow the settings when the items are made, and the
    // items are made again after a restart, which may change the screen.
    int resolution = 0, window = 0;
    auto make_items = [&]() {
        resolution = globals.lores ? 0 : 1;
        window = window_value(globals.gfx_card);
        return make_screen_options(&resolution, &window);
    };
    std::unique_ptr<MENUSCREEN> m = make_items();
    while (!quit_requested()) {
        const int chosen = m->execute();
        if (chosen == OPTIONS_CANCEL || chosen == 0) {
            globals = in_force;
            return;
        }
        if (chosen != OPTIONS_TRY && chosen != OPTIONS_OK) continue;
        m->keep_pending();
        apply_resolution(resolution == 0);
        globals.gfx_card = window_driver(window);
        if (!same_screen(globals, in_force)) {
            try_screen(in_force);
            if (!menu) return;  // the application could not start again
            in_force = globals;
            const int selected = m->selected;
            m = make_items();
            m->selected = selected;
        }
        if (chosen == OPTIONS_OK) return;
    }
    globals = in_force;
}

bool APP::try_screen(const GLOBALS& before) {
    const GLOBALS wanted = globals;
    // Until the player keeps it, the tried scale stays out of the settings
    // file, also when the game ends or crashes meanwhile.
    trying_screen = true;
    if (!restart(wanted, before)) return false;
    const bool kept = same_screen(globals, wanted) && keep_this_screen(keep_seconds);
    if (quit_requested()) return false;
    if (!kept && !same_screen(globals, before)) restart(before, before);
    trying_screen = false;
    return kept;
}

bool APP::restart(const GLOBALS& settings, const GLOBALS& fallback) {
    shutdown();
    globals = settings;
    apply_resolution(globals.lores);
    if (init()) return true;
    fprintf(stderr, "quax: going back to the screen settings in force before\n");
    globals = fallback;
    apply_resolution(globals.lores);
    return init();
}
