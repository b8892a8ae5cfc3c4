// The player options and the screen options of the application, and the
// restart that makes new screen settings take effect.
#include <cstdio>
#include <memory>

#include "app/app.h"
#include "app/gamepad.h"
#include "app/globals.h"
#include "app/player.h"
#include "app/quit_request.h"
#include "display/screen_layout.h"
#include "frontend/countdown_item.h"
#include "frontend/menus.h"
#include "game/difficulty.h"

namespace {

// What the option screens' items return.
enum {
    OPTIONS_OK = 1,  // also Keep of a screen tried
    OPTIONS_CANCEL = 2,
    OPTIONS_RESOLUTION = 9,
    OPTIONS_WINDOW_MODE = 10,
    OPTIONS_BUFFER_MODE = 11,
    OPTIONS_TRY = 12,
    OPTIONS_SCALE = 13,
    OPTIONS_KEYS = 14,
};

const char* control_names[] = {"Joystick", "Joypad", "Arrow keys", "W/A/S/D keys", "Custom keys"};
// The same when no joystick is plugged in.
const char* control_names_without_stick[] = {"Joystick (not found)", "Joypad (not found)", "Arrow keys", "W/A/S/D keys",
                                             "Custom keys"};
static_assert(sizeof control_names / sizeof control_names[0] == NR_CONTROLS, "one name per control device");
static_assert(sizeof control_names_without_stick == sizeof control_names, "one name per control device");
const char* resolution_names[] = {"320x240", "640x480"};
const char* window_names[] = {"Fullscreen", "Auto", "Windowed"};
const char* buffer_names[] = {"Memory Blit", "Stretch to 320x200", "Page Flip"};
const char* scale_names[] = {"Auto", "1x", "2x", "3x", "4x"};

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

// The scales offered fit the desktop, so that no choice puts the window
// off it.
int offered_scale_here() {
    int w = 0, h = 0;
    if (get_desktop_resolution(&w, &h) != 0) w = h = 0;
    return largest_offered_scale(globals.scr_w, globals.scr_h, w, h, globals.scale);
}

// The screen options menu on the two local values and the buffer mode and
// scale of the settings.
std::unique_ptr<MENUSCREEN> screen_options_items(int* resolution, int* window) {
    std::unique_ptr<MENUSCREEN> m(new MENUSCREEN);
    m->add_item(new MENUITEM("Screen Options", -1, 0, 0));
    m->add_item(new OPTIONITEM("Resolution", OPTIONS_RESOLUTION, resolution, resolution_names, 0, 1, 0, 0));
    m->add_item(new OPTIONITEM("Window mode", OPTIONS_WINDOW_MODE, window, window_names, -1, 1, 0, 0));
    m->add_item(new OPTIONITEM("Buffer mode", OPTIONS_BUFFER_MODE, &globals.buffer_mode, buffer_names, 2, 4, 0, 0));
    m->add_item(new OPTIONITEM("Scale", OPTIONS_SCALE, &globals.scale, scale_names, 0, offered_scale_here(), 0, 0));
    m->add_item(new MENUITEM("Try", OPTIONS_TRY, 0, 0));
    m->add_item(new MENUITEM("OK", OPTIONS_OK, 0, 0));
    m->add_back_item(new MENUITEM("Cancel", OPTIONS_CANCEL, 0, 0));
    m->spread_items();
    return m;
}

bool same_screen(const GLOBALS& a, const GLOBALS& b) {
    return a.lores == b.lores && a.gfx_card == b.gfx_card && a.buffer_mode == b.buffer_mode && a.scale == b.scale;
}

// Whether the player keeps the screen just tried: Keep, while "Go back",
// Esc and the end of the countdown go back.
bool keep_this_screen(int seconds) {
    MENUSCREEN m;
    m.add_item(new COUNTDOWN_ITEM("Keep this screen?", seconds));
    m.add_back_item(new MENUITEM("Go back", OPTIONS_CANCEL, 0, 0));
    m.add_item(new MENUITEM("Keep", OPTIONS_OK, 0, 0));
    m.spread_items();
    m.limit_ms = seconds * 1000;
    m.limit_result = OPTIONS_CANCEL;
    return m.execute() == OPTIONS_OK;
}

}  // namespace

void APP::player_options_menu() {
    find_gamepads();
    char edited_name[NAME_SIZE];
    ustrzcpy(edited_name, sizeof edited_name, name);
    int edited_control = control;
    int edited_difficulty = difficulty;

    MENUSCREEN m;
    m.add_item(new MENUITEM("Player Options", -1, 0, 0));
    m.add_item(new TEXTITEM("Name", 0, edited_name, sizeof edited_name, 0, 0));
    OPTIONITEM* control_item =
        new OPTIONITEM("Control", 0, &edited_control, num_joysticks > 0 ? control_names : control_names_without_stick,
                       0, NR_CONTROLS - 1, 0, 0);
    m.add_item(control_item);
    m.add_item(new MENUITEM("Keys...", OPTIONS_KEYS, 0, 0));
    m.add_item(
        new OPTIONITEM("Difficulty", 0, &edited_difficulty, difficulty_names, DIFFICULTY_EASY, DIFFICULTY_HARD, 0, 0));
    m.add_item(new MENUITEM("OK", OPTIONS_OK, 0, 0));
    m.add_back_item(new MENUITEM("Cancel", OPTIONS_CANCEL, 0, 0));
    m.spread_items();
    while (!quit_requested()) {
        switch (m.execute()) {
        case OPTIONS_OK:
            m.keep_pending();
            ustrzcpy(name, NAME_SIZE, edited_name);
            control = edited_control;
            difficulty = edited_difficulty;
            settings.set_string("game", "difficulty", difficulty_key(difficulty));
            return;
        case OPTIONS_KEYS:
            // New keys are meant to be played with.
            if (keys_menu()) control_item->set_pending(CONTROL_CUSTOM);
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
        return screen_options_items(&resolution, &window);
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
