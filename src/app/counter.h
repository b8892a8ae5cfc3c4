#ifndef QUAX_APP_COUNTER_H
#define QUAX_APP_COUNTER_H

// Ticks counted by the 40-per-second timer and not yet run by the play loop.
// The timer callback increments it in the library's timer context; the play
// loop decrements it once per tick; both are atomic.
extern volatile int counter;

// Counts a tick and wakes the play loop's wait for it.
void counter_proc();
void counter_take_one();

// Blocks until the timer has counted a tick that has not run yet, or for at
// most `max_ms` milliseconds without one, so that a timer that is gone (or
// a lost wake-up) cannot stop the loop for good.
void wait_for_count(int max_ms);

#endif
