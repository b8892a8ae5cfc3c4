// What a tile type byte makes, read from the game's own tiles, and the power-ups' names.
#include "tile_kind.h"

#include "actors/actor_types.h"
#include "level/tile.h"

namespace {

// The actor flag of a template whose death ends the level.
const int BOSS_FLAG = 2;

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
        kind.boss = enemy->flags & BOSS_FLAG;
    }
    return kind;
}

std::string powerup_name(int kind) {
    switch (kind) {
    case 1: return "EXTRA LIFE";
    case 2: return "SHIELD UP";
    case 3: return "INVULNERABLE!";
    case 4: return "JET UP";
    case 5: return "PASS WALLS!";
    case 0x80: return "GUN UP";
    case 0x81: return "FRAP RAY";
    case 0x82: return "MAG RAY";
    case 0x83: return "LASER BEAM";
    default: return "kind " + std::to_string(kind);
    }
}
