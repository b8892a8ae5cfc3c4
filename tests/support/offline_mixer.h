// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef QUAX_TESTS_OFFLINE_MIXER_H
#define QUAX_TESTS_OFFLINE_MIXER_H

#include <string>
#include <vector>

#include "audio/master_mix.h"
#include "loudness_meter.h"

// The game's sound as it leaves the library's mixer, made without a sound
// card and not in real time, so no load on the machine can change it: a
// sound driver of the test's own hands the library's mix to the test,
// which feeds the music stream between its mixes as the game's timer
// would. Everything before the mixer is the game's: the sound driver
// installed as the game installs it, the music of the built modules with
// its volume and fades, the effect samples of sounds.dat played at the
// effects volume. One per test program (the music is the game's one).
class OFFLINE_MIXER {
public:
    static const int RATE = 44100;

    OFFLINE_MIXER();
    ~OFFLINE_MIXER();
    OFFLINE_MIXER(const OFFLINE_MIXER&) = delete;
    OFFLINE_MIXER& operator=(const OFFLINE_MIXER&) = delete;

    // The two volume settings, 0 to 10, as the sound options set them.
    void set_volumes(int music_level, int effects_level);
    // The piece NAME, as the game asks for it; "" for silence.
    void play_music(const std::string& name, bool loop);
    // The next `seconds` of the mix.
    STEREO_SOUND render(double seconds);

private:
    MASTER_MIX master{RATE};
    std::vector<int16_t> mixed;  // the library's last mix, interleaved
    size_t taken = 0;            // the frames of it handed out
};

#endif
