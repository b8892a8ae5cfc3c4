// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef QUAX_SYSTEM_KEY_WAKE_H
#define QUAX_SYSTEM_KEY_WAKE_H

// Lets a loop of frames sleep until a moment or until a key waits in the
// keyboard buffer, whichever comes first, so that a key is handled without
// waiting for the frame: the keys are looked for after each round of the
// game's own background thread, which reads the window's key events, while
// any KEY_WAKE lives. They may nest (a menu opened from a menu): the wait
// that blocks takes the keys.
class KEY_WAKE {
public:
    KEY_WAKE();
    ~KEY_WAKE();
    KEY_WAKE(const KEY_WAKE&) = delete;
    KEY_WAKE& operator=(const KEY_WAKE&) = delete;

    // Blocks until the moment `ns` of the monotonic clock (as clock_gettime
    // gives it) or a key: true when a key came first.
    bool wait_until(long long ns);
};

#endif
