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

#endif
