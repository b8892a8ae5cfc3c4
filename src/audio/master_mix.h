// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef QUAX_AUDIO_MASTER_MIX_H
#define QUAX_AUDIO_MASTER_MIX_H

#include <allegro.h>

#include <cstdint>
#include <vector>

#include "audio/peak_limiter.h"

// The last stage of the game's sound: the library's mixer (the music
// stream and every effect voice) mixed with room to spare, brought up to
// the game's level and held under a peak limiter, so that however many
// sounds meet, nothing clips. Every sound driver of the game mixes
// through it.
class MASTER_MIX {
public:
    // The library mixes each voice this many halvings under full scale
    // (set_volume_per_voice), so that its own sum cannot clip; the master
    // mix brings it up by GAIN, which also sets the game's loudness: the
    // level themes at -16 LUFS at the default volumes.
    static const int HEADROOM_HALVINGS = 2;
    static constexpr float GAIN = 8.0f;
    // The limiter's ceiling: 2 dB under full scale, so that the peaks
    // between the samples stay under -1 dB too.
    static constexpr float CEILING = 0.8f;

    explicit MASTER_MIX(int rate);
    // Mixes the next `frames` stereo frames, as many as the library's mixer
    // was set up for, into `out` as signed 16-bit values.
    void mix(int16_t* out, int frames);

private:
    PEAK_LIMITER limiter;
    std::vector<int16_t> library_mix;
    std::vector<float> limited;  // brought up, then limited in place
};

// A sound driver whose voices are the library's mixer: the driver of the
// game's output and a test's offline one differ only in their start, end
// and where the mix goes. `init` sets the mixer up (_mixer_init).
DIGI_DRIVER mixing_driver(int id, const char* name, int (*init)(int input, int voices), void (*exit)(int input));

#endif
