#ifndef QUAX_SETTINGS_SETTINGS_FILE_H
#define QUAX_SETTINGS_SETTINGS_FILE_H

#include <map>
#include <string>

// "quax.cfg": everything the player keeps between runs that the player file
// does not hold, as an Allegro configuration text that a player can edit:
// sections such as [screen], [sound], [keys] and [game] of `key = value`
// lines. Every entry read is kept and written back, known to this program
// or not; whoever asks for a value says what is valid, and anything else
// (a missing key, a bad number, junk) answers that asker's default.
class SETTINGS_FILE {
public:
    // Replaces what is held with the entries of the file; a missing or
    // unreadable file leaves nothing held. Only the first 64 KiB are read.
    void load(const char* filename);
    // Writes every entry held, through a temporary file that replaces the
    // old one only once complete; false (the old file kept) on failure.
    bool save(const char* filename) const;

    // The value when it is a whole decimal number within [min, max], else def.
    int get_int(const char* section, const char* key, int def, int min, int max) const;
    // The value as written, or def when the key is missing.
    std::string get_string(const char* section, const char* key, const std::string& def) const;
    void set_int(const char* section, const char* key, int value);
    void set_string(const char* section, const char* key, const std::string& value);

    // The whole file as it would be written.
    std::string text() const;

private:
    // Section name ("" for entries before any section) → key → value.
    std::map<std::string, std::map<std::string, std::string>> entries;
};

extern const char* const settings_filename;

#endif
