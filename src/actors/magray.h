// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef QUAX_ACTORS_MAGRAY_H
#define QUAX_ACTORS_MAGRAY_H

#include "actors/actor.h"

#include <memory>

// One segment of a mag ray: it drifts with the ground, makes the next
// segment one tile further on its third tick (down or up, or along the wall
// to the right when blocked) and lives 14 ticks.
class MAGRAY : public ACTOR {
public:
    int direction;        // +1 grows downward, 0 or less upward
    int spawn_countdown;  // keeps counting below 0 as the segment's age

    explicit MAGRAY(int direction);
    ~MAGRAY() override;

    bool is_dead() const override;
    void tick(GAME* game) override;
    void move() override;
    std::unique_ptr<ACTOR> ghost() const override;

private:
    bool place_next(GAME* game, MAGRAY* next) const;
};

// A beam fixed to its owner's nose for 20 ticks; never hurt, ignores walls.
// It does not own its owner and only follows it while the owner exists: the
// reference turns null when the game deletes the owner.
class LASERBEAM : public ACTOR {
public:
    std::weak_ptr<ACTOR*> owner;

    explicit LASERBEAM(ACTOR* owner);
    ~LASERBEAM() override;

    int get_explode_sample_index() const override;
    bool is_dead() const override;
    void tick(GAME* game) override;
    // Its time runs out; where it is comes from its owner, in the tick.
    void move() override;
    std::unique_ptr<ACTOR> ghost() const override;

    ACTOR* get_owner() const;  // null once the owner is gone
};

#endif
