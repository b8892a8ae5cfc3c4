// SPDX-License-Identifier: GPL-3.0-or-later
// The tick counter the clock fills and the play loop empties.
#include "app/counter.h"

#include <algorithm>
#include <ctime>
#include <optional>

#include "system/key_wake.h"

volatile int counter = 0;

namespace {

const long long SECOND_NS = 1000000000LL;
long long period_ns = 0;  // of the clock's ticks; 0 while none are counted
long long next_ns = 0;    // when the clock's next tick is due

long long now_ns() {
    timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * SECOND_NS + t.tv_nsec;
}

// Counts the clock's ticks that have come due.
void count_due(long long now) {
    if (!period_ns) return;
    if (now - next_ns > SECOND_NS) next_ns = now;
    if (now < next_ns) return;
    const long long due = (now - next_ns) / period_ns + 1;
    next_ns += due * period_ns;
    __atomic_add_fetch(&counter, (int)due, __ATOMIC_SEQ_CST);
}

}  // namespace

void counter_take_one() { __atomic_sub_fetch(&counter, 1, __ATOMIC_SEQ_CST); }

void start_counting(int per_second) {
    period_ns = SECOND_NS / (per_second > 0 ? per_second : 1);
    next_ns = now_ns() + period_ns;
    counter = 0;
}

void stop_counting() { period_ns = 0; }

void wait_for_count(int max_ms, int ticks) {
    const long long until = now_ns() + max_ms * 1000000LL;
    // Only a wait for more than a tick ends early for a key: one for a
    // single tick is short enough.
    std::optional<KEY_WAKE> keys;
    if (ticks > 1) keys.emplace();
    for (;;) {
        const long long now = now_ns();
        count_due(now);
        if (__atomic_load_n(&counter, __ATOMIC_SEQ_CST) >= ticks || now >= until) return;
        // The wait for the tick after the ones counted.
        const long long due = next_ns + (ticks - 1 - std::max((int)counter, 0)) * period_ns;
        const long long wake = period_ns && due < until ? due : until;
        if (keys) {
            if (keys->wait_until(wake)) return;
            continue;
        }
        const timespec t{(time_t)(wake / SECOND_NS), (long)(wake % SECOND_NS)};
        clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &t, nullptr);
    }
}
