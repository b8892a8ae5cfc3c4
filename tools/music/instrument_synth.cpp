// SPDX-License-Identifier: GPL-3.0-or-later
// The instruments' samples: additive tonal samples with seamless loops, and the synthesized drums.
#include "instrument_synth.h"

#include "sounds/synth.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

// Tonal samples: one period is PERIOD samples at TONAL_RATE, so every
// harmonic is periodic within it and a loop of whole periods has no seam.
const double TONAL_RATE = 44100.0;
const int PERIOD = 200;
const double PI = 3.14159265358979323846;
// Drums sound as made when played at middle C.
const double MIDDLE_C_HZ = 261.6255653;

// The highest harmonic the instrument may hold: at its highest note played
// it stays under 18 kHz.
int harmonic_limit(const INSTRUMENT& in) {
    int top = in.top_note ? in.top_note : 69;
    double top_hz = 440.0 * std::pow(2.0, (top - 69) / 12.0);
    return std::clamp((int)(18000.0 / top_hz), 1, PERIOD / 2 - 1);
}

// A harmonic's amplitude at time t (seconds) of harmonic h.
using SPECTRUM = std::function<double(int h, double t)>;

// Moves from `from` to `to` with time constant tau, reaching `to` exactly
// at `settle` seconds, after which the sample repeats its last period.
double settling(double from, double to, double t, double tau, double settle) {
    if (t >= settle) return to;
    double e = std::exp(-settle / tau);
    return to + (from - to) * (std::exp(-t / tau) - e) / (1.0 - e);
}

// The lowpass a harmonic passes at a cutoff given in harmonics: a gentle
// two-pole slope.
double lowpass(int h, double cutoff) {
    double r = (double)h / cutoff;
    return 1.0 / std::sqrt(1.0 + r * r * r * r);
}

// Sums the harmonics for `seconds`, rounded up to whole periods, and loops
// the last `loop_periods` of them.
MODULE_SAMPLE additive(const INSTRUMENT& in, double seconds, int loop_periods, const SPECTRUM& amp) {
    const int limit = harmonic_limit(in);
    const int periods = std::max(loop_periods, (int)std::ceil(seconds * TONAL_RATE / PERIOD));
    std::vector<double> wave((size_t)periods * PERIOD, 0.0);
    // The spectrum is taken once per period: it changes slowly.
    std::vector<double> a(limit + 1);
    for (int p = 0; p < periods; p++) {
        double t = (double)p * PERIOD / TONAL_RATE;
        for (int h = 1; h <= limit; h++) a[h] = amp(h, t);
        for (int i = 0; i < PERIOD; i++) {
            double x = 0;
            for (int h = 1; h <= limit; h++)
                if (a[h] != 0) x += a[h] * std::sin(2.0 * PI * h * i / PERIOD);
            wave[(size_t)p * PERIOD + i] = x;
        }
    }
    MODULE_SAMPLE s;
    double peak = 0;
    for (double x : wave) peak = std::max(peak, std::fabs(x));
    for (double x : wave) s.data.push_back((int16_t)std::lround(peak > 0 ? x / peak * 29000.0 : 0.0));
    s.rate = TONAL_RATE;
    s.pitch_hz = TONAL_RATE / PERIOD;
    s.loop_length = loop_periods * PERIOD;
    s.loop_start = (int)s.data.size() - s.loop_length;
    return s;
}

double saw(int h) { return 1.0 / h; }
double pulse(int h, double duty) { return 2.0 / (PI * h) * std::sin(PI * h * duty); }

// A wide chorus of three saws a hair apart: the loop holds n-1, n and n+1
// periods of them, so it too joins without a seam.
MODULE_SAMPLE pad(const INSTRUMENT& in) {
    const int n = 150;
    const int length = n * PERIOD;
    const int limit = harmonic_limit(in);
    const double cutoff = 2.0 + in.bright * 0.3;
    std::vector<double> wave(length, 0.0);
    for (int k = -1; k <= 1; k++)
        for (int h = 1; h <= limit; h++) {
            double a = saw(h) * lowpass(h, cutoff);
            double step = 2.0 * PI * h * (n + k) / length;
            for (int i = 0; i < length; i++) wave[i] += a * std::sin(step * i + 1.7 * k * h);
        }
    MODULE_SAMPLE s;
    double peak = 0;
    for (double x : wave) peak = std::max(peak, std::fabs(x));
    for (double x : wave) s.data.push_back((int16_t)std::lround(x / peak * 29000.0));
    s.rate = TONAL_RATE;
    s.pitch_hz = TONAL_RATE / PERIOD;
    s.loop_start = 0;
    s.loop_length = length;
    return s;
}

// A struck bar: partials a little off the harmonics, the upper ones dying
// first; it rings out and is not looped.
MODULE_SAMPLE bell(const INSTRUMENT& in) {
    const double ratios[] = {1.0, 2.0, 3.01, 4.17, 5.43};
    const double gains[] = {1.0, 0.5, 0.32, 0.2, 0.12};
    const double base = TONAL_RATE / PERIOD;
    const int length = (int)(1.6 * TONAL_RATE);
    const double top_hz = 440.0 * std::pow(2.0, ((in.top_note ? in.top_note : 69) - 69) / 12.0);
    std::vector<double> wave(length, 0.0);
    for (int k = 0; k < 5; k++) {
        if (ratios[k] * top_hz > 18000.0) break;
        double tau = 0.6 / (1.0 + k * (1.0 + in.bright / 50.0));
        for (int i = 0; i < length; i++) {
            double t = i / TONAL_RATE;
            wave[i] += gains[k] * std::exp(-t / tau) * std::sin(2.0 * PI * ratios[k] * base * t);
        }
    }
    // The last 50 ms fade to nothing: the end is never a step.
    for (int i = 0; i < (int)(0.05 * TONAL_RATE); i++) wave[length - 1 - i] *= i / (0.05 * TONAL_RATE);
    MODULE_SAMPLE s;
    double peak = 0;
    for (double x : wave) peak = std::max(peak, std::fabs(x));
    for (double x : wave) s.data.push_back((int16_t)std::lround(x / peak * 29000.0));
    s.rate = TONAL_RATE;
    s.pitch_hz = base;
    return s;
}

MODULE_SAMPLE tonal(const INSTRUMENT& in) {
    const double bright = in.bright / 100.0;
    if (in.kind == "pad") return pad(in);
    if (in.kind == "bell") return bell(in);
    if (in.kind == "bass" || in.kind == "pluck") {
        // A saw under a lowpass that closes after the pluck; the bass keeps
        // a round body of its first harmonics.
        const bool is_bass = in.kind == "bass";
        const double open = 3.0 + 40.0 * bright, closed = is_bass ? 2.5 + 3.0 * bright : 1.5 + 2.0 * bright;
        const double tau = is_bass ? 0.06 : 0.09;
        return additive(in, 0.45, 1, [=](int h, double t) {
            double c = settling(open, closed, t, tau, 0.4);
            double body = is_bass && h == 1 ? 1.6 : 1.0;
            return body * saw(h) * lowpass(h, c);
        });
    }
    if (in.kind == "pulse") {
        const double duty = in.duty / 100.0, c = 3.0 + 30.0 * bright;
        return additive(in, 0, 4, [=](int h, double) { return pulse(h, duty) * lowpass(h, c); });
    }
    if (in.kind == "organ") {
        static const double bars[] = {0, 1.0, 0.7, 0.5, 0.35, 0, 0.25, 0, 0.18};
        return additive(in, 0, 4, [=](int h, double) { return h <= 8 ? bars[h] * (h > 2 ? bright + 0.2 : 1.0) : 0; });
    }
    const double c = 3.0 + 30.0 * bright;  // saw
    return additive(in, 0, 4, [=](int h, double) { return saw(h) * lowpass(h, c); });
}

// ---- drums, made with the game's effect synthesizer

using namespace synth;

WAVE kick() {
    OSC body;
    NOISE noise(11);
    FILTER click;
    WAVE w((size_t)samples(0.32f));
    for (size_t i = 0; i < w.size(); i++) {
        float t = time_of((int)i);
        float hz = 42.0f + 110.0f * std::exp(-t / 0.03f);
        w[i] =
            body.sine(hz) * hit(t, 0.002f, 0.12f) + 0.3f * click.low(noise.white(), 3000.0f) * hit(t, 0.001f, 0.006f);
    }
    saturate(w, 1.8f);
    return w;
}

WAVE snare() {
    OSC tone;
    NOISE noise(12);
    FILTER rattle;
    WAVE w((size_t)samples(0.26f));
    for (size_t i = 0; i < w.size(); i++) {
        float t = time_of((int)i);
        float body = tone.sine(185.0f + 60.0f * std::exp(-t / 0.02f)) * hit(t, 0.001f, 0.05f);
        float snap = rattle.band(noise.white(), 3800.0f, 0.6f) * hit(t, 0.001f, 0.08f);
        w[i] = 0.8f * body + 1.3f * snap;
    }
    saturate(w, 1.4f);
    return w;
}

WAVE hat(float seconds, float decay, uint32_t seed) {
    NOISE noise(seed);
    FILTER high, metal;
    WAVE w((size_t)samples(seconds));
    for (size_t i = 0; i < w.size(); i++) {
        float t = time_of((int)i);
        float x = high.high(noise.white(), 7000.0f);
        w[i] = (x + 0.5f * metal.band(x, 9500.0f, 3.0f)) * hit(t, 0.001f, decay);
    }
    return w;
}

WAVE crash() {
    NOISE noise(15);
    FILTER high, shimmer;
    WAVE w((size_t)samples(1.8f));
    for (size_t i = 0; i < w.size(); i++) {
        float t = time_of((int)i);
        float x = high.high(noise.white(), 3500.0f);
        w[i] = (x + 0.6f * shimmer.band(x, 6000.0f, 1.5f)) * hit(t, 0.004f, 0.55f);
    }
    return w;
}

WAVE tom() {
    OSC body;
    WAVE w((size_t)samples(0.4f));
    for (size_t i = 0; i < w.size(); i++) {
        float t = time_of((int)i);
        w[i] = body.sine(105.0f + 70.0f * std::exp(-t / 0.05f)) * hit(t, 0.002f, 0.14f);
    }
    saturate(w, 1.3f);
    return w;
}

// Three quick bursts and a tail of filtered noise: hands together.
WAVE clap() {
    NOISE noise(17);
    FILTER band;
    WAVE w((size_t)samples(0.3f));
    for (size_t i = 0; i < w.size(); i++) {
        float t = time_of((int)i);
        float bursts = 0;
        for (int k = 0; k < 3; k++) bursts += hit(t - 0.011f * (float)k, 0.0005f, 0.006f);
        float env = bursts + 0.7f * hit(t - 0.03f, 0.001f, 0.07f);
        w[i] = band.band(noise.white(), 1400.0f, 0.9f) * env;
    }
    return w;
}

MODULE_SAMPLE drum(const INSTRUMENT& in) {
    WAVE w = in.kind == "kick"      ? kick()
             : in.kind == "snare"   ? snare()
             : in.kind == "hat"     ? hat(0.09f, 0.022f, 13)
             : in.kind == "openhat" ? hat(0.35f, 0.12f, 14)
             : in.kind == "crash"   ? crash()
             : in.kind == "tom"     ? tom()
                                    : clap();
    finish(w, 0.88f);
    MODULE_SAMPLE s;
    for (float x : w) s.data.push_back((int16_t)std::lround(std::clamp(x, -1.0f, 1.0f) * 32767.0f));
    s.rate = rate;
    s.pitch_hz = MIDDLE_C_HZ;
    return s;
}

}  // namespace

MODULE_SAMPLE make_sample(const INSTRUMENT& in) {
    static const char* drums[] = {"kick", "snare", "hat", "openhat", "crash", "tom", "clap"};
    for (const char* d : drums)
        if (in.kind == d) return drum(in);
    return tonal(in);
}
