// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef QUAX_SETTINGS_KEY_BINDINGS_H
#define QUAX_SETTINGS_KEY_BINDINGS_H

class SETTINGS_FILE;

// The actions of the custom keys, in the order the Keys screen lists them.
enum KEY_ACTION { ACTION_UP, ACTION_DOWN, ACTION_LEFT, ACTION_RIGHT, ACTION_FIRE, ACTION_PAUSE, NR_KEY_ACTIONS };

// The keys of the "Custom keys" control device: one scancode per action and
// never one scancode for two actions. Esc is never bound: it always pauses
// and, while waiting for a key, cancels; nor is F12, the screenshot key.
class KEY_BINDINGS {
public:
    // The default set: the arrow keys, Space fires, P pauses.
    KEY_BINDINGS();

    int key_of(int action) const;
    bool operator==(const KEY_BINDINGS& o) const;
    // The action bound to the scancode, -1 for none.
    int action_of(int scancode) const;
    // Binds the key to the action; an action that had the key takes the
    // action's old key in exchange. Esc, F12 and keys without a name are ignored.
    void bind(int action, int scancode);
    // Moves the action to the next named key up (direction 1) or down (-1),
    // round the list, passing over Esc, F12 and the keys of the other actions.
    void step(int action, int direction);

    // The [keys] section: each action under its name ("fire = SPACE"). An
    // action without a known key, or a section that names one key for two
    // actions, gives the default.
    void load(const SETTINGS_FILE& settings);
    void save(SETTINGS_FILE& settings) const;

private:
    int keys[NR_KEY_ACTIONS];

    static bool bindable(int scancode);
};

// What the Keys screen calls an action: "Up", ..., "Pause".
const char* action_caption(int action);

// The custom keys in force: the player's, kept in the settings file.
extern KEY_BINDINGS custom_keys;

#endif
