#include "app/player.h"

#include <allegro.h>
#include <cstdlib>

PLAYER::PLAYER() : name(nullptr), lives(3), score(0), control(CONTROL_ARROWS) {}

PLAYER::~PLAYER() { free(name); }

const char* PLAYER::get_name() const { return name ? name : "XXX"; }

void PLAYER::set_name(const char* s) {
    free(name);
    name = s ? ustrdup(s) : nullptr;
}
