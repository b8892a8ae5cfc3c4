// SPDX-License-Identifier: GPL-3.0-or-later
// A map cell made from its type byte: walls, markers, power-ups and the enemy template it owns.
#include "level/tile.h"

#include "level/powerup.h"

namespace {

// The power-up kinds of the type bytes 17 to 25.
const unsigned char POWERUP_OF_BYTE[] = {
    POWERUP_GUN_UP,   POWERUP_EXTRA_LIFE, POWERUP_JET_UP,     POWERUP_INVULNERABLE, POWERUP_SHIELD_UP,
    POWERUP_FRAP_RAY, POWERUP_MAG_RAY,    POWERUP_LASER_BEAM, POWERUP_PASS_WALLS,
};

}  // namespace

TILE::TILE() : flags(0), powerup(0), enemy_type(nullptr) {}

TILE::TILE(unsigned char type) : TILE() { set_type(type); }

TILE::TILE(const TILE& other) : flags(other.flags), powerup(other.powerup), enemy_type(nullptr) {
    if (other.enemy_type) enemy_type = new ACTOR_TYPE(*other.enemy_type);
}

TILE& TILE::operator=(const TILE& other) {
    if (this != &other) {
        set_actor_type(other.enemy_type);
        flags = other.flags;
        powerup = other.powerup;
    }
    return *this;
}

TILE::~TILE() { delete enemy_type; }

void TILE::set_type(unsigned char type) {
    clear_actor();
    flags = 0;
    powerup = 0;
    if (type == 0) return;
    if (type == 15) {
        make_shootable();
    } else if (type == 16) {
        flags = F_MARKER;
    } else if (type >= 17 && type <= 25) {
        set_powerup(POWERUP_OF_BYTE[type - 17]);
    } else if (type >= 32) {
        set_actor_type(find_actor_type(type - 32));
    } else {
        make_solid();  // 1 to 14 and 26 to 31
    }
}

void TILE::set_powerup(unsigned short kind) {
    powerup = (unsigned char)kind;
    if (powerup)
        flags |= F_POWERUP;
    else
        flags &= ~F_POWERUP;
}

void TILE::set_actor_type(const ACTOR_TYPE* type) {
    // Copy before letting go of the old one: `type` may be that very copy.
    ACTOR_TYPE* copy = type ? new ACTOR_TYPE(*type) : nullptr;
    delete enemy_type;
    enemy_type = copy;
    if (enemy_type)
        flags |= F_ACTOR;
    else
        flags &= ~F_ACTOR;
}

bool TILE::operator==(const TILE& other) const {
    if (flags != other.flags || powerup != other.powerup) return false;
    if (enemy_type == other.enemy_type) return true;
    return enemy_type && other.enemy_type && *enemy_type == *other.enemy_type;
}
