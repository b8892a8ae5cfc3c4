// SPDX-License-Identifier: GPL-3.0-or-later
// The gamepad's buttons: finding the pad again, and which of its buttons pause or are held.
#include "system/gamepad.h"

#include <allegro.h>

#include "system/tick_input.h"

void find_gamepads() {
    remove_joystick();
    install_joystick(JOY_TYPE_AUTODETECT);
}

bool pad_pause_held() {
    const int n = joy[0].num_buttons;
    return n > PAD_FIRE_BUTTONS && n <= MAX_JOYSTICK_BUTTONS && joy[0].button[n - 1].b;
}

bool pad_button_held() {
    for (const JOYSTICK_BUTTON_INFO& b : joy[0].button)
        if (b.b) return true;
    return false;
}
