// SPDX-License-Identifier: GPL-3.0-or-later
// The controls of each device as one line of text, for the first seconds of a game and the pause.
#include "frontend/controls_hint.h"

#include <cstdio>

#include "app/player.h"
#include "settings/key_bindings.h"
#include "settings/key_names.h"
#include "system/translation.h"

std::string controls_hint(int control) {
    switch (control) {
    case CONTROL_JOYSTICK: return _("The stick moves, buttons 1 to 4 fire, Start or Esc pauses");
    case CONTROL_JOYPAD: return _("The pad moves, buttons 1 to 4 fire, Start or Esc pauses");
    case CONTROL_LETTERS: return _("W A S D move, Left Ctrl fires, Esc pauses");
    case CONTROL_CUSTOM: {
        std::string moves;
        for (int a : {ACTION_UP, ACTION_DOWN, ACTION_LEFT, ACTION_RIGHT})
            moves += std::string(moves.empty() ? "" : "/") + key_caption(custom_keys.key_of(a));
        char text[256];
        // TRANSLATORS: the keys that move, the key that fires, the key that pauses.
        snprintf(text, sizeof text, _("%s move, %s fires, %s or Esc pauses"), moves.c_str(),
                 key_caption(custom_keys.key_of(ACTION_FIRE)), key_caption(custom_keys.key_of(ACTION_PAUSE)));
        return text;
    }
    default: return _("Arrow keys move, Space or Right Ctrl fires, Esc pauses");
    }
}
