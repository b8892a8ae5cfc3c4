// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef QUAX_SETTINGS_SETTINGS_FILE_H
#define QUAX_SETTINGS_SETTINGS_FILE_H

#include <string>
#include <vector>

#include "settings/settings_line.h"

// "quax.cfg": everything the player keeps between runs that the player file
// does not hold, as a text that a player can edit: sections such as
// [screen], [sound], [keys] and [game] of `key = value` lines, "#" and ";"
// comment lines, section and key names in any letter case. The file is
// kept line by line as it was read: a save changes only the lines whose
// values changed, adds a new key at the end of its section and a new
// section at the end of the file, and keeps comments, blank lines, order,
// unknown keys and damaged lines. Whoever asks for a value says what is
// valid, and anything else (a missing key, a bad number, a damaged line)
// answers that asker's default.
class SETTINGS_FILE {
public:
    // Replaces what is held with the lines of the file; a missing or
    // unreadable file leaves nothing held. A file larger than
    // MAX_SETTINGS_FILE_BYTES is read up to the last whole line within
    // them and is never saved over: the standard error says so.
    void load(const char* filename);
    // Whether a load has been made.
    bool is_loaded() const { return loaded; }
    // Writes the lines held, through a temporary file that replaces the
    // old one only once complete; false (the old file kept) on failure. A
    // file that was too large to read whole stays as it is (true).
    bool save(const char* filename) const;

    // The value when it is a whole decimal number within [min, max], else def.
    int get_int(const char* section, const char* key, int def, int min, int max) const;
    // The value as written, or def when the key is missing. The first of
    // the same key in a section counts.
    std::string get_string(const char* section, const char* key, const std::string& def) const;
    void set_int(const char* section, const char* key, int value);
    // Section "" is the one before any header.
    void set_string(const char* section, const char* key, const std::string& value);

    // The whole file as it would be written.
    std::string text() const;

private:
    std::vector<SETTINGS_LINE> lines;
    bool loaded = false;
    bool too_large = false;

    // The line of the key's first entry in the section, or -1.
    long find_entry(const char* section, const char* key) const;
    // Where a new entry of the section goes: after the last entry of its
    // first block, or after its header; -1 when the file has no such section.
    long end_of_section(const char* section) const;
    void insert_line(size_t at, const SETTINGS_LINE& line);
    // The line ending the file uses ("\n" for a new one).
    std::string line_ending() const;
};

extern const char* const settings_filename;

#endif
