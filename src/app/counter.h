#ifndef QUAX_APP_COUNTER_H
#define QUAX_APP_COUNTER_H

// Ticks counted by the 40-per-second clock (or a timer) and not yet run by
// the play loop. A timer callback increments it in the library's timer
// context; the play loop decrements it once per tick; both are atomic.
extern volatile int counter;

// Counts a tick and wakes the play loop's wait for it.
void counter_proc();
void counter_take_one();

// The ticks counted from the system clock at `per_second` by the wait
// below, in place of a timer: no other thread wakes for them. Counting
// starts from none, as a late wait makes up for the ticks missed (a second's
// worth at most), and goes on until stop_counting().
void start_counting(int per_second);
void stop_counting();

// Blocks until the timer (or the clock) has counted a tick that has not run
// yet, or for at most `max_ms` milliseconds without one, so that a timer
// that is gone (or a lost wake-up) cannot stop the loop for good.
void wait_for_count(int max_ms);

#endif
