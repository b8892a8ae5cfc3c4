// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef QUAX_AUTOPILOT_RECORD_CHECK_H
#define QUAX_AUTOPILOT_RECORD_CHECK_H

#include <string>

class GAME_RECORD;

// What playing a record again showed.
struct REPLAYED {
    std::string problem;  // why it could not be played; "" when it was
    int score = 0;
    int level = 0;
    int ticks = 0;
    uint32_t end_state = 0;
    bool matches(const GAME_RECORD& record) const;
};

// Plays the record to its end without painting, as fast as it goes, on the
// data loaded in this run (of the record's resolution): the start put back,
// every event and tick input in its place.
REPLAYED replay_record(const GAME_RECORD& record);

// quax --verify: reads the file, plays it headless on the data of the
// working folder and prints the score and level it reached beside what the
// file claims. 0 when they match, 1 when they do not, 2 when the file cannot
// be replayed (unreadable, damaged, another version or other data).
int verify_replay_file(const char* filename);

// quax --replay: reads the file into the record and puts the run into its
// resolution; false, with the reason on stderr, when this run cannot play it.
bool check_replay_file(const char* filename, GAME_RECORD& record);

#endif
