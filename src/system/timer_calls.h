// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef QUAX_SYSTEM_TIMER_CALLS_H
#define QUAX_SYSTEM_TIMER_CALLS_H

// The library's timer on X11 (install_int and its kin, and rest) served by
// a thread of the game's own that sleeps until the next callback is due,
// and for good while none is installed. The library's own timer thread
// wakes at least every 27 ms, callbacks or not: most of the wake-ups of a
// game idling in a menu. Callbacks run one at a time, late ones are made up
// for (up to a second's worth), and removing one waits until it has run,
// as with the library's. The retrace count the library's vsync waits on is
// simulated at 70 a second and brought up to the clock by rest().
//
// Put in before install_timer; doing it again changes nothing.
void use_own_timer();

#endif
