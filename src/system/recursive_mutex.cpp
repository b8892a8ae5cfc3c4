// SPDX-License-Identifier: GPL-3.0-or-later
// A pthread mutex made recursive.
#include "system/recursive_mutex.h"

void init_recursive_mutex(pthread_mutex_t& m) {
    pthread_mutexattr_t attr;
    pthread_mutexattr_init(&attr);
    pthread_mutexattr_settype(&attr, PTHREAD_MUTEX_RECURSIVE);
    pthread_mutex_init(&m, &attr);
    pthread_mutexattr_destroy(&attr);
}
