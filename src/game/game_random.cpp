// SPDX-License-Identifier: GPL-3.0-or-later
// The game's random number generator and the one instance the games of a
// run draw from.
#include "game/game_random.h"

namespace {

const int64_t MODULUS = 2147483647;  // 2^31 - 1
const int64_t MULTIPLIER = 16807;
// The first values only mix the seed in; they are passed over.
const int WARM_UP = 310;

}  // namespace

GAME_RANDOM::GAME_RANDOM(unsigned seed) : at(0) {
    // The first LAG values from the seed by a multiplicative generator,
    // the next three repeat the first three, as the C library lays them out.
    const int32_t first = seed ? (int32_t)seed : 1;
    ring[0] = (uint32_t)first;
    for (int i = 1; i < LAG; i++) {
        const int64_t v = MULTIPLIER * (int32_t)ring[i - 1] % MODULUS;
        ring[i] = (uint32_t)(v < 0 ? v + MODULUS : v);
    }
    for (int i = LAG; i < RING; i++) ring[i] = ring[i - LAG];
    for (int i = 0; i < WARM_UP; i++) next();
}

// Each value is the sum of those LAG and SHORT_LAG places before it; the
// lowest bit, the weakest, is dropped.
int GAME_RANDOM::next() {
    const uint32_t v = ring[(at + RING - LAG) % RING] + ring[(at + RING - SHORT_LAG) % RING];
    ring[at] = v;
    at = (at + 1) % RING;
    return (int)(v >> 1);
}

std::array<uint32_t, GAME_RANDOM::STATE_WORDS> GAME_RANDOM::state() const {
    std::array<uint32_t, STATE_WORDS> words;
    for (int i = 0; i < RING; i++) words[i] = ring[i];
    words[RING] = (uint32_t)at;
    return words;
}

bool GAME_RANDOM::set_state(const std::array<uint32_t, STATE_WORDS>& words) {
    if (words[RING] >= (uint32_t)RING) return false;
    for (int i = 0; i < RING; i++) ring[i] = words[i];
    at = (int)words[RING];
    return true;
}

GAME_RANDOM game_random;

int game_rand() { return game_random.next() & GAME_RAND_MAX; }
