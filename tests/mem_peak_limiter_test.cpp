// SPDX-License-Identifier: GPL-3.0-or-later
// The peak limiter of the master mix: under the ceiling whatever comes in, untouched when nothing needs it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "audio/peak_limiter.h"

namespace {

const float CEILING = 0.8f;
const int RATE = 44100;
const double PI = 3.14159265358979323846;

// A 440 Hz sine in both channels whose amplitude the caller gives for each
// frame; what comes out of the limiter, frame for frame, and the frames in.
struct RUN {
    std::vector<float> in, out;
};

// The frames go through in blocks of an odd size, as a mixer's may be.
RUN through_limiter(int frames, float (*amplitude)(int frame)) {
    const int BLOCK = 333;
    PEAK_LIMITER limiter(CEILING, RATE);
    RUN r;
    for (int from = 0; from < frames; from += BLOCK) {
        std::vector<float> block;
        for (int i = from; i < std::min(frames, from + BLOCK); i++) {
            const float x = amplitude(i) * (float)std::sin(2.0 * PI * 440.0 * i / RATE);
            block.insert(block.end(), {x, -x});
            r.in.push_back(x);
        }
        limiter.limit(block.data(), (int)block.size() / 2);
        for (size_t i = 0; i < block.size(); i += 2) {
            EXPECT_FLOAT_EQ(block[i], -block[i + 1]) << "both channels alike";
            r.out.push_back(block[i]);
        }
    }
    return r;
}

}  // namespace

TEST(PeakLimiter, PassesAQuietSignalUnchangedALittleLater) {
    RUN r = through_limiter(RATE / 2, [](int) { return 0.5f; });
    for (size_t i = PEAK_LIMITER::LOOKAHEAD; i < r.out.size(); i++)
        ASSERT_NEAR(r.out[i], r.in[i - PEAK_LIMITER::LOOKAHEAD], 1e-6) << i;
}

TEST(PeakLimiter, HoldsLoudBurstsUnderTheCeilingAndComesBackAfterThem) {
    // Quiet, a sudden burst three times over the ceiling, quiet again.
    RUN r = through_limiter(RATE * 2, [](int i) { return i >= RATE / 2 && i < RATE ? 2.4f : 0.4f; });
    for (float x : r.out) ASSERT_LE(std::fabs(x), CEILING);
    // Through the burst the level is held near the ceiling, not cut to
    // nothing...
    float burst_peak = 0;
    for (int i = RATE / 2 + RATE / 10; i < RATE; i++) burst_peak = std::max(burst_peak, std::fabs(r.out[i]));
    EXPECT_GT(burst_peak, 0.9f * CEILING);
    // ...and half a second after it the quiet part is back as it came in.
    for (int i = RATE + RATE / 2; i < 2 * RATE; i++)
        ASSERT_NEAR(r.out[i], r.in[i - PEAK_LIMITER::LOOKAHEAD], 0.01) << i;
}

TEST(PeakLimiter, TurnsDownBeforeTheBurstInsteadOfClippingIt) {
    // The first loud crest comes out already turned down: no frame of the
    // burst is flattened against the ceiling.
    RUN r = through_limiter(RATE, [](int i) { return i >= RATE / 2 ? 2.0f : 0.2f; });
    int at_ceiling = 0;
    for (float x : r.out) at_ceiling += std::fabs(x) >= CEILING * 0.999f;
    EXPECT_LT(at_ceiling, 10);
}
