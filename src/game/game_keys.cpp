// SPDX-License-Identifier: GPL-3.0-or-later
// The game's own keys: pause, ending the game from the pause, the ship's
// self-destruction and the two cheat words with what they unlock; the pause
// key of the custom keys and the gamepad's pause button.
#include "game/game.h"

#include "actors/actor.h"
#include "app/globals.h"
#include "game/game_random.h"
#include "level/powerup.h"
#include "level/tile.h"
#include "settings/key_bindings.h"
#include "system/gamepad.h"

namespace {

// The tint ramps of the second cheat word, dark end and bright end.
const RGB tints[4][2] = {
    {{0, 0, 0, 0}, {31, 63, 0, 0}},   // black to yellow-green
    {{0, 0, 0, 0}, {63, 48, 0, 0}},   // black to amber
    {{0, 0, 0, 0}, {63, 63, 63, 0}},  // grey scale
    {{63, 0, 0, 0}, {63, 63, 0, 0}},  // red to yellow
};

// The power-ups that F1 to F9 place while the cheat keys are on.
const POWERUP_KIND function_key_powerups[9] = {
    POWERUP_INVULNERABLE, POWERUP_EXTRA_LIFE, POWERUP_SHIELD_UP,  POWERUP_PASS_WALLS, POWERUP_GUN_UP,
    POWERUP_FRAP_RAY,     POWERUP_MAG_RAY,    POWERUP_LASER_BEAM, POWERUP_JET_UP,
};

const int BACKSPACE = 8;

}  // namespace

void GAME::handle_key(int k) {
    const int scancode = k >> 8;
    if (paused) {
        // Esc in the pause asks first, as ending loses every ship left:
        // Enter ends the game, any other key goes on playing.
        if (asking_end) {
            asking_end = false;
            paused = false;
            if (scancode == KEY_ENTER) lose_every_ship();
        } else if (scancode == KEY_ESC) {
            asking_end = true;
        } else {
            paused = false;
        }
        return;
    }

    const int ch = k & 0xFF;
    if (ch > ' ')
        take_cheat_letter(ch);
    else if (ch == BACKSPACE)
        typed.clear();

    if (scancode == KEY_ESC)
        paused = true;
    else if (takes_custom_key(scancode))
        paused = custom_keys.action_of(scancode) == ACTION_PAUSE;
    else if (scancode >= KEY_F1 && scancode <= KEY_F9 && cheat_keys)
        place_powerup(function_key_powerups[scancode - KEY_F1]);
    else if (scancode == KEY_X && ship)
        ship->kill_unconditionally();
}

// No life is left: the ship blows up, and the game ends once its explosion
// is over, or the explosion or fade-out under way is.
void GAME::lose_every_ship() {
    player.lives = -1;
    if (ship) {
        ship->set_extra_lives(0);
        ship->kill_unconditionally();
    }
}

void GAME::end_at_once() {
    lose_every_ship();
    done = true;
}

// The classic level skip: the boss counts as beaten, and the game as
// cheated.
void GAME::skip_level() {
    cheated = true;
    skipped = true;
    kill_boss();
}

void GAME::handle_pad() {
    const bool down = pad_pause_held();
    const bool pad_device = player.control == CONTROL_JOYSTICK || player.control == CONTROL_JOYPAD;
    if (down && !pause_button_down && pad_device) pad_pause();
    pause_button_down = down;
}

void GAME::pad_pause() {
    paused = !paused;
    asking_end = false;
}

bool GAME::takes_custom_key(int scancode) const {
    return player.control == CONTROL_CUSTOM && custom_keys.action_of(scancode) >= 0;
}

// A word counts only as the whole buffer, byte for byte, so only in upper
// case and only when typed since the last reset.
void GAME::take_cheat_letter(int ch) {
    typed += (char)ch;
    if (typed == cheat_word1) {
        cheat_keys = !cheat_keys;
        typed.clear();
        player.set_name("CHEATER!");
        cheated = true;  // for the rest of the game
    }
    if (typed == cheat_word2) {
        typed.clear();
        toggle_tint();
    }
    if (typed.size() > cheat_word1.size() && typed.size() > cheat_word2.size()) typed.clear();
}

// The tint is the game's, so the key that toggles it sets the palette
// itself; the fade's ticks keep it on.
void GAME::toggle_tint() {
    colorize = !colorize;
    PALETTE work;
    for (int i = 0; i < 256; i++) work[i] = get_game_palette()[i];
    if (colorize) {
        const RGB* tint = tints[game_rand() & 3];
        tint_dark = tint[0];
        tint_bright = tint[1];
        colorize_palette(work, tint_bright, tint_dark);
    }
    set_palette(work);
}

// On a random row, 18 columns right of the screen's left edge.
void GAME::place_powerup(int code) {
    const int row = game_rand() % globals.scr_tiles_h;
    const int column = scroll_x / globals.tile_size + globals.scr_tiles_w - 2;
    TILE* t = get_tilep(column, row);
    if (t) t->set_powerup(code);
}
