// SPDX-License-Identifier: GPL-3.0-or-later
// The front end's frame pacing on the monotonic clock, woken early by keys waiting in the buffer.
#include "system/frame_pacer.h"

#include <allegro.h>

#include <ctime>

#include "system/background_calls.h"
#include "system/wake_signal.h"

namespace {

// What every pacer's wait blocks on, posted when keys wait. Never
// destroyed: the background thread may post while the program ends.
WAKE_SIGNAL& woken() {
    static WAKE_SIGNAL* s = new WAKE_SIGNAL;
    return *s;
}

volatile int keyed = 0;  // set when a key was seen waiting, taken by a wait

int take(volatile int& flag) { return __atomic_exchange_n(&flag, 0, __ATOMIC_SEQ_CST); }

void see_keys() {
    if (!keypressed()) return;
    __atomic_store_n(&keyed, 1, __ATOMIC_SEQ_CST);
    woken().post();
}

int pacers = 0;  // living pacers: keys are looked for while there are any

long long now_ns() {
    timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1000000000LL + t.tv_nsec;
}

}  // namespace

FRAME_PACER::FRAME_PACER(int frames_per_second)
    : period_ns(1000000000LL / (frames_per_second > 0 ? frames_per_second : 1)), next_ns(now_ns() + period_ns) {
    woken();
    if (pacers++ == 0) after_each_background_round(see_keys);
}

FRAME_PACER::~FRAME_PACER() {
    if (--pacers == 0) after_each_background_round(nullptr);
}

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
        const long long now = now_ns();
        if (now >= next_ns) {
            const int frames = (int)((now - next_ns) / period_ns) + 1;
            next_ns += frames * period_ns;
            return frames;
        }
        if (keys_count && take(keyed) && keypressed()) return 0;
        woken().wait_until(next_ns);
    }
}
