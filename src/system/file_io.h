// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef QUAX_SYSTEM_FILE_IO_H
#define QUAX_SYSTEM_FILE_IO_H

#include <allegro.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// The game's own files are read whole into memory and parsed with bounds
// checks, and written through a temporary file that replaces the old one
// only once every byte of it is on the disk.

// Reads the bytes of a regular file, at most `limit` of them (the rest is
// left unread); false when it cannot be opened or is no regular file: a
// FIFO, a device or a folder in its place counts as missing, and is never
// opened in a way that could wait.
bool read_whole_file(const char* filename, std::vector<unsigned char>& bytes, size_t limit = SIZE_MAX);

// The hall of fame, the player settings and the settings file are a few
// hundred bytes: only so much of a file in their place is read, so that a
// huge one cannot take all the memory; what lies beyond counts as damage
// (and a settings file so large is never saved over).
const size_t MAX_SETTINGS_FILE_BYTES = 1 << 16;

// Saves a file of the game: `write` puts its contents into the packed file
// it is handed (any of Allegro's pack_* writers, the picture savers too) and
// says whether it had all it needed. When `filename` is a symbolic link,
// the file it leads to is the one saved, and the link stays. The bytes go
// to that file's name with ".tmp" added, made afresh (a stale one, or a
// link planted in its place, is removed, never followed), and are renamed
// over the file only when `write` returned
// true and every write, the sync to the disk and the close succeeded. On
// any failure the old file stays as it was, the temporary file is removed,
// and the result is false.
bool save_replacing(const char* filename, const std::function<bool(PACKFILE*)>& write);

// True when the n bytes are UTF-8 text, the library's encoding here, with
// every character in its shortest form, as the game's own text entry makes
// it. Names read from the game's files are taken only when they are: the
// library would turn other bytes into other characters, differently on
// every save and load, and an over-long zero would end the name early.
bool is_utf8_text(const unsigned char* s, size_t n);

// A cursor over bytes read whole: every read says whether it was complete.
class BYTE_READER {
public:
    explicit BYTE_READER(const std::vector<unsigned char>& bytes) : data(bytes), pos(0) {}

    // A 32-bit big-endian signed integer.
    bool get_long(int32_t& value);
    // The next n bytes, or false (and nothing taken) when fewer are left.
    bool get_bytes(size_t n, const unsigned char*& start);
    size_t left() const { return data.size() - pos; }

private:
    const std::vector<unsigned char>& data;
    size_t pos;
};

#endif
