// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef QUAX_TOOLS_LEVELS_LEVEL_CHECK_H
#define QUAX_TOOLS_LEVELS_LEVEL_CHECK_H

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "level_source.h"

// The figures of a level and the rules that make it playable.
//
// Rules: a ship appears at mid-height over a level's last column whenever
// the next level (re)starts, so those rows are clear there; a level that
// ends with a boss has a boss marker, is entered at mid-height, has a
// passage wide enough for the ship from its start to its end, power-ups
// that a ship can take and still go on to the end, and a last column with
// no wall at all (when the boss dies the whole screen shows that column
// around the ship, wherever it is). The passage is judged cautiously: the
// ship is a window of PASSAGE_ROWS rows that only moves forward with the
// ground, where the real ship is smaller and can also hang back.
class LEVEL_CHECK {
public:
    // Rows kept clear where a new ship appears (it starts at mid-height).
    static const int START_TOP = 5;
    static const int START_BOTTOM = 9;
    static const int START_ROW = 7;
    // The gap the ship needs, in rows; it climbs or sinks at most one row
    // per column.
    static const int PASSAGE_ROWS = 3;
    // Scrolling: one column per 16 ticks at 40 ticks per second.
    static constexpr double SECONDS_PER_COLUMN = 16.0 / 40.0;

    struct PLACE {
        int column, row, what;  // what: the enemy template or power-up kind
    };

    int width = 0;
    int walls = 0;
    int shootable_walls = 0;
    int markers = 0;
    std::map<int, int> powerups;  // kind -> count
    std::map<int, int> enemies;   // template -> count
    std::vector<PLACE> bosses;
    std::vector<PLACE> powerup_places;
    int passage_end = -1;                // last column the ship can reach
    std::vector<PLACE> unfair_powerups;  // out of reach, or a dead end

    // Counts the tiles and applies the rules; false with messages when a
    // rule is broken.
    bool run(const LEVEL_SOURCE& level, bool needs_boss, std::vector<std::string>& errors);
    void print(FILE* out, const std::string& name) const;

private:
    void find_passage(const LEVEL_SOURCE& level);
};

#endif
