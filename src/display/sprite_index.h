// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef QUAX_DISPLAY_SPRITE_INDEX_H
#define QUAX_DISPLAY_SPRITE_INDEX_H

#include <cstdio>
#include <string>

// The objects of the sprite datafile by index, shared by the game, which
// asks the sprite catalogue for them by these numbers, and the art tool,
// which writes them in this order under these names: SPRITE_<name> is the
// index of the object called <name>. The frames of an animation follow its
// first one and count from 00 (GUNNER_00 to GUNNER_04). The objects the
// game never shows are spares, kept so that the others stay where they are.
enum SPRITE_INDEX : int {
    SPRITE_BACKGROUND_CITY = 0,  // behind the last levels
    SPRITE_FLYER_FAST = 1,
    SPRITE_MINE_00 = 2,
    SPRITE_SPARE_05 = 5,
    SPRITE_BULLET_SHIP = 6,
    SPRITE_BULLET_ENEMY = 7,
    SPRITE_MARKER = 8,         // the marker tile
    SPRITE_ICON_FRAP_RAY = 9,  // the power-up icons, on their tiles and in the status line
    SPRITE_ICON_GUN_UP = 10,
    SPRITE_ICON_INVULNERABLE = 11,
    SPRITE_ICON_LASER_BEAM = 12,
    SPRITE_ICON_EXTRA_LIFE = 13,
    SPRITE_ICON_MAG_RAY = 14,
    SPRITE_ICON_SHIELD_UP = 15,
    SPRITE_ICON_JET_UP = 16,
    SPRITE_ICON_PASS_WALLS = 17,
    SPRITE_SPARE_18 = 18,
    SPRITE_FRAP_BOLT_00 = 19,
    SPRITE_FLYER_SLOW = 27,
    SPRITE_SPARE_28 = 28,
    SPRITE_LASER_BEAM = 29,
    SPRITE_SPARE_30 = 30,
    SPRITE_MAG_RAY_00 = 31,
    SPRITE_MENU_BACKGROUND = 37,  // full screen
    SPRITE_GUNNER_00 = 38,
    SPRITE_BOSS1 = 43,
    SPRITE_BOSS2 = 44,
    SPRITE_PALETTE = 45,  // the game palette, the one object that is no bitmap
    SPRITE_FLYER_MEDIUM = 46,
    SPRITE_SHIP = 47,
    SPRITE_SPARE_48 = 48,
    SPRITE_SHIP_INVULNERABLE = 49,
    SPRITE_SPARE_50 = 50,
    SPRITE_BACKGROUND_MOUNTAINS = 51,  // behind the first level
    SPRITE_EXPLOSION_00 = 52,
    NR_SPRITE_OBJECTS = 100,
};

// The frames of the animations.
const int MINE_FRAMES = 3;
const int FRAP_BOLT_FRAMES = 8;
const int MAG_RAY_FRAMES = 6;
const int GUNNER_FRAMES = 5;
const int EXPLOSION_FRAMES = 48;

// The objects in index order, a run of frames as one row: the name its
// frames number (for runs of more than one) and whether it is a spare.
struct SPRITE_OBJECT_RUN {
    int first;
    const char* name;
    int frames;
    bool spare;
};

constexpr SPRITE_OBJECT_RUN SPRITE_OBJECT_RUNS[] = {
    {SPRITE_BACKGROUND_CITY, "BACKGROUND_CITY", 1, false},
    {SPRITE_FLYER_FAST, "FLYER_FAST", 1, false},
    {SPRITE_MINE_00, "MINE", MINE_FRAMES, false},
    {SPRITE_SPARE_05, "SPARE_05", 1, true},
    {SPRITE_BULLET_SHIP, "BULLET_SHIP", 1, false},
    {SPRITE_BULLET_ENEMY, "BULLET_ENEMY", 1, false},
    {SPRITE_MARKER, "MARKER", 1, false},
    {SPRITE_ICON_FRAP_RAY, "ICON_FRAP_RAY", 1, false},
    {SPRITE_ICON_GUN_UP, "ICON_GUN_UP", 1, false},
    {SPRITE_ICON_INVULNERABLE, "ICON_INVULNERABLE", 1, false},
    {SPRITE_ICON_LASER_BEAM, "ICON_LASER_BEAM", 1, false},
    {SPRITE_ICON_EXTRA_LIFE, "ICON_EXTRA_LIFE", 1, false},
    {SPRITE_ICON_MAG_RAY, "ICON_MAG_RAY", 1, false},
    {SPRITE_ICON_SHIELD_UP, "ICON_SHIELD_UP", 1, false},
    {SPRITE_ICON_JET_UP, "ICON_JET_UP", 1, false},
    {SPRITE_ICON_PASS_WALLS, "ICON_PASS_WALLS", 1, false},
    {SPRITE_SPARE_18, "SPARE_18", 1, true},
    {SPRITE_FRAP_BOLT_00, "FRAP_BOLT", FRAP_BOLT_FRAMES, false},
    {SPRITE_FLYER_SLOW, "FLYER_SLOW", 1, false},
    {SPRITE_SPARE_28, "SPARE_28", 1, true},
    {SPRITE_LASER_BEAM, "LASER_BEAM", 1, false},
    {SPRITE_SPARE_30, "SPARE_30", 1, true},
    {SPRITE_MAG_RAY_00, "MAG_RAY", MAG_RAY_FRAMES, false},
    {SPRITE_MENU_BACKGROUND, "MENU_BACKGROUND", 1, false},
    {SPRITE_GUNNER_00, "GUNNER", GUNNER_FRAMES, false},
    {SPRITE_BOSS1, "BOSS1", 1, false},
    {SPRITE_BOSS2, "BOSS2", 1, false},
    {SPRITE_PALETTE, "PALETTE", 1, false},
    {SPRITE_FLYER_MEDIUM, "FLYER_MEDIUM", 1, false},
    {SPRITE_SHIP, "SHIP", 1, false},
    {SPRITE_SPARE_48, "SPARE_48", 1, true},
    {SPRITE_SHIP_INVULNERABLE, "SHIP_INVULNERABLE", 1, false},
    {SPRITE_SPARE_50, "SPARE_50", 1, true},
    {SPRITE_BACKGROUND_MOUNTAINS, "BACKGROUND_MOUNTAINS", 1, false},
    {SPRITE_EXPLOSION_00, "EXPLOSION", EXPLOSION_FRAMES, false},
};

// Every row starts where the one before ends, and the last ends the file.
constexpr bool sprite_runs_tile_the_file() {
    int next = 0;
    for (const SPRITE_OBJECT_RUN& r : SPRITE_OBJECT_RUNS) {
        if (r.first != next || r.frames < 1) return false;
        next += r.frames;
    }
    return next == NR_SPRITE_OBJECTS;
}
static_assert(sprite_runs_tile_the_file(), "one row per object or run of frames, in index order");

// The name of object `index` in the datafile; "" for an index outside it.
inline std::string sprite_object_name(int index) {
    for (const SPRITE_OBJECT_RUN& r : SPRITE_OBJECT_RUNS) {
        if (index < r.first || index >= r.first + r.frames) continue;
        if (r.frames == 1) return r.name;
        char frame[16];
        snprintf(frame, sizeof frame, "_%02d", index - r.first);
        return std::string(r.name) + frame;
    }
    return "";
}

#endif
