// SPDX-License-Identifier: GPL-3.0-or-later
// The controls of each device as one line of text, for the first seconds of a game and the pause.
#include "frontend/controls_hint.h"

#include "app/player.h"
#include "settings/key_bindings.h"
#include "settings/key_names.h"

std::string controls_hint(int control) {
    switch (control) {
    case CONTROL_JOYSTICK: return "The stick moves, buttons 1 to 4 fire, Start or Esc pauses";
    case CONTROL_JOYPAD: return "The pad moves, buttons 1 to 4 fire, Start or Esc pauses";
    case CONTROL_LETTERS: return "W A S D move, Left Ctrl fires, Esc pauses";
    case CONTROL_CUSTOM: {
        std::string moves;
        for (int a : {ACTION_UP, ACTION_DOWN, ACTION_LEFT, ACTION_RIGHT})
            moves += std::string(moves.empty() ? "" : "/") + key_caption(custom_keys.key_of(a));
        return moves + " move, " + key_caption(custom_keys.key_of(ACTION_FIRE)) + " fires, " +
               key_caption(custom_keys.key_of(ACTION_PAUSE)) + " or Esc pauses";
    }
    default: return "Arrow keys move, Space or Right Ctrl fires, Esc pauses";
    }
}
