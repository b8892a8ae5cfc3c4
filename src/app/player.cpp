// SPDX-License-Identifier: GPL-3.0-or-later
// One game's player: the name, lives, score and control device.
#include "app/player.h"

#include <allegro.h>
#include <cstdlib>

PLAYER::PLAYER() : name(nullptr), lives(3), score(0), control(CONTROL_ARROWS) {}

PLAYER::~PLAYER() { free(name); }

const char* PLAYER::get_name() const { return name ? name : "XXX"; }

// Copies before it frees: s may be the name itself.
void PLAYER::set_name(const char* s) {
    char* copy = s ? ustrdup(s) : nullptr;
    free(name);
    name = copy;
}
