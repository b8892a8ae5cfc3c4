// SPDX-License-Identifier: GPL-3.0-or-later
// The tick counter the clock fills and the play loop empties.
#include "app/counter.h"

#include <algorithm>
#include <ctime>
#include <optional>

#include "system/key_wake.h"
#include "system/monotonic_clock.h"

volatile int counter = 0;

namespace {

long long period_ns = 0;  // of the clock's ticks; 0 while none are counted
long long next_ns = 0;    // when the clock's next tick is due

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
    next_ns = monotonic_ns() + period_ns;
    counter = 0;
}

void stop_counting() { period_ns = 0; }

int tick_ms() { return (int)(period_ns / 1000000); }

void wait_for_count(int max_ms, int ticks) {
    const long long until = monotonic_ns() + max_ms * 1000000LL;
    // Only a wait for more than a tick ends early for a key: one for a
    // single tick is short enough.
    std::optional<KEY_WAKE> keys;
    if (ticks > 1) keys.emplace();
    for (;;) {
        const long long now = monotonic_ns();
        count_due(now);
        if (__atomic_load_n(&counter, __ATOMIC_SEQ_CST) >= ticks || now >= until) return;
        // The wait for the tick after the ones counted.
        const long long due = next_ns + (ticks - 1 - std::max((int)counter, 0)) * period_ns;
        const long long wake = period_ns && due < until ? due : until;
        if (keys) {
            if (keys->wait_until(wake)) return;
            continue;
        }
        const timespec t = monotonic_moment(wake);
        clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &t, nullptr);
    }
}
