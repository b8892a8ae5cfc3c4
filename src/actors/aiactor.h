// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef QUAX_ACTORS_AIACTOR_H
#define QUAX_ACTORS_AIACTOR_H

#include "actors/actor.h"
#include "actors/enemyvm.h"

// An enemy whose behaviour is a program of its own enemy machine instead of
// a movement pattern: every tick the machine runs its share of the machine
// speed, then the actor ages, animates and fires as every actor does.
class AIACTOR : public ACTOR {
public:
    ENEMYVM vm;

    AIACTOR();
    explicit AIACTOR(ACTOR_TYPE const& t);
    ~AIACTOR() override;

    // No movement pattern moves it.
    int get_dx() const override;
    int get_dy() const override;
    void tick(GAME* game) override;
    // A ghost without the program: its machine moves it only in the game.
    std::unique_ptr<ACTOR> ghost() const override;

    // Loads the program file; a file that cannot be read leaves the program
    // as it was.
    virtual void load_ai(const char* filename);

private:
    AIACTOR(const AIACTOR& a);  // a ghost: a machine of its own, with no program
};

#endif
