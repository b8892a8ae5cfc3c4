// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef QUAX_APP_PLAYER_H
#define QUAX_APP_PLAYER_H

// Control devices of the player options and the ship, numbered from 0;
// NR_CONTROLS counts them.
enum {
    CONTROL_JOYSTICK = 0,
    CONTROL_JOYPAD = 1,
    CONTROL_ARROWS = 2,
    CONTROL_LETTERS = 3,
    CONTROL_CUSTOM = 4,
    NR_CONTROLS = 5
};

// The most characters the player options' name entry takes; names read
// from the game's files keep no more.
const int NAME_CHARS = 15;

// One game's facts about its player.
class PLAYER {
public:
    char* name;
    int lives;
    int score;
    int control;

    PLAYER();
    ~PLAYER();
    PLAYER(const PLAYER&) = delete;
    PLAYER& operator=(const PLAYER&) = delete;

    const char* get_name() const;
    void set_name(const char* s);
};

#endif
