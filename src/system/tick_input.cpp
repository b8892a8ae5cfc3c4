// SPDX-License-Identifier: GPL-3.0-or-later
// One tick's keys, stick and buttons, taken from the library at once and put back for a replay.
#include "system/tick_input.h"

#include <allegro.h>

namespace {

JOYSTICK_AXIS_INFO& axis(int a) { return joy[0].stick[0].axis[a]; }

}  // namespace

TICK_INPUT tick_input;

void TICK_INPUT::take() {
    // The loop stops at the smaller of the two sizes, so neither the bitset nor key[] is overrun.
    for (int k = 0; k < KEYS && k < KEY_MAX; k++) keys[k] = key[k] != 0;
    stick_x = axis(0).pos;
    stick_y = axis(1).pos;
    // Each direction has its own bit, so opposite ones can be held together; left and up give 1 |
    // 4 = 5.
    stick_dirs = (axis(0).d1 ? DIR_LEFT : 0) | (axis(0).d2 ? DIR_RIGHT : 0) | (axis(1).d1 ? DIR_UP : 0) |
                 (axis(1).d2 ? DIR_DOWN : 0);
    // Cleared first, as the loop only sets bits and a released button would stay held.
    buttons = 0;
    for (int b = 0; b < BUTTONS && b < MAX_JOYSTICK_BUTTONS; b++)
        if (joy[0].button[b].b) buttons |= 1u << b;
}

void TICK_INPUT::put() const {
    for (int k = 0; k < KEYS && k < KEY_MAX; k++) key[k] = keys[k];
    axis(0).pos = stick_x;
    axis(1).pos = stick_y;
    axis(0).d1 = (stick_dirs & DIR_LEFT) != 0;
    axis(0).d2 = (stick_dirs & DIR_RIGHT) != 0;
    axis(1).d1 = (stick_dirs & DIR_UP) != 0;
    axis(1).d2 = (stick_dirs & DIR_DOWN) != 0;
    for (int b = 0; b < BUTTONS && b < MAX_JOYSTICK_BUTTONS; b++) joy[0].button[b].b = (buttons >> b) & 1;
}

// The mask is (1 << 4) - 1 = 15, bits 0 to 3; button 4 alone gives 16 & 15 = 0.
bool TICK_INPUT::fire_button() const { return (buttons & ((1u << PAD_FIRE_BUTTONS) - 1)) != 0; }
