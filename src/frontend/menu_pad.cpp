// SPDX-License-Identifier: GPL-3.0-or-later
// The gamepad read as menu keys, with their repeats.
#include "frontend/menu_pad.h"

#include <allegro.h>

#include <cstdint>

namespace {

const int64_t NEVER = INT64_MAX;

// An analog stick pushed this far (of 128) counts as pushed, as its
// digital flag does.
const int HALF_WAY = 64;

bool toward_minus(const JOYSTICK_AXIS_INFO& a) { return a.d1 || a.pos <= -HALF_WAY; }
bool toward_plus(const JOYSTICK_AXIS_INFO& a) { return a.d2 || a.pos >= HALF_WAY; }

struct CONTROL_KEY {
    int key;  // the readkey() value
    bool repeats;
};

}  // namespace

std::vector<int> MENU_PAD::keys(int64_t now_ms) {
    const JOYSTICK_AXIS_INFO& x = joy[0].stick[0].axis[0];
    const JOYSTICK_AXIS_INFO& y = joy[0].stick[0].axis[1];
    const bool held[NR_CONTROLS] = {toward_minus(y), toward_plus(y),          toward_minus(x),
                                    toward_plus(x),  joy[0].button[0].b != 0, joy[0].button[1].b != 0};
    static const CONTROL_KEY gives[NR_CONTROLS] = {
        {KEY_UP << 8, true},    {KEY_DOWN << 8, true},          {KEY_LEFT << 8, true},
        {KEY_RIGHT << 8, true}, {(KEY_ENTER << 8) | 13, false}, {(KEY_ESC << 8) | 27, false},
    };
    std::vector<int> out;
    for (int c = 0; c < NR_CONTROLS; c++) {
        CONTROL& control = controls[c];
        const bool pushed = held[c] && !control.held;
        const bool repeated = held[c] && control.held && now_ms >= control.next_repeat;
        control.held = held[c];
        if (pushed) control.next_repeat = gives[c].repeats ? now_ms + REPEAT_DELAY_MS : NEVER;
        // After a slow frame one key, not a burst of them.
        if (repeated) control.next_repeat = now_ms + REPEAT_EVERY_MS;
        if (pushed || repeated) out.push_back(gives[c].key);
    }
    return out;
}
