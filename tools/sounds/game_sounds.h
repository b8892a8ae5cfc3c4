// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef QUAX_TOOLS_GAME_SOUNDS_H
#define QUAX_TOOLS_GAME_SOUNDS_H

#include "display/sample_index.h"
#include "synth.h"

#include <string>
#include <vector>

// One sample of the game: its datafile name and its finished wave.
struct GAME_SOUND {
    std::string name;
    synth::WAVE wave;
};

// The samples in the order the game numbers them (display/sample_index.h),
// under their names there.
std::vector<GAME_SOUND> make_game_sounds();

#endif
