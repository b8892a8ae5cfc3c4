// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef QUAX_GAME_GAME_RANDOM_H
#define QUAX_GAME_GAME_RANDOM_H

#include <array>
#include <cstdint>

// The random numbers of a game: every draw that a game's course depends on
// (enemy fire, boss targets, boss bursts, cheat rows and tints, and the
// pitch of the sounds the game plays, which the course has always drawn
// in its turn) comes from here, and nothing else draws from it. Painting
// and the menus use the C library's rand(), so a frame drawn more or less
// never changes what a game does.
//
// The generator is the additive feedback generator of the GNU C library's
// rand(), so that the games recorded while the game drew from rand()
// replay the same, and now on any C library.
class GAME_RANDOM {
public:
    static constexpr int MAX = 0x7FFFFFFF;

    // Seed 0 counts as 1, as it does for srand().
    explicit GAME_RANDOM(unsigned seed = 1);
    // 0 to MAX.
    int next();

    // The whole state as words, and back, so that a recorded game can start
    // from where its generator stood. set_state refuses (false, nothing
    // changed) a state no generator can be in.
    static const int STATE_WORDS = 35;
    std::array<uint32_t, STATE_WORDS> state() const;
    bool set_state(const std::array<uint32_t, STATE_WORDS>& words);

private:
    static const int LAG = 31, SHORT_LAG = 3, RING = LAG + SHORT_LAG;
    uint32_t ring[RING];  // the last RING values of the sequence
    int at;               // where the next value goes
    static_assert(STATE_WORDS == RING + 1, "the ring and where it stands");
};

// The one generator of the games of a run, seeded with 1 when the program
// starts. A replay starts its game with a fresh one (game_random =
// GAME_RANDOM()) so that it draws what the recorded game drew.
extern GAME_RANDOM game_random;

// 0 to GAME_RAND_MAX: the low fifteen bits of the game's next number.
const int GAME_RAND_MAX = 32767;
int game_rand();

#endif
