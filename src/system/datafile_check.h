// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef QUAX_SYSTEM_DATAFILE_CHECK_H
#define QUAX_SYSTEM_DATAFILE_CHECK_H

#include <cstddef>
#include <vector>

// Allegro's datafile loader trusts every count and size in the file: a
// truncated or damaged datafile makes it read and write past its buffers.
// The check walks a datafile's structure the way the loader will read it
// and says whether every part is there: the magic numbers, each object's
// property list and sizes against the bytes that are left (packed files and
// packed objects unpacked first), and, for the kinds of object the loader
// decodes (bitmaps and sprites, fonts, samples, MIDI music, palettes and
// nested datafiles), that their contents fill what their headers describe.
// Objects of other kinds are loaded as plain bytes and need only be there.

enum DATAFILE_CHECK { DATAFILE_MISSING, DATAFILE_DAMAGED, DATAFILE_WHOLE };

// Missing when the file cannot be opened or is not a regular file (a FIFO
// or a device is never opened for reading in full); damaged when it is
// larger than MAX_DATAFILE_BYTES or fails the check.
DATAFILE_CHECK check_datafile(const char* filename);

// The check on the bytes of a whole file.
bool datafile_bytes_whole(const std::vector<unsigned char>& file);

// The most bytes a datafile, and any packed part of it once unpacked, may
// have: far more than the game's own.
const size_t MAX_DATAFILE_BYTES = 64 << 20;

#endif
