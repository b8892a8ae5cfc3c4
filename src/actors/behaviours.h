// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef QUAX_ACTORS_BEHAVIOURS_H
#define QUAX_ACTORS_BEHAVIOURS_H

// The numbers that say how an actor behaves: its flags, its movement
// pattern, how it fires and how it explodes. They are the values of the
// enemy table and of the actors' fields, so they never change.

// Classification bits of an actor.
constexpr int AF_ENEMY = 1;          // on the enemy side
constexpr int AF_BOSS = 2;           // its death finishes the level
constexpr int AF_BULLET = 4;         // a projectile: no score, no explosion
constexpr int AF_HIT_WALL = 8;       // tests the level's tiles every tick
constexpr int AF_INVULNERABLE = 16;  // ignores hits
constexpr int AF_WALLBOUNCE = 32;    // solid tiles do not kill it

// The movement patterns: the step of each tick from the speed s (negative
// to the left), and how the pattern turns at the screen's edges.
enum MOVEMENT_TYPE : int {
    // The ship, steered by a control device, kept on the screen.
    MOVE_ARROW_KEYS = 1,
    MOVE_LETTER_KEYS = 2,
    MOVE_JOYSTICK = 3,
    MOVE_JOYPAD = 4,
    MOVE_CUSTOM_KEYS = 23,
    // Enters at |s| until its right edge is one tile inside the screen,
    // then hunts random heights there (its target height is phi).
    MOVE_BOSS = 5,
    // Along its row at s; so does every number without a pattern (0, 6).
    MOVE_STRAIGHT = 7,
    // Zig-zags: s along the row and a share of |s| up, or down; each up
    // pattern is followed by its down twin, which it turns into at the top
    // edge, and back at the bottom.
    MOVE_ZIGZAG_QUARTER_UP = 8,
    MOVE_ZIGZAG_QUARTER_DOWN = 9,
    MOVE_ZIGZAG_THIRD_UP = 10,
    MOVE_ZIGZAG_THIRD_DOWN = 11,
    MOVE_ZIGZAG_HALF_UP = 12,
    MOVE_ZIGZAG_HALF_DOWN = 13,
    MOVE_ZIGZAG_UP = 14,
    MOVE_ZIGZAG_DOWN = 15,
    // A wave along the row, starting upward or downward.
    MOVE_WAVE_UP = 16,
    MOVE_WAVE_DOWN = 17,
    // Diagonal at |s|, bouncing off all four edges.
    MOVE_BOUNCE_UP_LEFT = 18,
    MOVE_BOUNCE_UP_RIGHT = 19,
    MOVE_BOUNCE_DOWN_LEFT = 20,
    MOVE_BOUNCE_DOWN_RIGHT = 21,
    // Along its column at s.
    MOVE_VERTICAL = 22,
};

// How an actor pulls the trigger of its first weapon.
enum FIRE_MODE : int {
    FIRE_NEVER = 0,
    FIRE_AT_RANDOM = 1,  // on average once every 60 ticks
    FIRE_ALWAYS = 2,
    FIRE_LEVEL_WITH_SHIP = 3,  // while its rows overlap the ship's
};

// What an actor leaves when it is destroyed.
enum EXPLOSION_KIND : int {
    EXPLOSION_NONE = 0,
    EXPLOSION_SINGLE = 1,      // one explosion at its centre
    EXPLOSION_BOSS_BURST = 2,  // eight, one after the other, all over its box
};

#endif
