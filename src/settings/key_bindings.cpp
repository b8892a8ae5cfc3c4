// SPDX-License-Identifier: GPL-3.0-or-later
// The custom keys: defaults, binding (a taken key swaps), stepping to a free key, and the [keys] section.
#include "settings/key_bindings.h"

#include <allegro.h>

#include "settings/key_names.h"
#include "settings/settings_file.h"
#include "system/translation.h"

// Keeps one scancode per action in an array indexed by KEY_ACTION, with the actions table giving
// each its setting name, caption and default. Each way of changing the keys keeps them bindable
// and distinct: bind swaps, step skips taken keys, and load falls back to the defaults.
KEY_BINDINGS custom_keys;

namespace {

const char* const SECTION = "keys";

struct ACTION_NAMES {
    const char* setting;
    const char* caption;
    int default_key;
};

// Rows must stay in the order of KEY_ACTION, whose values index them. N_ only marks a caption;
// action_caption translates it.
const ACTION_NAMES actions[NR_KEY_ACTIONS] = {
    {"up", N_("Up"), KEY_UP},          {"down", N_("Down"), KEY_DOWN},  {"left", N_("Left"), KEY_LEFT},
    {"right", N_("Right"), KEY_RIGHT}, {"fire", N_("Fire"), KEY_SPACE}, {"pause", N_("Pause"), KEY_P},
};

bool valid_action(int action) { return action >= 0 && action < NR_KEY_ACTIONS; }

}  // namespace

const char* action_caption(int action) { return valid_action(action) ? _(actions[action].caption) : "?"; }

KEY_BINDINGS::KEY_BINDINGS() {
    for (int a = 0; a < NR_KEY_ACTIONS; a++) keys[a] = actions[a].default_key;
}

bool KEY_BINDINGS::bindable(int scancode) {
    return is_named_key(scancode) && scancode != KEY_ESC && scancode != KEY_F12;
}

int KEY_BINDINGS::key_of(int action) const { return valid_action(action) ? keys[action] : 0; }

bool KEY_BINDINGS::operator==(const KEY_BINDINGS& o) const {
    for (int a = 0; a < NR_KEY_ACTIONS; a++)
        if (keys[a] != o.keys[a]) return false;
    return true;
}

int KEY_BINDINGS::action_of(int scancode) const {
    for (int a = 0; a < NR_KEY_ACTIONS; a++)
        if (keys[a] == scancode) return a;
    return -1;
}

void KEY_BINDINGS::bind(int action, int scancode) {
    if (!valid_action(action) || !bindable(scancode)) return;
    const int holder = action_of(scancode);
    // With the defaults, binding Space to Up hands KEY_UP to Fire. If the action already holds the
    // key, this changes nothing.
    if (holder >= 0) keys[holder] = keys[action];
    keys[action] = scancode;
}

void KEY_BINDINGS::step(int action, int direction) {
    if (!valid_action(action)) return;
    const int first = KEY_A, count = KEY_MAX - KEY_A;
    int s = keys[action];
    // The other actions hold NR_KEY_ACTIONS - 1 keys, so a free one is found.
    do {
        // Going down adds count - 1 rather than subtracting 1, so the remainder is never negative:
        // from KEY_A the offset becomes count - 1, which is KEY_MAX - 1.
        s = first + ((s - first + (direction < 0 ? count - 1 : 1)) % count);
    } while (!bindable(s) || (action_of(s) >= 0 && action_of(s) != action));
    keys[action] = s;
}

void KEY_BINDINGS::load(const SETTINGS_FILE& settings) {
    KEY_BINDINGS read;
    for (int a = 0; a < NR_KEY_ACTIONS; a++) {
        const int s = scancode_of_key_name(settings.get_string(SECTION, actions[a].setting, ""));
        if (bindable(s)) read.keys[a] = s;
    }
    // action_of returns the first holder, so a duplicate shows up at the later action. If the file
    // only says "fire = UP", Up keeps its default KEY_UP, action_of gives 0 for Fire's 4, and the
    // whole set reverts.
    for (int a = 0; a < NR_KEY_ACTIONS; a++)
        if (read.action_of(read.keys[a]) != a) {
            *this = KEY_BINDINGS();
            return;
        }
    *this = read;
}

void KEY_BINDINGS::save(SETTINGS_FILE& settings) const {
    for (int a = 0; a < NR_KEY_ACTIONS; a++) settings.set_string(SECTION, actions[a].setting, key_file_name(keys[a]));
}
