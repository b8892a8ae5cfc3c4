// SPDX-License-Identifier: GPL-3.0-or-later
// The enemy roster: the template for each enemy marker byte of the levels, and the lookup of a row.
#include "actors/actor_types.h"

#include "actors/behaviours.h"
#include "display/sprite_index.h"

// With these zeros the template flies straight at speed 0, because movement 0 has no pattern of
// its own, belongs to no side and, as FIRE_NEVER is 0, holds its fire.
ACTOR_TYPE::ACTOR_TYPE()
    : base_sprite(-1), movement_type(0), speed(0), shield(0), flags(0), nr_guns(0), animation_frames(0),
      animation_time(0), score_val(0), fire_mode(0) {}

// The braced rows of the roster call this constructor. All ten arguments are plain ints, so two
// swapped values still compile; nothing here checks their ranges.
ACTOR_TYPE::ACTOR_TYPE(int base_sprite, int movement_type, int speed, int shield, int flags, int nr_guns,
                       int animation_frames, int animation_time, int score_val, int fire_mode)
    : base_sprite(base_sprite), movement_type(movement_type), speed(speed), shield(shield), flags(flags),
      nr_guns(nr_guns), animation_frames(animation_frames), animation_time(animation_time), score_val(score_val),
      fire_mode(fire_mode) {}

// Equality is by value over all ten fields, and operator!= negates it, so a new field has to be
// added here too. Rows 12 and 13, for example, differ in movement_type alone.
bool ACTOR_TYPE::operator==(const ACTOR_TYPE& o) const {
    return base_sprite == o.base_sprite && movement_type == o.movement_type && speed == o.speed && shield == o.shield &&
           flags == o.flags && nr_guns == o.nr_guns && animation_frames == o.animation_frames &&
           animation_time == o.animation_time && score_val == o.score_val && fire_mode == o.fire_mode;
}

// sprite, movement, speed, shield, flags, guns, frames, frame time, score, fire mode
ACTOR_TYPE actor_type[] = {
    // straight flyers, slow to fast
    {SPRITE_FLYER_SLOW, MOVE_STRAIGHT, -2, 1, AF_ENEMY, 0, 1, 1, 5, FIRE_NEVER},
    {SPRITE_FLYER_MEDIUM, MOVE_STRAIGHT, -3, 1, AF_ENEMY, 0, 1, 1, 10, FIRE_NEVER},
    {SPRITE_FLYER_FAST, MOVE_STRAIGHT, -4, 1, AF_ENEMY, 0, 1, 1, 20, FIRE_NEVER},
    // zig-zag flyers starting upward, then downward
    {SPRITE_FLYER_SLOW, MOVE_ZIGZAG_UP, -2, 1, AF_ENEMY, 0, 1, 1, 25, FIRE_NEVER},
    {SPRITE_FLYER_MEDIUM, MOVE_ZIGZAG_UP, -3, 1, AF_ENEMY, 0, 1, 1, 50, FIRE_NEVER},
    {SPRITE_FLYER_FAST, MOVE_ZIGZAG_UP, -4, 1, AF_ENEMY, 0, 1, 1, 100, FIRE_NEVER},
    {SPRITE_FLYER_SLOW, MOVE_ZIGZAG_DOWN, -2, 1, AF_ENEMY, 0, 1, 1, 25, FIRE_NEVER},
    {SPRITE_FLYER_MEDIUM, MOVE_ZIGZAG_DOWN, -3, 1, AF_ENEMY, 0, 1, 1, 50, FIRE_NEVER},
    {SPRITE_FLYER_FAST, MOVE_ZIGZAG_DOWN, -4, 1, AF_ENEMY, 0, 1, 1, 100, FIRE_NEVER},
    // the gunner
    {SPRITE_GUNNER_00, MOVE_STRAIGHT, -2, 2, AF_ENEMY, 1, GUNNER_FRAMES, 20, 150, FIRE_AT_RANDOM},
    // the two bosses
    {SPRITE_BOSS1, MOVE_BOSS, -2, 4, AF_ENEMY | AF_BOSS, 1, 1, 1, 1000, FIRE_AT_RANDOM},
    {SPRITE_BOSS2, MOVE_BOSS, -3, 6, AF_ENEMY | AF_BOSS, 2, 1, 2, 1500, FIRE_LEVEL_WITH_SHIP},
    // bouncing mines
    {SPRITE_MINE_00, MOVE_BOUNCE_UP_LEFT, -1, 10, AF_ENEMY | AF_INVULNERABLE, 0, MINE_FRAMES, 12, 500, FIRE_NEVER},
    {SPRITE_MINE_00, MOVE_BOUNCE_DOWN_LEFT, -1, 10, AF_ENEMY | AF_INVULNERABLE, 0, MINE_FRAMES, 12, 500, FIRE_NEVER},
    {SPRITE_MINE_00, MOVE_BOUNCE_UP_LEFT, -2, 10, AF_ENEMY | AF_INVULNERABLE, 0, MINE_FRAMES, 6, 500, FIRE_NEVER},
    {SPRITE_MINE_00, MOVE_BOUNCE_DOWN_LEFT, -2, 10, AF_ENEMY | AF_INVULNERABLE, 0, MINE_FRAMES, 6, 500, FIRE_NEVER},
};

// The header declares the array without a size, so sizeof works only here, after the full
// definition.
const int NR_ACTOR_TYPES = sizeof actor_type / sizeof actor_type[0];
// Adding or dropping a row stops the build. Only the count is checked: reordering rows compiles
// and changes what each index yields.
static_assert(sizeof actor_type / sizeof actor_type[0] == 16, "one row per enemy marker byte 32 to 47");

// Never null: 15 gives the last mine, while -1 and 16 both give the slow straight flyer,
// indistinguishable from a real request for row 0. The pointer leads into the shared, writable
// table, so a change through it alters that template for every later lookup, and it must not be
// deleted.
ACTOR_TYPE* find_actor_type(int i) { return i >= 0 && i < NR_ACTOR_TYPES ? &actor_type[i] : &actor_type[0]; }

// Indexes from 0 to one less than this reach their own row in find_actor_type.
int get_nr_actor_types() { return NR_ACTOR_TYPES; }
