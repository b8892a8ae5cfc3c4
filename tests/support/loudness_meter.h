// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef QUAX_TESTS_LOUDNESS_METER_H
#define QUAX_TESTS_LOUDNESS_METER_H

#include <vector>

// Stereo sound as the meter reads it: full scale is -1 .. 1.
struct STEREO_SOUND {
    int rate = 44100;
    std::vector<float> left, right;

    double seconds() const { return (double)left.size() / rate; }
    // The stretch from `from` to `to` seconds (clamped to the sound).
    STEREO_SOUND part(double from, double to) const;
    // `more` added at the end.
    void append(const STEREO_SOUND& more);
    // Both channels the mean of the two, as a mono speaker plays it.
    STEREO_SOUND summed_to_mono() const;
};

// A loudness meter after ITU-R BS.1770: K-weighted mean square over
// 400 ms blocks every 100 ms, in LUFS (LU full scale: a 997 Hz sine at
// -20 dBFS in both channels reads -20.0).
//
// The momentary loudness of each block, in time order.
std::vector<double> momentary_lufs(const STEREO_SOUND& s);
// The loudest block: what a short sound brings to the ear.
double loudest_momentary_lufs(const STEREO_SOUND& s);
// Integrated over the whole sound with the two gates: blocks under
// -70 LUFS, then those more than 10 LU under the mean of the rest, are
// left out. -70 for silence.
double integrated_lufs(const STEREO_SOUND& s);
// The highest peak of either channel between the samples too, found by
// oversampling four times: dBTP (dB of full scale).
double true_peak_dbtp(const STEREO_SOUND& s);
// How far the side signal (L - R) lies under the mid (L + R), K-weighted
// and gated as the integrated loudness: in dB, positive when the side is
// quieter.
double side_below_mid_db(const STEREO_SOUND& s);

#endif
