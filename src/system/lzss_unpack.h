// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef QUAX_SYSTEM_LZSS_UNPACK_H
#define QUAX_SYSTEM_LZSS_UNPACK_H

#include <cstddef>
#include <vector>

// Allegro's packed files and packed datafile objects hold their bytes LZSS
// coded: groups of eight items led by a byte of flags, each item a literal
// byte or a two-byte reference to the last 4096 bytes (12 bits of position,
// 4 bits of length). Appends the unpacked bytes of the n bytes at `in` to
// `out` until `want` of them are out or the input ends, reading the input
// exactly as far as Allegro's own reader does for them; the number of input
// bytes read.
size_t lzss_unpack(const unsigned char* in, size_t n, size_t want, std::vector<unsigned char>& out);

#endif
