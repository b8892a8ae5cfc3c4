// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef QUAX_SETTINGS_SETTINGS_LINE_H
#define QUAX_SETTINGS_SETTINGS_LINE_H

#include <string>

// One line of the settings file, kept byte for byte as it was read, with
// what it says: a section header "[name]", an entry "key = value", or
// anything else (a blank line, a "#" or ";" comment, or a damaged line:
// one that is not UTF-8 text, holds control characters or is neither a
// header nor an entry). Surrounding blanks and tabs do not count.
class SETTINGS_LINE {
public:
    // DAMAGED_SECTION: a line that begins as a header and is none; the
    // entries after it belong to no section that can be named.
    enum KIND { OTHER, SECTION, DAMAGED_SECTION, ENTRY };

    // The line's text without its ending, and the ending ("\n", "\r\n", or
    // "" for a last line without one).
    SETTINGS_LINE(const std::string& text, const std::string& ending);
    // A new entry line, "key = value".
    static SETTINGS_LINE entry(const std::string& key, const std::string& value, const std::string& ending);
    // A new header line, "[name]".
    static SETTINGS_LINE section(const std::string& name, const std::string& ending);

    KIND kind() const { return what; }
    // The section's name of a header, the key of an entry.
    const std::string& name() const { return named; }
    std::string value() const { return text.substr(value_start, value_end - value_start); }
    // An entry's value replaced, the rest of the line as it was.
    void set_value(const std::string& value);
    const std::string& ending() const { return end; }
    void set_ending(const std::string& ending) { end = ending; }
    // The line as it is written.
    std::string written() const { return text + end; }

private:
    std::string text, end;
    KIND what = OTHER;
    std::string named;
    size_t value_start = 0, value_end = 0;
};

#endif
