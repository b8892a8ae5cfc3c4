// The player options and the screen options of the application, and the
// restart that makes new screen settings take effect.
#include <cstdio>
#include <memory>

#include "app/app.h"
#include "app/app_menus.h"
#include "app/globals.h"
#include "app/player.h"
#include "display/buffer_mode.h"
#include "frontend/menus.h"
#include "game/difficulty.h"
#include "system/gamepad.h"
#include "system/quit_request.h"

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

}  // namespace

void APP::player_options_menu() {
    find_gamepads();
    char edited_name[NAME_SIZE];
    ustrzcpy(edited_name, sizeof edited_name, name);
    int edited_control = control;
    int edited_difficulty = difficulty;

    std::unique_ptr<MENUSCREEN> m =
        make_player_options(edited_name, sizeof edited_name, &edited_control, &edited_difficulty);
    while (!quit_requested()) {
        switch (m->execute()) {
        case OPTIONS_OK:
            ustrzcpy(name, NAME_SIZE, edited_name);
            control = edited_control;
            difficulty = edited_difficulty;
            settings.set_string("game", "difficulty", difficulty_key(difficulty));
            return;
        case OPTIONS_KEYS: keys_menu(); break;
        case OPTIONS_CANCEL: return;
        }
    }
}

void APP::screen_options_menu() {
    const GLOBALS saved = globals;  // what Cancel brings back
    GLOBALS in_force = globals;     // what the screen runs with now
    // The two values follow the settings before the items are made and
    // before each run of the menu, as a restart may have changed them.
    int resolution = 0, window = 0;
    auto derive_values = [&]() {
        resolution = globals.lores ? 0 : 1;
        window = window_value(globals.gfx_card);
    };
    derive_values();
    std::unique_ptr<MENUSCREEN> m = make_screen_options(&resolution, &window);
    bool changed = false;  // a setting was confirmed and not yet applied
    bool tried = false;    // a Try has restarted the application

    // Restarts with the settings as they are now; after a fallback the items
    // are made again so that they show what is in force. False when the
    // application could not be started at all.
    auto apply = [&]() {
        const GLOBALS wanted = globals;
        if (!restart(wanted, in_force)) return false;
        in_force = globals;
        int selected = m->selected;
        if (globals.lores != wanted.lores || globals.gfx_card != wanted.gfx_card ||
            globals.buffer_mode != wanted.buffer_mode || globals.scale != wanted.scale) {
            derive_values();
            m = make_screen_options(&resolution, &window);
            m->selected = selected;
        }
        m->spread_items();  // the screen size may have changed
        return true;
    };

    while (!quit_requested()) {
        derive_values();
        switch (m->execute()) {
        case OPTIONS_RESOLUTION:
            apply_resolution(resolution == 0);
            changed = true;
            break;
        case OPTIONS_WINDOW_MODE:
            globals.gfx_card = window_driver(window);
            changed = true;
            break;
        case OPTIONS_BUFFER_MODE:
        case OPTIONS_SCALE: changed = true; break;
        case OPTIONS_TRY:
            if (!changed) break;
            if (!apply()) return;
            tried = true;
            changed = false;
            break;
        case OPTIONS_OK:
            if (changed) apply();
            return;
        case OPTIONS_CANCEL:
            // A confirmed change that was never tried is dropped as well:
            // nothing of it is in force yet.
            if (tried)
                restart(saved, in_force);
            else
                globals = saved;
            return;
        }
    }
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
