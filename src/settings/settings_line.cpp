// SPDX-License-Identifier: GPL-3.0-or-later
// A line of the settings file read for what it says, and its value changed in place.
#include "settings/settings_line.h"

#include "system/file_io.h"

namespace {

bool is_blank(char c) { return c == ' ' || c == '\t'; }

// Text and tabs only: any other control character marks a damaged line.
bool is_clean_text(const std::string& s) {
    for (unsigned char c : s)
        if ((c < 0x20 && c != '\t') || c == 0x7F) return false;
    return is_utf8_text((const unsigned char*)s.data(), s.size());
}

// The bounds of s[from, to) without the blanks around it.
void trim(const std::string& s, size_t& from, size_t& to) {
    while (from < to && is_blank(s[from])) from++;
    while (to > from && is_blank(s[to - 1])) to--;
}

}  // namespace

SETTINGS_LINE::SETTINGS_LINE(const std::string& text, const std::string& ending) : text(text), end(ending) {
    size_t from = 0, to = text.size();
    trim(text, from, to);
    const bool header = from < to && text[from] == '[';
    if (!is_clean_text(text)) {
        if (header) what = DAMAGED_SECTION;
        return;
    }
    if (from == to || text[from] == '#' || text[from] == ';') return;
    if (header) {
        what = DAMAGED_SECTION;
        if (text[to - 1] != ']') return;
        size_t name_from = from + 1, name_to = to - 1;
        trim(text, name_from, name_to);
        named = text.substr(name_from, name_to - name_from);
        if (!named.empty() && named.find_first_of("[]") == std::string::npos) what = SECTION;
        return;
    }
    const size_t equals = text.find('=', from);
    if (equals == std::string::npos || equals >= to) return;
    size_t key_to = equals;
    trim(text, from, key_to);
    if (from == key_to) return;
    named = text.substr(from, key_to - from);
    value_start = equals + 1;
    value_end = to;
    trim(text, value_start, value_end);
    what = ENTRY;
}

SETTINGS_LINE SETTINGS_LINE::entry(const std::string& key, const std::string& value, const std::string& ending) {
    return SETTINGS_LINE(key + " = " + value, ending);
}

SETTINGS_LINE SETTINGS_LINE::section(const std::string& name, const std::string& ending) {
    return SETTINGS_LINE("[" + name + "]", ending);
}

void SETTINGS_LINE::set_value(const std::string& value) {
    if (what != ENTRY) return;
    // "key =" given a value becomes "key = value".
    const std::string before = value_start == value_end && text[value_start - 1] == '=' ? " " : "";
    text = text.substr(0, value_start) + before + value + text.substr(value_end);
    value_start += before.size();
    value_end = value_start + value.size();
}
