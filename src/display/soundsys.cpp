// SPDX-License-Identifier: GPL-3.0-or-later
// The sample catalogue: the sound datafile loaded, samples handed out by index, and the volume's gain.
#include "display/soundsys.h"

#include <cmath>

#include "display/spritesys.h"

// Loading goes through the slot helpers shared with the sprite catalogue, and the samples handed
// out point into the loaded datafile, so the next load or unload ends their life.
SOUNDSYS soundsys;

SOUNDSYS::SOUNDSYS() : data(nullptr), count(0), volume(255) {}

SOUNDSYS::~SOUNDSYS() { unload(); }

void SOUNDSYS::load(const char* filename) {
    unload();
    hold_datafile(data, filename);
    count = datafile_count(data);
}

void SOUNDSYS::unload() {
    release_datafile(data);
    count = 0;
}

SAMPLE* SOUNDSYS::get_sample(int index) {
    return data && index >= 0 && index < count && data[index].type == DAT_SAMPLE ? (SAMPLE*)data[index].dat : nullptr;
}

void SOUNDSYS::set_volume(int level) { volume = (int)std::lround(255.0f * volume_gain(level)); }

float volume_gain(int level) {
    if (level <= 0) return 0.0f;
    if (level >= 10) return 1.0f;
    // Steps of 3 dB up to the default, of 1.5 dB above it: turned up all
    // the way, the mix is 4.5 dB over the default, which the master mix's
    // limiter holds without squeezing it hard.
    const float db = level >= 7 ? -1.5f * (float)(10 - level) : -4.5f - 3.0f * (float)(7 - level);
    return std::pow(10.0f, db / 20.0f);
}
