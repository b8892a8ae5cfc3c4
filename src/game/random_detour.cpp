// SPDX-License-Identifier: GPL-3.0-or-later
// The detour of the game's random numbers through a generator of its own, and the way back.
#include "game/random_detour.h"

RANDOM_DETOUR::RANDOM_DETOUR(unsigned seed) : previous(game_random) { game_random = GAME_RANDOM(seed); }

RANDOM_DETOUR::~RANDOM_DETOUR() { game_random = previous; }
