// The tick counter the clock (or a timer) fills and the play loop empties.
#include "app/counter.h"

#include <allegro.h>

#include "app/wake_signal.h"

#include <ctime>

volatile int counter = 0;

namespace {

// Never destroyed: the timer may still post while the program ends.
WAKE_SIGNAL& counted() {
    static WAKE_SIGNAL* s = new WAKE_SIGNAL;
    return *s;
}

const long long SECOND_NS = 1000000000LL;
long long period_ns = 0;  // of the clock's ticks; 0 while a timer counts
long long next_ns = 0;    // when the clock's next tick is due

long long now_ns() {
    timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * SECOND_NS + t.tv_nsec;
}

// Counts the clock's ticks that have come due.
void count_due(long long now) {
    if (now - next_ns > SECOND_NS) next_ns = now;
    if (now < next_ns) return;
    const long long due = (now - next_ns) / period_ns + 1;
    next_ns += due * period_ns;
    __atomic_add_fetch(&counter, (int)due, __ATOMIC_SEQ_CST);
}

void wait_for_the_clock(int max_ms) {
    const long long until = now_ns() + max_ms * 1000000LL;
    for (;;) {
        const long long now = now_ns();
        count_due(now);
        if (__atomic_load_n(&counter, __ATOMIC_SEQ_CST) > 0 || now >= until) return;
        const long long wake = next_ns < until ? next_ns : until;
        const timespec t{(time_t)(wake / SECOND_NS), (long)(wake % SECOND_NS)};
        clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &t, nullptr);
    }
}

}  // namespace

void counter_proc() {
    __atomic_add_fetch(&counter, 1, __ATOMIC_SEQ_CST);
    counted().post();
}
END_OF_FUNCTION(counter_proc)

void counter_take_one() { __atomic_sub_fetch(&counter, 1, __ATOMIC_SEQ_CST); }

void start_counting(int per_second) {
    period_ns = SECOND_NS / (per_second > 0 ? per_second : 1);
    next_ns = now_ns() + period_ns;
    counter = 0;
}

void stop_counting() { period_ns = 0; }

void wait_for_count(int max_ms) {
    if (period_ns) return wait_for_the_clock(max_ms);
    // Wake-ups of ticks that have already run are passed over.
    while (__atomic_load_n(&counter, __ATOMIC_SEQ_CST) <= 0)
        if (!counted().wait(max_ms)) return;
}
