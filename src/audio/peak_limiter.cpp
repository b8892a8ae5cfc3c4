// SPDX-License-Identifier: GPL-3.0-or-later
// A look-ahead peak limiter: the gain each frame ahead needs, reached smoothly, and a hard stop at the ceiling.
#include "audio/peak_limiter.h"

#include <algorithm>
#include <cmath>

PEAK_LIMITER::PEAK_LIMITER(float ceiling, int rate)
    : ceiling(ceiling), attack(1.0f - std::exp(-8.0f / LOOKAHEAD)), release(1.0f - std::exp(-1.0f / (0.1f * rate))),
      delayed_left(LOOKAHEAD, 0.0f), delayed_right(LOOKAHEAD, 0.0f), lows(LOOKAHEAD + 1) {
    // The frames before the first need nothing.
    lows[0] = {-1, 1.0f};
    lows_count = 1;
}

float PEAK_LIMITER::lowest_with(float need) {
    const int places = (int)lows.size();
    while (lows_count > 0 && lows[(lows_first + lows_count - 1) % places].gain >= need) lows_count--;
    lows[(lows_first + lows_count) % places] = {frame, need};
    lows_count++;
    while (lows[lows_first].frame < frame - LOOKAHEAD) {
        lows_first = (lows_first + 1) % places;
        lows_count--;
    }
    frame++;
    return lows[lows_first].gain;
}

void PEAK_LIMITER::step(float& left, float& right) {
    const float peak = std::max(std::fabs(left), std::fabs(right));
    const float in_left = left, in_right = right;
    left = delayed_left[at];
    right = delayed_right[at];
    delayed_left[at] = in_left;
    delayed_right[at] = in_right;
    // A hair under the ceiling, so the gain gets there before the frame does.
    const float aim = 0.99f * ceiling;
    at = (at + 1) % LOOKAHEAD;
    // The quietest gain that any frame on its way needs, the one leaving
    // now included: by the time a frame leaves, eight time constants of the
    // attack have passed since it came in. The hard stop below is only a
    // last guard.
    const float target = lowest_with(peak > aim ? aim / peak : 1.0f);
    gain += (target - gain) * (target < gain ? attack : release);
    left = std::clamp(left * gain, -ceiling, ceiling);
    right = std::clamp(right * gain, -ceiling, ceiling);
}
