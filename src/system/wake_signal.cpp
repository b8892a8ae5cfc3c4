// SPDX-License-Identifier: GPL-3.0-or-later
// A wake-up posted by the library's threads and blocked on by the game's: a POSIX semaphore.
#include "system/wake_signal.h"

#include <cerrno>

#include "system/monotonic_clock.h"

WAKE_SIGNAL::WAKE_SIGNAL() { sem_init(&sem, 0, 0); }

WAKE_SIGNAL::~WAKE_SIGNAL() { sem_destroy(&sem); }

void WAKE_SIGNAL::post() { sem_post(&sem); }

bool WAKE_SIGNAL::wait(int ms) { return wait_until(monotonic_ns() + ms * 1000000LL); }

bool WAKE_SIGNAL::wait_until(long long ns) {
    const timespec until = monotonic_moment(ns);
    for (;;) {
        if (sem_clockwait(&sem, CLOCK_MONOTONIC, &until) == 0) return true;
        if (errno != EINTR) return false;
    }
}
