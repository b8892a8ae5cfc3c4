// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef QUAX_ART_NOISE_H
#define QUAX_ART_NOISE_H

#include <cstdint>

// A small deterministic random source, so that every build draws the same art.
class DICE {
public:
    explicit DICE(uint32_t seed) : state(seed * 2654435761u + 12345u) {}
    uint32_t next();
    float unit();                     // 0 .. 1
    float range(float lo, float hi);  // lo .. hi
private:
    uint32_t state;
};

// Smooth value noise in -1 .. 1 with features of size 1, repeating every
// `period` units horizontally (period 0: no repetition).
float value_noise(float x, float y, int period, uint32_t seed);

// Sum of octaves of value noise; the horizontal period doubles with each
// octave's frequency so the sum repeats every `period` units too.
float fractal_noise(float x, float y, int period, int octaves, uint32_t seed);

#endif
