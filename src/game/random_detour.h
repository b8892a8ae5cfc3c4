// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef QUAX_GAME_RANDOM_DETOUR_H
#define QUAX_GAME_RANDOM_DETOUR_H

#include "game/game_random.h"

// While one lives, the game's generator (game_random) draws a sequence of
// its own, seeded by the caller; afterwards the sequence in use before goes
// on exactly where it stood, as if nothing had drawn from it.
class RANDOM_DETOUR {
public:
    explicit RANDOM_DETOUR(unsigned seed);
    ~RANDOM_DETOUR();
    RANDOM_DETOUR(const RANDOM_DETOUR&) = delete;
    RANDOM_DETOUR& operator=(const RANDOM_DETOUR&) = delete;

private:
    GAME_RANDOM previous;
};

#endif
