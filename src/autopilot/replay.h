// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef QUAX_AUTOPILOT_REPLAY_H
#define QUAX_AUTOPILOT_REPLAY_H

#include <string>
#include <vector>

#include "autopilot/pilot.h"

class GAME;

// The keys of every tick of a game, kept in a text file together with the
// summary of what the game showed when it was recorded. The game is
// deterministic for given keys, so playing the keys again from a new game
// with a fresh generator (game_random = GAME_RANDOM()) must show the same
// summary.
//
// The file: comment lines begin with '#'; a line "keys" starts the runs of
// equal ticks, one a line: the count, the held keys (L R U D F, or "-"),
// then the readkey() values typed before the first tick of the run, in
// hexadecimal; a line "summary" starts the summary, which runs to the end.
class REPLAY {
public:
    std::vector<TICK_KEYS> ticks;
    std::string summary;

    // False, with the replay left empty, for a file that cannot be read or
    // is not a replay.
    bool load(const char* filename);
    bool save(const char* filename) const;
};

// Watches a game tick by tick and writes down what it shows: the tick of
// each level change, the ship's position every 100 ticks, and at the end
// the score, the lives and the level.
class RUN_LOG {
public:
    explicit RUN_LOG(GAME const& game);
    void after_tick();  // after each of the game's ticks
    std::string summary() const;

    int ticks = 0;

private:
    GAME const& game;
    int level_nr;
    std::string lines;
};

#endif
