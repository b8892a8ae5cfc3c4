// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef QUAX_TOOLS_LEVELS_TILE_KIND_H
#define QUAX_TOOLS_LEVELS_TILE_KIND_H

#include <string>

// What a tile type byte makes in the game, as far as a level's author needs
// to know, read from the game's own TILE: a wall, a shootable wall, a
// marker, a power-up or an enemy.
struct TILE_KIND {
    bool solid = false;
    bool shootable = false;
    bool marker = false;
    int powerup = 0;    // the power-up kind, 0 for none
    int enemy = -1;     // the enemy template, -1 for none
    bool boss = false;  // the template is a boss

    static TILE_KIND of(unsigned char type);
};

// The text the ship shows when it collects a power-up of this kind.
std::string powerup_name(int kind);

#endif
