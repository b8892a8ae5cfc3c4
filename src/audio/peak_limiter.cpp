// SPDX-License-Identifier: GPL-3.0-or-later
// A look-ahead peak limiter: the gain each frame ahead needs, reached smoothly, and a hard stop at the ceiling.
#include "audio/peak_limiter.h"

#include <algorithm>
#include <cmath>

namespace {

// The places of a ring of `n` before and after `i`.
int after(int i, int n) { return i + 1 == n ? 0 : i + 1; }
int before(int i, int n) { return i == 0 ? n - 1 : i - 1; }

}  // namespace

PEAK_LIMITER::PEAK_LIMITER(float ceiling, int rate)
    : ceiling(ceiling), attack(1.0f - std::exp(-8.0f / LOOKAHEAD)), release(1.0f - std::exp(-1.0f / (0.1f * rate))) {
    // The frames before the first need nothing.
    lows[0] = {-1, 1.0f};
    lows_count = 1;
}

float PEAK_LIMITER::lowest_with(float need) {
    while (lows_count > 0 && lows[lows_last].gain >= need) {
        lows_last = before(lows_last, PLACES);
        lows_count--;
    }
    lows_last = after(lows_last, PLACES);
    lows[lows_last] = {frame, need};
    lows_count++;
    while (lows[lows_first].frame < frame - LOOKAHEAD) {
        lows_first = after(lows_first, PLACES);
        lows_count--;
    }
    frame++;
    return lows[lows_first].gain;
}

void PEAK_LIMITER::limit(float* left_right, int frames) {
    // A hair under the ceiling, so the gain gets there before the frame does.
    const float aim = 0.99f * ceiling;
    for (float* f = left_right; f < left_right + 2 * frames; f += 2) {
        const float peak = std::max(std::fabs(f[0]), std::fabs(f[1]));
        float* d = delayed + 2 * at;
        const float left = d[0], right = d[1];
        d[0] = f[0];
        d[1] = f[1];
        at = after(at, LOOKAHEAD);
        // The quietest gain that any frame on its way needs, the one leaving
        // now included: by the time a frame leaves, eight time constants of
        // the attack have passed since it came in. The hard stop below is
        // only a last guard.
        const float target = lowest_with(peak > aim ? aim / peak : 1.0f);
        gain += (target - gain) * (target < gain ? attack : release);
        f[0] = std::clamp(left * gain, -ceiling, ceiling);
        f[1] = std::clamp(right * gain, -ceiling, ceiling);
    }
}
