// The enemy roster: the template for each enemy marker byte of the levels, and the lookup of a row.
#include "actors/actor_types.h"

namespace {

// The actor flag values the rows use.
const int ENEMY = 1, BOSS = 2, INVULNERABLE = 16;

}  // namespace

ACTOR_TYPE::ACTOR_TYPE()
    : base_sprite(-1), movement_type(0), speed(0), shield(0), flags(0), nr_guns(0),
      animation_frames(0), animation_time(0), score_val(0), fire_mode(0) {}

ACTOR_TYPE::ACTOR_TYPE(int base_sprite, int movement_type, int speed, int shield, int flags, int nr_guns,
                       int animation_frames, int animation_time, int score_val, int fire_mode)
    : base_sprite(base_sprite), movement_type(movement_type), speed(speed), shield(shield), flags(flags),
      nr_guns(nr_guns), animation_frames(animation_frames), animation_time(animation_time),
      score_val(score_val), fire_mode(fire_mode) {}

bool ACTOR_TYPE::operator==(const ACTOR_TYPE& o) const {
    return base_sprite == o.base_sprite && movement_type == o.movement_type && speed == o.speed &&
           shield == o.shield && flags == o.flags && nr_guns == o.nr_guns &&
           animation_frames == o.animation_frames && animation_time == o.animation_time &&
           score_val == o.score_val && fire_mode == o.fire_mode;
}

int NR_ACTOR_TYPES = 16;

// sprite, movement, speed, shield, flags, guns, frames, frame time, score, fire mode
ACTOR_TYPE actor_type[] = {
    // straight flyers, slow to fast
    {27, 7, -2, 1, ENEMY, 0, 1, 1, 5, 0},
    {46, 7, -3, 1, ENEMY, 0, 1, 1, 10, 0},
    {1, 7, -4, 1, ENEMY, 0, 1, 1, 20, 0},
    // zig-zag flyers starting upward, then downward
    {27, 14, -2, 1, ENEMY, 0, 1, 1, 25, 0},
    {46, 14, -3, 1, ENEMY, 0, 1, 1, 50, 0},
    {1, 14, -4, 1, ENEMY, 0, 1, 1, 100, 0},
    {27, 15, -2, 1, ENEMY, 0, 1, 1, 25, 0},
    {46, 15, -3, 1, ENEMY, 0, 1, 1, 50, 0},
    {1, 15, -4, 1, ENEMY, 0, 1, 1, 100, 0},
    // the gunner
    {38, 7, -2, 2, ENEMY, 1, 5, 20, 150, 1},
    // the two bosses
    {43, 5, -2, 4, ENEMY | BOSS, 1, 1, 1, 1000, 1},
    {44, 5, -3, 6, ENEMY | BOSS, 2, 1, 2, 1500, 3},
    // bouncing mines
    {2, 18, -1, 10, ENEMY | INVULNERABLE, 0, 3, 12, 500, 0},
    {2, 20, -1, 10, ENEMY | INVULNERABLE, 0, 3, 12, 500, 0},
    {2, 18, -2, 10, ENEMY | INVULNERABLE, 0, 3, 6, 500, 0},
    {2, 20, -2, 10, ENEMY | INVULNERABLE, 0, 3, 6, 500, 0},
};

namespace {
const int TABLE_ROWS = sizeof actor_type / sizeof actor_type[0];
static_assert(TABLE_ROWS == 16, "one row per enemy marker byte 32 to 47");
}  // namespace

ACTOR_TYPE* find_actor_type(int i) {
    return i >= 0 && i < NR_ACTOR_TYPES && i < TABLE_ROWS ? &actor_type[i] : &actor_type[0];
}

int get_nr_actor_types() { return NR_ACTOR_TYPES; }
