// SPDX-License-Identifier: GPL-3.0-or-later
// The guns: the standard gun's shot patterns for one to five guns and its reloading, and the frap ray,
// mag ray and laser beam guns.
#include "actors/weapon.h"

#include "actors/actor.h"
#include "actors/magray.h"
#include "app/globals.h"
#include "display/sample_index.h"
#include "display/sprite_index.h"
#include "game/game.h"

namespace {

// Where a bullet of the gun pattern leaves the owner's front edge.
enum SHOT_HEIGHT { CENTRE, TOP, BOTTOM, TOP_QUARTER, BOTTOM_QUARTER };

struct SHOT {
    SHOT_HEIGHT height;
    int movement_type;
    bool slower;  // the spreading shots fly at 7/8 of the speed
};

// The bullets of one shot by number of guns, 1 to 5 (more fire as 5).
const SHOT one_gun[] = {{CENTRE, MOVE_STRAIGHT, false}};
const SHOT two_guns[] = {{TOP_QUARTER, MOVE_STRAIGHT, false}, {BOTTOM_QUARTER, MOVE_STRAIGHT, false}};
const SHOT three_guns[] = {
    {CENTRE, MOVE_STRAIGHT, false}, {TOP, MOVE_ZIGZAG_QUARTER_UP, true}, {BOTTOM, MOVE_ZIGZAG_QUARTER_DOWN, true}};
const SHOT four_guns[] = {{TOP, MOVE_STRAIGHT, false},
                          {BOTTOM, MOVE_STRAIGHT, false},
                          {CENTRE, MOVE_ZIGZAG_THIRD_UP, true},
                          {CENTRE, MOVE_ZIGZAG_THIRD_DOWN, true}};
const SHOT five_guns[] = {{CENTRE, MOVE_STRAIGHT, false},
                          {TOP, MOVE_ZIGZAG_QUARTER_UP, true},
                          {BOTTOM, MOVE_ZIGZAG_QUARTER_DOWN, true},
                          {CENTRE, MOVE_WAVE_UP, false},
                          {CENTRE, MOVE_WAVE_DOWN, false}};

// Refers to one of the constant tables above; count must equal the table's length, as it is the
// only bound the readers have.
struct PATTERN {
    const SHOT* shots;
    int count;
};

// Zero or fewer guns give an empty pattern with a null table, so count has to be checked before
// shots is read.
PATTERN pattern_of(int nr_guns) {
    switch (nr_guns) {
    case 1: return {one_gun, 1};
    case 2: return {two_guns, 2};
    case 3: return {three_guns, 3};
    case 4: return {four_guns, 4};
    default: return nr_guns >= 5 ? PATTERN{five_guns, 5} : PATTERN{nullptr, 0};
    }
}

// For an owner 32 high, the quarter heights lie 8 pixels inside its top and bottom edges.
int shot_y(SHOT_HEIGHT height, ACTOR const* owner) {
    const int quarter = owner->get_h() / 4;
    switch (height) {
    case TOP: return owner->get_t();
    case BOTTOM: return owner->get_b();
    case TOP_QUARTER: return owner->get_t() + quarter;
    case BOTTOM_QUARTER: return owner->get_b() - quarter;
    default: return owner->get_cy();
    }
}

}  // namespace

// The countdown starts at 0, so the first pull fires without a wait.
WEAPON::WEAPON(int n)
    : reload_time(20), reload_countdown(0), trigger(false), nr_guns(n), max_guns(5), shot_speed_percent(100) {}
WEAPON::~WEAPON() {}

// The sign of the speed picks the side: a positive one flies right with the ship's sprite, a
// negative one flies left and is flagged as an enemy. The caller takes over the new actor.
ACTOR* WEAPON::create_a_bullet(int x, int y, int movement_type, int speed) {
    ACTOR* b = new ACTOR();
    b->set_movement(movement_type, speed);
    b->set_sprite(speed > 0 ? SPRITE_BULLET_SHIP : SPRITE_BULLET_ENEMY);
    b->set_flags(AF_HIT_WALL | AF_BULLET);
    if (speed < 0) b->set_flags(AF_ENEMY);
    b->locate(x, y);
    return b;
}

ACTOR* WEAPON::create_bullet(int i, ACTOR* owner) {
    const PATTERN pattern = pattern_of(nr_guns);
    // Null tells tick that the shot has no more bullets.
    if (i < 0 || i >= pattern.count) return nullptr;
    const SHOT& shot = pattern.shots[i];
    const bool player = owner->is_player();
    // Integer arithmetic, rounding toward zero. The player's bullets fly at 8, the slower ones at
    // 7. An enemy at 150 percent gets -900 / 100 = -9, and its slower ones -63 / 8 = -7.
    const int v = player ? 8 : -6 * shot_speed_percent / 100;
    const int x = player ? owner->get_r() : owner->get_l();
    return create_a_bullet(x, shot_y(shot.height, owner), shot.movement_type, shot.slower ? 7 * v / 8 : v);
}

// Uses the same table and shot_y as create_bullet, so the heights match the bullets a standard gun
// would fire now.
std::vector<int> WEAPON::shot_heights(ACTOR const& owner) const {
    const PATTERN pattern = pattern_of(nr_guns);
    std::vector<int> heights;
    for (int i = 0; i < pattern.count; i++) heights.push_back(shot_y(pattern.shots[i].height, &owner));
    return heights;
}

void WEAPON::set_trigger(bool pulled) { trigger = pulled; }
bool WEAPON::get_trigger() { return trigger; }

void WEAPON::tick(GAME* game, ACTOR* owner) {
    // Counted down before the test, so a held trigger with a reload time of 20 fires exactly every
    // 20 ticks. The countdown also runs while the trigger is released.
    if (reload_countdown > 0) reload_countdown--;
    if (!trigger || reload_countdown > 0) return;
    reload_countdown = reload_time;
    // The sample, the bullet count and the bullets come from virtual methods, so the derived guns
    // share this loop and its reloading. A negative index plays nothing.
    const int s = get_fire_sample_index();
    if (s >= 0) play_game_sample(s, pan_at(owner->cx), 1000);
    for (int i = 0; i < get_nr_guns(); i++) {
        ACTOR* b = create_bullet(i, owner);
        // Ends the shot when the gun count exceeds the pattern: with seven guns, create_bullet
        // returns null at index 5 and five bullets fly.
        if (!b) break;
        game->add_actor(b);
    }
}

// Applies no limit; max_guns matters only to is_maxed, and the count may grow past it.
void WEAPON::increase_nr_guns() { nr_guns += 1; }
bool WEAPON::is_maxed() { return nr_guns >= max_guns; }
int WEAPON::get_nr_guns() { return nr_guns; }
int WEAPON::get_max_guns() { return max_guns; }
int WEAPON::get_fire_sample_index() const { return nr_guns != 0 ? SND_GUN : NO_SAMPLE; }

FRAPRAY::FRAPRAY() : WEAPON(0) {
    reload_time = 60;
    max_guns = 1;
}
FRAPRAY::~FRAPRAY() {}

ACTOR* FRAPRAY::create_a_bullet(int x, int y, int movement_type, int speed) {
    ACTOR* b = WEAPON::create_a_bullet(x, y, movement_type, speed);
    b->set_sprite(SPRITE_FRAP_BOLT_00);
    b->set_animation(FRAP_BOLT_FRAMES, 16);
    // Has to follow the base call, which sets this flag on every bullet; without the clearing, the
    // bolt would be subject to wall hits.
    b->clear_flags(AF_HIT_WALL);
    return b;
}

ACTOR* FRAPRAY::create_bullet(int i, ACTOR* owner) {
    if (i != 0 || nr_guns == 0) return nullptr;
    return create_a_bullet(owner->get_r(), owner->get_cy(), MOVE_STRAIGHT, 8);
}

bool FRAPRAY::is_maxed() { return nr_guns != 0; }
// Further upgrades raise the count but not the shot: any number of guns still fires one bolt.
int FRAPRAY::get_nr_guns() { return nr_guns != 0 ? 1 : 0; }
int FRAPRAY::get_fire_sample_index() const { return nr_guns != 0 ? SND_FRAP_RAY : NO_SAMPLE; }

// The reload time of 60 and the maximum of 1 come from the FRAPRAY constructor, and is_maxed is
// inherited as well.
MAGRAYGUN::MAGRAYGUN() {}
MAGRAYGUN::~MAGRAYGUN() {}

ACTOR* MAGRAYGUN::create_a_bullet(int x, int y, int, int direction) {
    // Only the two first segments of a shot test the walls.
    MAGRAY* m = new MAGRAY(direction);
    m->set_flags(AF_HIT_WALL | AF_BULLET);
    m->locate(x, y);
    return m;
}

ACTOR* MAGRAYGUN::create_bullet(int i, ACTOR* owner) {
    if (nr_guns == 0 || i < 0 || i > 1) return nullptr;
    // The centre of the owner's tile row; the tile size is a power of two.
    const int t = globals.tile_size;
    // The mask rounds down to a multiple of the tile size: with tiles of 32 and a centre at 77, 77
    // & -32 is 64, and adding 16 gives 80.
    const int y0 = (owner->get_cy() & -t) + t / 2;
    return create_a_bullet(owner->get_r(), y0, MOVE_STRAIGHT, i == 0 ? 1 : -1);
}

// Must stay in step with create_bullet, which accepts the indices 0 and 1: tick asks for as many
// bullets as this returns.
int MAGRAYGUN::get_nr_guns() { return nr_guns != 0 ? 2 : 0; }
int MAGRAYGUN::get_fire_sample_index() const { return nr_guns != 0 ? SND_MAG_RAY : NO_SAMPLE; }

LASERBEAMGUN::LASERBEAMGUN() : WEAPON(0) {
    reload_time = 60;
    max_guns = 1;
}
LASERBEAMGUN::~LASERBEAMGUN() {}

// Position and speed are not enough to make a beam, which is built from its owner, so
// create_bullet makes it directly and does not call this.
ACTOR* LASERBEAMGUN::create_a_bullet(int, int, int, int) { return nullptr; }

ACTOR* LASERBEAMGUN::create_bullet(int i, ACTOR* owner) {
    if (i != 0 || nr_guns == 0) return nullptr;
    return new LASERBEAM(owner);
}

bool LASERBEAMGUN::is_maxed() { return nr_guns != 0; }
int LASERBEAMGUN::get_nr_guns() { return nr_guns != 0 ? 1 : 0; }
int LASERBEAMGUN::get_fire_sample_index() const { return NO_SAMPLE; }
