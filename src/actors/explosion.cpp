// SPDX-License-Identifier: GPL-3.0-or-later
// The explosion: made where an actor dies, drifting with the ground and touching no wall.
#include "actors/explosion.h"

#include <cstdlib>

#include "display/sprite_index.h"

EXPLOSION::EXPLOSION() {
    set_flags(AF_INVULNERABLE);
    animation_frames = EXPLOSION_FRAMES;
    animation_time = EXPLOSION_FRAMES;
    base_sprite = SPRITE_EXPLOSION_00;
}

EXPLOSION::EXPLOSION(ACTOR const& a) : EXPLOSION() {
    locate(a.get_cx(), a.get_cy());
    if (a.get_flags() & AF_ENEMY) set_flags(AF_ENEMY);
}

EXPLOSION::~EXPLOSION() {}

// An explosion only ever drifts left with the ground.
void EXPLOSION::set_movement(int, int s) { ACTOR::set_movement(MOVE_STRAIGHT, -std::abs(s)); }

// Its shield plays no part: a killed explosion goes on until its time is up.
bool EXPLOSION::is_dead() const { return phi >= EXPLOSION_FRAMES; }
bool EXPLOSION::is_explosion() const { return phi >= 0; }
void EXPLOSION::check_wall_intersects(GAME*) {}
std::unique_ptr<ACTOR> EXPLOSION::ghost() const { return std::unique_ptr<ACTOR>(new EXPLOSION(*this)); }
