// SPDX-License-Identifier: GPL-3.0-or-later
// The mag ray's segments, each making the next one tile on, and the laser beam that rides its owner.
#include "actors/magray.h"

#include "app/globals.h"
#include "display/sample_index.h"
#include "display/sprite_index.h"
#include "game/game.h"
#include "level/tile.h"

MAGRAY::MAGRAY(int dir) : direction(dir), spawn_countdown(3) {
    set_flags(AF_BULLET);
    set_movement(MOVE_STRAIGHT, -1);
    set_sprite(SPRITE_MAG_RAY_00);
    set_animation(MAG_RAY_FRAMES, 60);
}

MAGRAY::~MAGRAY() {}

bool MAGRAY::is_dead() const { return spawn_countdown < -10 || get_r() < 0; }

// The next segment comes from the game's tick only; a ghost just drifts and ages.
void MAGRAY::move() {
    ACTOR::move();
    spawn_countdown -= 1;
}

std::unique_ptr<ACTOR> MAGRAY::ghost() const { return std::unique_ptr<ACTOR>(new MAGRAY(*this)); }

void MAGRAY::tick(GAME* game) {
    ACTOR::tick(game);
    spawn_countdown -= 1;
    if (spawn_countdown != 0) return;
    if (get_l() >= globals.scr_w) return;

    MAGRAY* next = new MAGRAY(direction);
    next->set_animation_clock(get_animation_clock() + get_animation_frames() / 6);
    if (!place_next(game, next)) {
        delete next;
        return;
    }
    game->add_actor(next);
}

// One tile on in the segment's direction; along the wall to the right when a
// wall or the screen edge is in the way; false when that is walled too.
bool MAGRAY::place_next(GAME* game, MAGRAY* next) const {
    const int t = globals.tile_size;
    const int step = direction > 0 ? t : -t;
    const int y = cy + step;
    const bool on_screen = direction > 0 ? y < globals.scr_h : y > 0;
    if (on_screen && !game->get_scr_tile(cx, y).is_solid()) {
        next->locate(cx, y);
        return true;
    }
    if (game->get_scr_tile(cx + t, cy).is_solid()) return false;
    next->locate(cx + t, cy);
    return true;
}

LASERBEAM::LASERBEAM(ACTOR* o) : owner(o ? o->watch() : std::weak_ptr<ACTOR*>()) {
    set_flags(AF_INVULNERABLE | AF_BULLET);
    phi = 20;
    set_sprite(SPRITE_LASER_BEAM);
    set_animation(1, 1);
}

LASERBEAM::~LASERBEAM() {}

int LASERBEAM::get_explode_sample_index() const { return NO_SAMPLE; }
bool LASERBEAM::is_dead() const { return phi < 0; }

ACTOR* LASERBEAM::get_owner() const {
    std::shared_ptr<ACTOR*> alive = owner.lock();
    return alive ? *alive : nullptr;
}

void LASERBEAM::move() { phi -= 1; }

std::unique_ptr<ACTOR> LASERBEAM::ghost() const { return std::unique_ptr<ACTOR>(new LASERBEAM(*this)); }

void LASERBEAM::tick(GAME*) {
    move();
    ACTOR* o = get_owner();
    if (!o) {
        phi = -1;
    } else if (o->is_dead()) {
        owner.reset();  // the beam ends on its next tick
    } else {
        locate(o->get_r() + get_w() / 2, o->get_cy());
    }
}
