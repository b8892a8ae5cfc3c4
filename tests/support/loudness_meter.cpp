// SPDX-License-Identifier: GPL-3.0-or-later
// A BS.1770 loudness meter: K-weighting, gated blocks, true peak by oversampling, mid and side.
#include "loudness_meter.h"

#include <algorithm>
#include <cmath>

namespace {

const double PI = 3.14159265358979323846;
// Serves both as the absolute gate and as the lowest loudness reported for silence.
const double SILENCE_LUFS = -70.0;
const double RELATIVE_GATE_LU = 10.0;

// One biquad section, direct form I.
struct BIQUAD {
    // Coefficients are already divided by a0, and the feedback terms a1 and a2 are subtracted.
    double b0, b1, b2, a1, a2;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    double step(double x) {
        double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        // The older value moves first; the other way round, x2 would receive the new sample.
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        return y;
    }
};

// The K-weighting of the recommendation at any rate: a high shelf for the
// head, then a high pass for the ear's weak bass.
struct K_WEIGHTING {
    BIQUAD shelf, high_pass;

    // Both sections are derived from the rate through the tangent of their corner frequency, so
    // the curve stays in place at 44100 as at 48000.
    explicit K_WEIGHTING(int rate) {
        double k = std::tan(PI * 1681.974450955533 / rate);
        double q = 0.7071752369554196;
        double vh = std::pow(10.0, 3.999843853973347 / 20.0);
        double vb = std::pow(vh, 0.4996667741545416);
        double a0 = 1.0 + k / q + k * k;
        shelf = {(vh + vb * k / q + k * k) / a0, 2.0 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0,
                 2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0};
        k = std::tan(PI * 38.13547087602444 / rate);
        q = 0.5003270373238773;
        a0 = 1.0 + k / q + k * k;
        // The numerator stays 1, -2, 1, not divided by a0, as in the recommendation's own
        // coefficients. It sums to zero, so a constant offset is filtered out.
        high_pass = {1.0, -2.0, 1.0, 2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0};
    }
    double step(double x) { return high_pass.step(shelf.step(x)); }
};

// A fresh filter per call starts from silence, so the channels never share filter state.
std::vector<double> weighted_squares(const std::vector<float>& channel, int rate) {
    K_WEIGHTING k(rate);
    std::vector<double> out(channel.size());
    for (size_t i = 0; i < channel.size(); i++) {
        double y = k.step(channel[i]);
        out[i] = y * y;
    }
    return out;
}

// A mean square of 1 gives -0.691 and 0.01 gives -20.691. Zero has no logarithm, so it gets a
// value below every gate.
double lufs_of(double mean_square) { return mean_square > 0 ? -0.691 + 10.0 * std::log10(mean_square) : -1e9; }

// The mean square of each 400 ms block, 100 ms apart, both channels summed.
// A sound shorter than a block is one block padded with silence.
std::vector<double> block_powers(const STEREO_SOUND& s) {
    std::vector<double> l = weighted_squares(s.left, s.rate), r = weighted_squares(s.right, s.rate);
    // At 48000 a block is 19200 samples and a hop 4800. The right channel must be as long as the
    // left, whose length drives the loop below.
    const size_t block = (size_t)s.rate * 4 / 10, hop = (size_t)s.rate / 10;
    // Running sums over 100 ms steps, four to a block.
    std::vector<double> steps;
    for (size_t at = 0; at < l.size(); at += hop) {
        double sum = 0;
        for (size_t i = at; i < std::min(l.size(), at + hop); i++) sum += l[i] + r[i];
        steps.push_back(sum);
    }
    std::vector<double> blocks;
    // Ten steps give seven blocks, b from 0 to 6. With one to three steps only b = 0 runs, and an
    // empty sound gives no block.
    for (size_t b = 0; b + 4 <= steps.size() || (b == 0 && !steps.empty()); b++) {
        double sum = 0;
        for (size_t j = b; j < std::min(steps.size(), b + 4); j++) sum += steps[j];
        // Dividing by the full block length, even when fewer samples were summed, is what pads a
        // short sound with silence.
        blocks.push_back(sum / (double)block);
    }
    return blocks;
}

// Averages powers, not decibels, in two passes: the first finds the mean above the absolute gate,
// the second keeps blocks less than 10 LU below it. For powers 1 and 0.01 the first mean is 0.505,
// about -3.7 LUFS, so the gate is -13.7, the quieter block drops out and the result is 1.
double gated_mean(const std::vector<double>& powers) {
    auto mean_above = [&](double gate) {
        double sum = 0;
        int n = 0;
        for (double p : powers)
            if (lufs_of(p) > gate) {
                sum += p;
                n++;
            }
        return n ? sum / n : 0.0;
    };
    double ungated = mean_above(SILENCE_LUFS);
    // Zero means that no block passed the gate; integrated_lufs turns it into the silence floor.
    if (ungated <= 0) return 0;
    return mean_above(lufs_of(ungated) - RELATIVE_GATE_LU);
}

// A windowed-sinc low pass for four times the rate, cut at the old
// Nyquist frequency: 12 taps for each of the four phases.
std::vector<double> oversampling_taps() {
    const int phases = 4, taps = 48;
    std::vector<double> h(taps);
    for (int i = 0; i < taps; i++) {
        // Time in input samples from the filter's centre, which lies between taps 23 and 24: the
        // first tap is at -5.875.
        double t = (i - (taps - 1) / 2.0) / phases;
        double sinc = t == 0 ? 1.0 : std::sin(PI * t) / (PI * t);
        double window = 0.5 - 0.5 * std::cos(2.0 * PI * (i + 0.5) / taps);
        h[i] = sinc * window;
    }
    return h;
}

double channel_true_peak(const std::vector<float>& x) {
    static const std::vector<double> h = oversampling_taps();
    const int phases = 4, per_phase = (int)h.size() / phases;
    double peak = 0;
    for (size_t n = 0; n < x.size(); n++) {
        // The four phases fall at 1/8, 3/8, 5/8 and 7/8 between input samples, never on one, so
        // the samples themselves are compared too.
        peak = std::max(peak, (double)std::fabs(x[n]));
        for (int p = 0; p < phases; p++) {
            double y = 0;
            for (int k = 0; k < per_phase; k++) {
                // Signed, so that positions before the start come out negative and are skipped,
                // counting as silence.
                long at = (long)n - k;
                if (at >= 0) y += h[(size_t)(p + k * phases)] * x[(size_t)at];
            }
            peak = std::max(peak, std::fabs(y));
        }
    }
    return peak;
}

}  // namespace

// Times are in seconds and are clamped to the sound: at rate 48000, 0.5 to 1.0 takes samples 24000
// up to 48000. An end before the start gives an empty sound.
STEREO_SOUND STEREO_SOUND::part(double from, double to) const {
    size_t a = std::min(left.size(), (size_t)std::max(0.0, from * rate));
    size_t b = std::clamp((size_t)std::max(0.0, to * rate), a, left.size());
    STEREO_SOUND out;
    out.rate = rate;
    out.left.assign(left.begin() + (long)a, left.begin() + (long)b);
    out.right.assign(right.begin() + (long)a, right.begin() + (long)b);
    return out;
}

// Samples are joined as they are, with no resampling, so both sounds must have the same rate.
void STEREO_SOUND::append(const STEREO_SOUND& more) {
    left.insert(left.end(), more.left.begin(), more.left.end());
    right.insert(right.end(), more.right.begin(), more.right.end());
}

// Halving keeps equal channels at their level, while opposite ones cancel to silence.
STEREO_SOUND STEREO_SOUND::summed_to_mono() const {
    STEREO_SOUND out = *this;
    for (size_t i = 0; i < left.size(); i++) out.left[i] = out.right[i] = 0.5f * (left[i] + right[i]);
    return out;
}

std::vector<double> momentary_lufs(const STEREO_SOUND& s) {
    std::vector<double> out;
    for (double p : block_powers(s)) out.push_back(std::max(SILENCE_LUFS, lufs_of(p)));
    return out;
}

double loudest_momentary_lufs(const STEREO_SOUND& s) {
    std::vector<double> m = momentary_lufs(s);
    return m.empty() ? SILENCE_LUFS : *std::max_element(m.begin(), m.end());
}

double integrated_lufs(const STEREO_SOUND& s) {
    double p = gated_mean(block_powers(s));
    return p > 0 ? lufs_of(p) : SILENCE_LUFS;
}

// A peak of 1.0 is 0 dBTP and 0.5 about -6; complete silence gives -200.
double true_peak_dbtp(const STEREO_SOUND& s) {
    double peak = std::max(channel_true_peak(s.left), channel_true_peak(s.right));
    return peak > 0 ? 20.0 * std::log10(peak) : -200.0;
}

// Mid and side each fill both channels, so the doubling cancels out in the difference. For a mono
// sound the side sits at the -70 floor: a mid of -20 LUFS gives 50. A negative result means the
// side is louder.
double side_below_mid_db(const STEREO_SOUND& s) {
    STEREO_SOUND mid = s, side = s;
    for (size_t i = 0; i < s.left.size(); i++) {
        mid.left[i] = mid.right[i] = 0.5f * (s.left[i] + s.right[i]);
        side.left[i] = side.right[i] = 0.5f * (s.left[i] - s.right[i]);
    }
    return integrated_lufs(mid) - integrated_lufs(side);
}
