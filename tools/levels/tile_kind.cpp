// SPDX-License-Identifier: GPL-3.0-or-later
// What a tile type byte makes, read from the game's own tiles, and the power-ups' names.
#include "tile_kind.h"

#include "actors/actor_types.h"
#include "actors/behaviours.h"
#include "level/powerup.h"
#include "level/tile.h"

namespace {

// The row of the enemy roster a tile's template copy came from.
int template_row(const ACTOR_TYPE& type) {
    for (int i = 0; i < get_nr_actor_types(); ++i)
        if (*find_actor_type(i) == type) return i;
    return -1;
}

}  // namespace

TILE_KIND TILE_KIND::of(unsigned char type) {
    TILE tile(type);
    TILE_KIND kind;
    kind.solid = tile.is_solid();
    kind.shootable = tile.is_shootable();
    kind.marker = tile.is_marker();
    kind.powerup = tile.get_powerup_type();
    if (const ACTOR_TYPE* enemy = tile.get_actor_type()) {
        kind.enemy = template_row(*enemy);
        kind.boss = enemy->flags & AF_BOSS;
    }
    return kind;
}

std::string powerup_name(int kind) {
    const POWERUP_LOOK* look = find_powerup_look(kind);
    return look ? look->caption : "kind " + std::to_string(kind);
}
