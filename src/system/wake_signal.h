// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef QUAX_SYSTEM_WAKE_SIGNAL_H
#define QUAX_SYSTEM_WAKE_SIGNAL_H

#include <semaphore.h>

// A wake-up that the library's timer or input thread posts and the game's
// thread blocks on, so that a wait costs nothing until it is over: a POSIX
// semaphore, which those threads may post at any moment. Every post wakes
// one wait; posts nobody waited for wake the next waits at once.
class WAKE_SIGNAL {
public:
    WAKE_SIGNAL();
    ~WAKE_SIGNAL();
    WAKE_SIGNAL(const WAKE_SIGNAL&) = delete;
    WAKE_SIGNAL& operator=(const WAKE_SIGNAL&) = delete;

    void post();
    // Blocks until a post, at most `ms` milliseconds; true when posted.
    bool wait(int ms);
    // Blocks until a post or the moment `ns` of the monotonic clock (its
    // nanoseconds as clock_gettime gives them); true when posted.
    bool wait_until(long long ns);

private:
    sem_t sem;
};

#endif
