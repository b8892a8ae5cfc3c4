#ifndef QUAX_TOOLS_GAME_SOUNDS_H
#define QUAX_TOOLS_GAME_SOUNDS_H

#include "synth.h"

#include <string>
#include <vector>

// One sample of the game: its datafile name and its finished wave.
struct GAME_SOUND {
    std::string name;
    synth::WAVE wave;
};

// The eight samples in the order the game numbers them: 0 enemy explosion,
// 1 boss explosion, 2 frap ray shot, 3 gun shot, 4 mag ray shot, 5 the ship
// exploding, 6 the ship appearing, 7 a wall shot away.
std::vector<GAME_SOUND> make_game_sounds();

#endif
