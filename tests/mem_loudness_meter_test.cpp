// SPDX-License-Identifier: GPL-3.0-or-later
// The loudness meter of the sound tests, read against tones whose loudness is known.
#include <gtest/gtest.h>

#include <cmath>

#include "loudness_meter.h"

namespace {

const double PI = 3.14159265358979323846;

// A sine of `hz` with its peak at `dbfs`, in the channels asked for.
STEREO_SOUND tone(double hz, double dbfs, double seconds, bool left = true, bool right = true, double phase = 0) {
    STEREO_SOUND s;
    const size_t n = (size_t)(seconds * s.rate);
    const double a = std::pow(10.0, dbfs / 20.0);
    for (size_t i = 0; i < n; i++) {
        float x = (float)(a * std::sin(2.0 * PI * hz * (double)i / s.rate + phase));
        s.left.push_back(left ? x : 0.0f);
        s.right.push_back(right ? x : 0.0f);
    }
    return s;
}

STEREO_SOUND then(STEREO_SOUND a, const STEREO_SOUND& b) {
    a.append(b);
    return a;
}

}  // namespace

TEST(LoudnessMeter, ReadsTheReferenceToneAtItsLevel) {
    const STEREO_SOUND s = tone(997, -20, 10);
    EXPECT_NEAR(integrated_lufs(s), -20.0, 0.05);
    for (double m : momentary_lufs(s)) EXPECT_NEAR(m, -20.0, 0.1);
    // One channel alone carries half the power.
    EXPECT_NEAR(integrated_lufs(tone(997, -20, 10, true, false)), -23.0, 0.05);
    // Low and high tones weigh as the ear hears them: the bass less.
    EXPECT_LT(integrated_lufs(tone(40, -20, 5)), -22.0);
    EXPECT_GT(integrated_lufs(tone(4000, -20, 5)), -18.0);
}

TEST(LoudnessMeter, GatesSilenceAndQuietStretchesOutOfTheIntegral) {
    // (The blocks that straddle the change count, as they should: 0.06 LU.)
    STEREO_SOUND silence = tone(997, -200, 10);
    EXPECT_NEAR(integrated_lufs(then(tone(997, -20, 10), silence)), -20.0, 0.1);
    // 30 LU under: below the relative gate, so it does not count.
    EXPECT_NEAR(integrated_lufs(then(tone(997, -20, 10), tone(997, -50, 10))), -20.0, 0.1);
    // 6 LU under: above the gate, it lowers the mean.
    EXPECT_LT(integrated_lufs(then(tone(997, -20, 10), tone(997, -26, 10))), -21.5);
    EXPECT_EQ(integrated_lufs(silence), -70.0);
    EXPECT_NEAR(loudest_momentary_lufs(then(silence, tone(997, -10, 0.5))), -10.0, 0.1);
}

TEST(LoudnessMeter, FindsThePeakBetweenTheSamples) {
    // A quarter of the rate, sampled 45 degrees off its crests: every
    // sample is 3 dB under the true peak.
    const STEREO_SOUND s = tone(44100 / 4.0, -6, 1, true, true, PI / 4);
    float sample_peak = 0;
    for (float x : s.left) sample_peak = std::max(sample_peak, std::fabs(x));
    EXPECT_NEAR(20 * std::log10(sample_peak), -9.0, 0.1);
    EXPECT_NEAR(true_peak_dbtp(s), -6.0, 0.5);
    EXPECT_NEAR(true_peak_dbtp(tone(997, -1, 1)), -1.0, 0.1);
}

TEST(LoudnessMeter, TellsTheSideFromTheMidAndTheMonoSum) {
    // The same in both channels: no side at all.
    EXPECT_GT(side_below_mid_db(tone(997, -20, 5)), 40.0);
    // One channel alone: as much side as mid.
    EXPECT_NEAR(side_below_mid_db(tone(997, -20, 5, true, false)), 0.0, 0.05);
    // Left 1.25, right 0.75 of one sine: side a quarter of the mid, 12 dB.
    STEREO_SOUND s = tone(997, -20, 5);
    for (float& x : s.left) x *= 1.25f;
    for (float& x : s.right) x *= 0.75f;
    EXPECT_NEAR(side_below_mid_db(s), 12.04, 0.05);
    // Opposite phases cancel in a mono speaker.
    STEREO_SOUND opposed = tone(997, -20, 5);
    for (float& x : opposed.right) x = -x;
    EXPECT_EQ(integrated_lufs(opposed.summed_to_mono()), -70.0);
    EXPECT_NEAR(integrated_lufs(s.part(1, 3)), integrated_lufs(s), 0.05);
    EXPECT_NEAR(s.part(1, 3).seconds(), 2.0, 1e-6);
}
