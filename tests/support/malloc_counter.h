// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef QUAX_TESTS_MALLOC_COUNTER_H
#define QUAX_TESTS_MALLOC_COUNTER_H

// Counts the calls of malloc (and so of new) in the whole test program, to
// show that a piece of code allocates nothing. Include in one source file
// of a test program only: it replaces the C library's malloc there.
// Under AddressSanitizer malloc stays the sanitizer's and nothing is counted.
#include <cstddef>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QUAX_UNDER_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define QUAX_UNDER_ASAN 1
#endif

inline long malloc_calls = 0;

#ifdef QUAX_UNDER_ASAN
inline constexpr bool counts_mallocs = false;
#else
inline constexpr bool counts_mallocs = true;

extern "C" void* __libc_malloc(std::size_t size);

extern "C" void* malloc(std::size_t size) {
    malloc_calls++;
    return __libc_malloc(size);
}
#endif

// The calls of malloc made while running `f`.
template <typename F>
long mallocs_during(F f) {
    const long before = malloc_calls;
    f();
    return malloc_calls - before;
}

#endif
