// SPDX-License-Identifier: GPL-3.0-or-later
// The synthesizer's parts: noise, filter, oscillators, envelopes, mixing, echo, saturation and finishing.
#include "synth.h"

#include <algorithm>
#include <cmath>

namespace synth {

float NOISE::white() {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return (float)(state >> 8) / 8388608.0f - 1.0f;
}

FILTER::OUT FILTER::step(float x, float cutoff_hz, float q) {
    float fc = std::clamp(cutoff_hz, 10.0f, (float)rate * 0.45f);
    float g = std::tan(pi * fc / (float)rate);
    float k = 1.0f / q;
    float a1 = 1.0f / (1.0f + g * (g + k));
    float a2 = g * a1;
    float a3 = g * a2;
    float v3 = x - ic2;
    float v1 = a1 * ic1 + a2 * v3;
    float v2 = ic2 + a2 * ic1 + a3 * v3;
    ic1 = 2.0f * v1 - ic1;
    ic2 = 2.0f * v2 - ic2;
    return OUT{v2, v1, x - k * v1 - v2};
}

float OSC::advance(float hz) {
    float p = phase;
    phase += hz / (float)rate;
    phase -= std::floor(phase);
    return p;
}

float OSC::sine(float hz) { return std::sin(2.0f * pi * advance(hz)); }
float OSC::saw(float hz) { return 2.0f * advance(hz) - 1.0f; }
float OSC::pulse(float hz, float duty) { return advance(hz) < duty ? 1.0f : -1.0f; }

float hit(float t, float attack, float decay) {
    if (t < 0) return 0;
    float rise = attack > 0 ? std::min(1.0f, t / attack) : 1.0f;
    return rise * std::exp(-t / decay);
}

float gate(float t, float start, float end, float ramp) {
    if (t < start || t > end) return 0;
    return std::min({1.0f, (t - start) / ramp, (end - t) / ramp});
}

void mix(WAVE& into, const WAVE& w, float at, float gain) {
    size_t from = (size_t)samples(at);
    if (into.size() < from + w.size()) into.resize(from + w.size(), 0.0f);
    for (size_t i = 0; i < w.size(); i++) into[from + i] += gain * w[i];
}

float peak_of(const WAVE& w) {
    float p = 0;
    for (float x : w) p = std::max(p, std::fabs(x));
    return p;
}

namespace {

// Ramps the first `in` and the last `out` seconds from and to silence.
void fade_ends(WAVE& w, float in, float out) {
    size_t fade_in = std::min(w.size(), (size_t)samples(in));
    for (size_t i = 0; i < fade_in; i++) w[i] *= (float)i / (float)fade_in;
    size_t fade_out = std::min(w.size(), (size_t)samples(out));
    for (size_t i = 0; i < fade_out; i++) w[w.size() - 1 - i] *= (float)i / (float)fade_out;
}

}  // namespace

void echo(WAVE& w, float delay, float feedback, float damp_hz, float tail) {
    // The sound itself ends softly before its echoes carry on, or the cut
    // would click.
    fade_ends(w, 0.0f, 0.03f);
    size_t d = (size_t)samples(delay);
    w.resize(w.size() + (size_t)samples(tail), 0.0f);
    FILTER damp;
    for (size_t i = d; i < w.size(); i++) w[i] += feedback * damp.low(w[i - d], damp_hz);
}

void saturate(WAVE& w, float drive) {
    float p = peak_of(w);
    if (p <= 0) return;
    float top = std::tanh(drive);
    for (float& x : w) x = std::tanh(drive * x / p) / top * p;
}

void finish(WAVE& w, float peak) {
    // A gentle high-pass at 20 Hz takes out the offset that lopsided noise
    // and thumps leave behind.
    FILTER dc;
    for (float& x : w) x = dc.high(x, 20.0f);
    // A sound begins within 2 ms and ends within 10 ms: no click at either end.
    fade_ends(w, 0.002f, 0.01f);
    float p = peak_of(w);
    if (p > 0)
        for (float& x : w) x *= peak / p;
}

}  // namespace synth
