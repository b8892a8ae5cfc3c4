// The explosion: made where an actor dies, drifting with the ground and touching no wall.
#include "actors/explosion.h"

#include <cstdlib>

EXPLOSION::EXPLOSION() {
    set_flags(AF_INVULNERABLE);
    animation_frames = 48;
    animation_time = 48;
    base_sprite = 52;
}

EXPLOSION::EXPLOSION(ACTOR const& a) : EXPLOSION() {
    locate(a.get_cx(), a.get_cy());
    if (a.get_flags() & AF_ENEMY) set_flags(AF_ENEMY);
}

EXPLOSION::~EXPLOSION() {}

// An explosion only ever drifts left with the ground.
void EXPLOSION::set_movement(int, int s) { ACTOR::set_movement(7, -std::abs(s)); }

// Its shield plays no part: a killed explosion goes on until its time is up.
bool EXPLOSION::is_dead() const { return phi > 47; }
bool EXPLOSION::is_explosion() const { return phi >= 0; }
void EXPLOSION::check_wall_intersects(GAME*) {}
