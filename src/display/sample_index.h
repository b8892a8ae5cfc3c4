// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef QUAX_DISPLAY_SAMPLE_INDEX_H
#define QUAX_DISPLAY_SAMPLE_INDEX_H

// The samples of the sound datafile by index, shared by the game, which
// plays them by these numbers, and the sound tool, which writes them in
// this order under these names (each constant is its object's name).
enum SAMPLE_INDEX : int {
    NO_SAMPLE = -1,  // silence: the sound catalogue has no sample there
    SND_ENEMY_EXPLOSION = 0,
    SND_BOSS_EXPLOSION,
    SND_FRAP_RAY,  // the shots of the three weapons that make a sound
    SND_GUN,
    SND_MAG_RAY,
    SND_SHIP_EXPLOSION,
    SND_SHIP_APPEARING,
    SND_WALL_DESTROYED,  // a shootable wall shot away
    NR_SAMPLES,
};

constexpr const char* SAMPLE_NAMES[NR_SAMPLES] = {
    "SND_ENEMY_EXPLOSION", "SND_BOSS_EXPLOSION", "SND_FRAP_RAY",       "SND_GUN",
    "SND_MAG_RAY",         "SND_SHIP_EXPLOSION", "SND_SHIP_APPEARING", "SND_WALL_DESTROYED",
};

#endif
