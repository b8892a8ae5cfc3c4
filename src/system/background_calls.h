// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef QUAX_SYSTEM_BACKGROUND_CALLS_H
#define QUAX_SYSTEM_BACKGROUND_CALLS_H

// The library's background calls on Unix (the X window's events, a sound
// driver's mixing) made from a thread of the game's own. The library's own
// thread makes a round of them every 10 ms and wakes a thousand times a
// second to look at the clock, which costs a game that idles in a menu more
// than all its drawing. This thread sleeps until there is work: the
// window's events when the X server sends something (or half a second has
// passed), a sound driver's mixing when its round on the clock is due,
// 10 ms on or at the pace the driver asks for, unless the game's frames
// took the round meanwhile. The order of the calls and the library's way
// to hold them off (its interrupt disabling) stay as they were.
//
// Takes the place of the library's thread manager for the system drivers
// started after it, so it is put in before allegro_init; doing it again
// changes nothing.
void use_own_background_calls();

// The pace of the rounds while a call besides the window's events' is in
// them: every `ms` milliseconds, for a sound driver whose buffers hold that
// much and more; 0 for the library's 10 ms. A thread that takes the rounds
// may put the next one off to `longest_ms` at most (0: to no more than a
// round). Works only with the game's own thread in use.
void background_rounds_every(int ms, int longest_ms = 0);

// How long the round being made now is to last until the next round on the
// clock: what a driver's mixing in it fills its buffers for.
int background_round_ms();

// Called on the background thread after each round (the one in which the
// window's key events are read); null for nothing. Works only with the
// game's own thread in use.
void after_each_background_round(void (*call)());

// Called in every round on the clock, which then come whatever the other
// calls are (on the background thread, or on one that takes the round);
// null for nothing. Once it returns, a
// call replaced is not running and is not called again. False, with
// nothing done, where the game's own thread is not in use.
bool feed_in_each_background_round(void (*call)());

// Makes the round on the clock now, on this thread (the sound driver's
// mixing, a feeding), and puts the background thread's next one off by a
// round: a thread that wakes for its frames anyway takes that work over,
// and the background thread sleeps while it does. A thread that wakes
// again only in `next_wake_ms` (a paused game's frames) has the round made
// for that long, as far as the driver's buffers allow, so the background
// thread still need not wake between. Nothing where there is no round on
// the clock, or while the calls are held off.
void take_background_round(int next_wake_ms = 0);

#endif
