// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef QUAX_SETTINGS_PLAYER_FILE_H
#define QUAX_SETTINGS_PLAYER_FILE_H

// "quax.player": the player's name and control device between runs.
// Bytes: L (32-bit big-endian, name size with its zero byte), the L name
// bytes, the control index (32-bit big-endian).

extern const char* const player_filename;

// Reads the file into the 32-byte name buffer and the control index. Fields
// that are missing or not read whole keep their values. A name is taken
// only when its bytes were read whole and are UTF-8 text up to its first
// zero byte, cut to NAME_CHARS characters (and 30 bytes); a control value
// outside the known devices becomes the nearest of them.
void read_player_file(const char* filename, char* name, int* control);

// Writes the file; false when it could not be written whole, in which case
// the previous file stays.
bool write_player_file(const char* filename, const char* name, int control);

#endif
