// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef QUAX_SYSTEM_MONOTONIC_CLOCK_H
#define QUAX_SYSTEM_MONOTONIC_CLOCK_H

#include <ctime>

// The system's monotonic clock in nanoseconds, the one every wait of the
// game is paced by, and a moment of it as the waits of the system take it.
const long long SECOND_NS = 1000000000LL;

long long monotonic_ns();
timespec monotonic_moment(long long ns);

#endif
