#ifndef QUAX_APP_COUNTER_H
#define QUAX_APP_COUNTER_H

// Ticks counted by the 40-per-second timer and not yet run by the play loop.
// The timer callback increments it in the library's timer context; the play
// loop decrements it once per tick; both are atomic.
extern volatile int counter;

void counter_proc();
void counter_take_one();

#endif
