// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef QUAX_TOOLS_SYNTH_H
#define QUAX_TOOLS_SYNTH_H

#include <cstdint>
#include <vector>

// The small synthesizer the game's sounds are made with: mono waves of
// floats at one sample rate, noise from a seeded generator (the same seed
// gives the same sound on every build), filters and envelopes.
namespace synth {

const int rate = 22050;
const float pi = 3.14159265f;

using WAVE = std::vector<float>;

inline int samples(float seconds) { return (int)(seconds * (float)rate); }
inline float time_of(int i) { return (float)i / (float)rate; }

// White noise in -1 .. 1 from a 32-bit xorshift generator.
class NOISE {
public:
    explicit NOISE(uint32_t seed) : state(seed ? seed : 1) {}
    float white();
    float uniform(float lo, float hi) { return lo + (hi - lo) * (white() * 0.5f + 0.5f); }

private:
    uint32_t state;
};

// A state-variable filter (trapezoidal form, stable at any cutoff): one
// input sample in, low-, band- and high-pass outputs of it.
class FILTER {
public:
    struct OUT {
        float low, band, high;
    };
    OUT step(float x, float cutoff_hz, float q);
    float low(float x, float cutoff_hz, float q = 0.7071f) { return step(x, cutoff_hz, q).low; }
    float band(float x, float cutoff_hz, float q) { return step(x, cutoff_hz, q).band; }
    float high(float x, float cutoff_hz, float q = 0.7071f) { return step(x, cutoff_hz, q).high; }

private:
    float ic1 = 0, ic2 = 0;
};

// An oscillator whose frequency may change every sample.
class OSC {
public:
    float sine(float hz);
    float saw(float hz);
    float pulse(float hz, float duty);

private:
    float advance(float hz);
    float phase = 0;  // 0 .. 1
};

// Rises from 0 to 1 in `attack` seconds, then falls by e every `decay`.
float hit(float t, float attack, float decay);

// 1 inside [start, end] with linear ramps of `ramp` seconds at both ends.
float gate(float t, float start, float end, float ramp);

// Adds `w` times `gain` into `into` from `at` seconds on, growing it as needed.
void mix(WAVE& into, const WAVE& w, float at, float gain);

// Adds echoes of the wave `delay` seconds apart, each `feedback` times the
// one before and duller (low-passed at `damp_hz`), and `tail` seconds of
// room for them after the end: a sense of space around a blast.
void echo(WAVE& w, float delay, float feedback, float damp_hz, float tail);

// Soft saturation: loud parts are rounded off so the body of a sound comes
// up against its peaks, as a punchier blast. `drive` 1 is gentle, 4 strong.
void saturate(WAVE& w, float drive);

// Removes any DC offset, fades the first and last milliseconds in and out and
// scales the wave so its loudest sample reaches `peak` (of full scale 1).
void finish(WAVE& w, float peak);

float peak_of(const WAVE& w);

}  // namespace synth

#endif
