// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef QUAX_LEVEL_POWERUP_H
#define QUAX_LEVEL_POWERUP_H

#include "display/sprite_index.h"
#include "system/translation.h"

// The power-ups, by the kind a tile holds (TILE::get_powerup_type), shared
// by the game and the level tool. The kinds with bit 0x80 arm the ship:
// one more gun, or one of the three special weapons.
enum POWERUP_KIND : int {
    POWERUP_NONE = 0,
    POWERUP_EXTRA_LIFE = 1,
    POWERUP_SHIELD_UP = 2,
    POWERUP_INVULNERABLE = 3,
    POWERUP_JET_UP = 4,
    POWERUP_PASS_WALLS = 5,
    POWERUP_GUN_UP = 0x80,
    POWERUP_FRAP_RAY = 0x81,
    POWERUP_MAG_RAY = 0x82,
    POWERUP_LASER_BEAM = 0x83,
};

// What a power-up shows: its icon, on its tile and in the status line, and
// the caption that rises from the ship which takes it, in its colour.
struct POWERUP_LOOK {
    POWERUP_KIND kind;
    int icon;
    const char* caption;
    int caption_color;
};

constexpr POWERUP_LOOK POWERUP_LOOKS[] = {
    {POWERUP_EXTRA_LIFE, SPRITE_ICON_EXTRA_LIFE, N_("EXTRA LIFE"), 159},
    {POWERUP_SHIELD_UP, SPRITE_ICON_SHIELD_UP, N_("SHIELD UP"), 79},
    {POWERUP_INVULNERABLE, SPRITE_ICON_INVULNERABLE, N_("INVULNERABLE!"), 47},
    {POWERUP_JET_UP, SPRITE_ICON_JET_UP, N_("JET UP"), 191},
    {POWERUP_PASS_WALLS, SPRITE_ICON_PASS_WALLS, N_("PASS WALLS!"), 13},
    {POWERUP_GUN_UP, SPRITE_ICON_GUN_UP, N_("GUN UP"), 223},
    {POWERUP_FRAP_RAY, SPRITE_ICON_FRAP_RAY, N_("FRAP RAY"), 223},
    {POWERUP_MAG_RAY, SPRITE_ICON_MAG_RAY, N_("MAG RAY"), 223},
    {POWERUP_LASER_BEAM, SPRITE_ICON_LASER_BEAM, N_("LASER BEAM"), 223},
};

// The look of a kind; null for a kind that is no power-up.
inline const POWERUP_LOOK* find_powerup_look(int kind) {
    for (const POWERUP_LOOK& p : POWERUP_LOOKS)
        if (p.kind == kind) return &p;
    return nullptr;
}

#endif
