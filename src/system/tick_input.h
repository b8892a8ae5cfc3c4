// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef QUAX_SYSTEM_TICK_INPUT_H
#define QUAX_SYSTEM_TICK_INPUT_H

#include <bitset>
#include <cstdint>

// What the ship's controls read in one tick: every key held and the first
// joystick's stick and buttons. The ship takes it from the library once, at
// the start of its tick, so all of a tick's steering and firing sees the
// same state although the library updates its keys in the background; a
// recorded game puts it back tick by tick, so a replay steers the same.
struct TICK_INPUT {
    static const int KEYS = 128;  // Allegro's scancodes, 0 to KEY_MAX
    static const int BUTTONS = 32;
    std::bitset<KEYS> keys;
    int stick_x = 0, stick_y = 0;  // the stick's axes, -128 to 128
    uint8_t stick_dirs = 0;        // the digital directions: DIR_LEFT...
    uint32_t buttons = 0;          // button b held: bit b

    enum { DIR_LEFT = 1, DIR_RIGHT = 2, DIR_UP = 4, DIR_DOWN = 8 };

    // From Allegro's key[] and joy[0].
    void take();
    // Into Allegro's key[] and joy[0], as a player would have held them.
    void put() const;

    bool held(int scancode) const { return scancode > 0 && scancode < KEYS && keys[scancode]; }
    bool stick_dir(int dir) const { return (stick_dirs & dir) != 0; }
    int stick_pos(int axis) const { return axis == 0 ? stick_x : stick_y; }
    // Whether one of the gamepad's fire buttons is held.
    bool fire_button() const;

    bool operator==(const TICK_INPUT& o) const {
        return keys == o.keys && stick_x == o.stick_x && stick_y == o.stick_y && stick_dirs == o.stick_dirs &&
               buttons == o.buttons;
    }
    bool operator!=(const TICK_INPUT& o) const { return !(*this == o); }
};

// The gamepad's first buttons, which fire.
const int PAD_FIRE_BUTTONS = 4;

// The input of the tick under way, taken by the ship.
extern TICK_INPUT tick_input;

#endif
