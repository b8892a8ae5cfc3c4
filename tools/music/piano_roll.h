// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef QUAX_TOOLS_MUSIC_PIANO_ROLL_H
#define QUAX_TOOLS_MUSIC_PIANO_ROLL_H

#include "score.h"

#include <string>

// A picture of a piece as played from its order: time to the right in
// lines of sixteen bars, pitch upwards, each channel in its own colour
// (an arpeggio's other tones thinner), the drums in lanes below, bars and
// pattern starts marked and numbered, the loop point in yellow, and a
// legend of the channels. Written as a PNG; false when it cannot be.
bool write_piano_roll(const SCORE& score, const std::string& filename);

#endif
