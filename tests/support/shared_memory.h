// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef QUAX_TESTS_SHARED_MEMORY_H
#define QUAX_TESTS_SHARED_MEMORY_H

// The System V shared memory segments of the machine (the library's X11
// driver keeps the screen image in one, which outlives a game killed
// before it could give it back).
#include <sys/types.h>

#include <vector>

// The ids of the segments that the process created and that still exist.
std::vector<int> shared_memory_created_by(pid_t pid);

// Removes them: what a test does after it had to kill a game outright.
void remove_shared_memory_created_by(pid_t pid);

#endif
