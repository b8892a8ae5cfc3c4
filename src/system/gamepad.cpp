// The gamepad's buttons: finding the pad again, and which of its buttons fire, pause or are held.
#include "system/gamepad.h"

#include <allegro.h>

namespace {

const int FIRE_BUTTONS = 4;

}  // namespace

void find_gamepads() {
    remove_joystick();
    install_joystick(JOY_TYPE_AUTODETECT);
}

bool pad_fire_held() {
    for (int b = 0; b < FIRE_BUTTONS; b++)
        if (joy[0].button[b].b) return true;
    return false;
}

bool pad_pause_held() {
    const int n = joy[0].num_buttons;
    return n > FIRE_BUTTONS && n <= MAX_JOYSTICK_BUTTONS && joy[0].button[n - 1].b;
}

bool pad_button_held() {
    for (const JOYSTICK_BUTTON_INFO& b : joy[0].button)
        if (b.b) return true;
    return false;
}
