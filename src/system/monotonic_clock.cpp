// SPDX-License-Identifier: GPL-3.0-or-later
// The monotonic clock read in nanoseconds, and its moments as timespecs.
#include "system/monotonic_clock.h"

long long monotonic_ns() {
    timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * SECOND_NS + t.tv_nsec;
}

timespec monotonic_moment(long long ns) { return timespec{(time_t)(ns / SECOND_NS), (long)(ns % SECOND_NS)}; }
