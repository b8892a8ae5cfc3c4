// SPDX-License-Identifier: GPL-3.0-or-later
// The front end's frame pacing on the monotonic clock, woken early by keys waiting in the buffer.
#include "system/frame_pacer.h"

#include "system/background_calls.h"
#include "system/monotonic_clock.h"

FRAME_PACER::FRAME_PACER(int frames_per_second)
    : period_ns(SECOND_NS / (frames_per_second > 0 ? frames_per_second : 1)), next_ns(monotonic_ns() + period_ns) {}

bool FRAME_PACER::wait() { return wait_for(true) > 0; }

int FRAME_PACER::wait_ticks() { return wait_for(false); }

int FRAME_PACER::wait_for(bool keys_count) {
    const int frames = frames_due(keys_count);
    // Awake anyway: the sound's round is made here rather than on a wake
    // of its own.
    take_background_round();
    return frames;
}

int FRAME_PACER::frames_due(bool keys_count) {
    for (;;) {
        const long long now = monotonic_ns();
        if (now >= next_ns) {
            const int frames = (int)((now - next_ns) / period_ns) + 1;
            next_ns += frames * period_ns;
            return frames;
        }
        if (keys.wait_until(next_ns) && keys_count) return 0;
    }
}
