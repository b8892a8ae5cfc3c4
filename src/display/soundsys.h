// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef QUAX_DISPLAY_SOUNDSYS_H
#define QUAX_DISPLAY_SOUNDSYS_H

#include <allegro.h>

// The sample catalogue: the samples of the sound datafile by index. Any index
// outside the file (-1 is how callers ask for silence), or of an object that
// is not a sample, answers null: that sound is silent.
class SOUNDSYS {
public:
    DATAFILE* data;
    int count;
    int volume;  // every effect sample plays at this volume, 0 .. 255

    SOUNDSYS();
    ~SOUNDSYS();
    SOUNDSYS(const SOUNDSYS&) = delete;
    SOUNDSYS& operator=(const SOUNDSYS&) = delete;

    // Unloads what is loaded, then loads the file; a file that cannot be
    // loaded leaves the catalogue empty.
    void load(const char* filename);
    void unload();
    SAMPLE* get_sample(int index);
    // The effects volume setting, 0 (off) to 10.
    void set_volume(int level);
};

// The gain of a volume setting from 0 (silent) to 10 (full): each step down
// to the default 7 is 1.5 dB quieter, each below it 3 dB.
float volume_gain(int level);

extern SOUNDSYS soundsys;

#endif
