// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef QUAX_SYSTEM_RECURSIVE_MUTEX_H
#define QUAX_SYSTEM_RECURSIVE_MUTEX_H

#include <pthread.h>

// A mutex its holder may take again: the library's threads of the game's
// own hold theirs through calls that may install or remove calls.
void init_recursive_mutex(pthread_mutex_t& m);

#endif
