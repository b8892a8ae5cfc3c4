// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef QUAX_APP_COUNTER_H
#define QUAX_APP_COUNTER_H

// Ticks counted by the play loop's 40-per-second clock and not yet run. The
// wait below counts them, the play loop takes them one per tick; both are
// atomic, and a test may set the count.
extern volatile int counter;

void counter_take_one();

// The ticks counted from the system clock at `per_second` by the wait
// below: no other thread wakes for them. Counting starts from none, a late
// wait makes up for the ticks missed (a second's worth at most), and it goes
// on until stop_counting().
void start_counting(int per_second);
void stop_counting();
// A counted tick's length in milliseconds; 0 while none are counted.
int tick_ms();

// Blocks until the clock has counted `ticks` ticks that have not run yet,
// or for at most `max_ms` milliseconds, so that a clock that is not
// counting cannot stop the loop for good. A wait for more than one tick
// also ends when a key waits in the keyboard buffer.
void wait_for_count(int max_ms, int ticks = 1);

#endif
