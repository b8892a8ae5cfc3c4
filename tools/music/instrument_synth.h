// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef QUAX_TOOLS_MUSIC_INSTRUMENT_SYNTH_H
#define QUAX_TOOLS_MUSIC_INSTRUMENT_SYNTH_H

#include "score.h"

#include <cstdint>
#include <vector>

// An instrument's one sample as the module holds it: 16-bit values, the
// loop (a tonal sample loops one stretch of whole periods, so it joins
// without a seam; a drum plays once) and the pitch it sounds at its rate.
struct MODULE_SAMPLE {
    std::vector<int16_t> data;
    int loop_start = 0;
    int loop_length = 0;  // 0: no loop
    double rate = 0;      // samples per second as made
    double pitch_hz = 0;  // the pitch heard at that rate
};

// Synthesizes the sample of an instrument from its kind and settings; the
// same instrument gives the same sample on every build. Tonal samples hold
// no harmonics above what the highest note played on them can carry.
MODULE_SAMPLE make_sample(const INSTRUMENT& in);

#endif
