// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef QUAX_ACTORS_EXPLOSION_H
#define QUAX_ACTORS_EXPLOSION_H

#include "actors/actor.h"

// A 48-frame explosion drifting with the ground. Its age is phi; a negative
// phi together with the same negative animation clock delays its start, and
// while it waits it has no sprite and touches nothing.
class EXPLOSION : public ACTOR {
public:
    EXPLOSION();
    explicit EXPLOSION(ACTOR const& a);  // at a's centre, on a's side
    ~EXPLOSION() override;

    void set_movement(int type, int speed) override;
    bool is_dead() const override;
    bool is_explosion() const override;
    void check_wall_intersects(GAME* game) override;
    std::unique_ptr<ACTOR> ghost() const override;
};

#endif
