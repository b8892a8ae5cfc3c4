// SPDX-License-Identifier: GPL-3.0-or-later
// The settings file read line by line and written back with only the changed values, new keys and new sections
// differing.
#include "settings/settings_file.h"

#include <strings.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "system/file_io.h"

// Keeps the settings as a vector of parsed lines that a load fills, lookups scan from the top, and
// edits change in place or by insertion. Reading and setting share find_entry(), so the entry that
// answers a query is also the one a set changes. Saving joins the lines again, so untouched ones
// go back byte for byte. A load comes before any set, since it discards the lines held.
const char* const settings_filename = "quax.cfg";

namespace {

bool same_name(const std::string& a, const char* b) { return strcasecmp(a.c_str(), b) == 0; }

// A damaged header ends a block too, so a new entry is never placed below one, where find_entry()
// would not see it.
bool is_header(const SETTINGS_LINE& line) {
    return line.kind() == SETTINGS_LINE::SECTION || line.kind() == SETTINGS_LINE::DAMAGED_SECTION;
}

}  // namespace

void SETTINGS_FILE::load(const char* filename) {
    lines.clear();
    // Set before the read, so a missing file counts as loaded too.
    loaded = true;
    too_large = false;
    std::vector<unsigned char> bytes;
    // One byte over the limit is asked for, to tell a file of exactly the limit from a larger one.
    if (!read_whole_file(filename, bytes, MAX_SETTINGS_FILE_BYTES + 1)) return;
    if (bytes.size() > MAX_SETTINGS_FILE_BYTES) {
        too_large = true;
        bytes.resize(MAX_SETTINGS_FILE_BYTES);
        fprintf(stderr, "quax: %s is larger than %zu KiB: only its start is read, and it is never saved over\n",
                filename, MAX_SETTINGS_FILE_BYTES / 1024);
    }
    const std::string all(bytes.begin(), bytes.end());
    size_t start = 0;
    for (size_t newline; (newline = all.find('\n', start)) != std::string::npos; start = newline + 1) {
        // "a=1\r\n" has its newline at 4, so 4 - 0 - 1 = 3 characters are kept. The first test
        // stops an empty line from looking at the byte before its start.
        const bool crlf = newline > start && all[newline - 1] == '\r';
        lines.emplace_back(all.substr(start, newline - start - crlf), crlf ? "\r\n" : "\n");
    }
    // A last line cut by the limit is no line of the file.
    if (start < all.size() && !too_large) lines.emplace_back(all.substr(start), "");
}

std::string SETTINGS_FILE::text() const {
    std::string out;
    for (const SETTINGS_LINE& line : lines) out += line.written();
    return out;
}

bool SETTINGS_FILE::save(const char* filename) const {
    if (too_large) return true;
    const std::string bytes = text();
    return save_replacing(
        filename, [&](PACKFILE* f) { return pack_fwrite(bytes.data(), (long)bytes.size(), f) == (long)bytes.size(); });
}

int SETTINGS_FILE::get_int(const char* section, const char* key, int def, int min, int max) const {
    const std::string value = get_string(section, key, "");
    // Covers a missing key and "key =" alike; strtol would turn the empty text into 0.
    if (value.empty()) return def;
    char* end;
    errno = 0;
    long n = strtol(value.c_str(), &end, 10);
    // Refuses trailing text such as "7x", and a number too big for long, which strtol clamps and
    // reports only in errno. The range is compared as long, before the cast could cut it.
    if (*end || errno || n < min || n > max) return def;
    return (int)n;
}

std::string SETTINGS_FILE::get_string(const char* section, const char* key, const std::string& def) const {
    const long at = find_entry(section, key);
    return at < 0 ? def : lines[at].value();
}

void SETTINGS_FILE::set_int(const char* section, const char* key, int value) {
    set_string(section, key, std::to_string(value));
}

void SETTINGS_FILE::set_string(const char* section, const char* key, const std::string& value) {
    const long found = find_entry(section, key);
    if (found >= 0) {
        lines[found].set_value(value);
        return;
    }
    const std::string ending = line_ending();
    const long at = end_of_section(section);
    // Section "" always gets a place here, so no "[]" header is written for it.
    if (at >= 0) {
        insert_line(at, SETTINGS_LINE::entry(key, value, ending));
        return;
    }
    // A new section, set off from the one before by a blank line.
    if (!lines.empty() && lines.back().written() != lines.back().ending())
        insert_line(lines.size(), SETTINGS_LINE("", ending));
    insert_line(lines.size(), SETTINGS_LINE::section(section, ending));
    insert_line(lines.size(), SETTINGS_LINE::entry(key, value, ending));
}

long SETTINGS_FILE::find_entry(const char* section, const char* key) const {
    // The lines before the first header are section ""; those after a
    // damaged header are in none.
    static const std::string top;
    // Null while under a damaged header. A repeated header matches again, so entries in a
    // section's later blocks are found as well.
    const std::string* current = &top;
    for (size_t i = 0; i < lines.size(); i++) {
        const SETTINGS_LINE& line = lines[i];
        if (line.kind() == SETTINGS_LINE::SECTION) current = &line.name();
        if (line.kind() == SETTINGS_LINE::DAMAGED_SECTION) current = nullptr;
        if (line.kind() == SETTINGS_LINE::ENTRY && current && same_name(*current, section) &&
            same_name(line.name(), key))
            return (long)i;
    }
    return -1;
}

// For "[a]", "x=1", "# note", "[b]", section a gives 2: the new entry lands right after x=1, above
// the comment.
long SETTINGS_FILE::end_of_section(const char* section) const {
    size_t i = 0;
    if (*section) {
        while (i < lines.size() && !(lines[i].kind() == SETTINGS_LINE::SECTION && same_name(lines[i].name(), section)))
            i++;
        if (i == lines.size()) return -1;
        i++;
    }
    long end = *section ? (long)i : 0;
    for (; i < lines.size() && !is_header(lines[i]); i++)
        if (lines[i].kind() == SETTINGS_LINE::ENTRY) end = (long)i + 1;
    return end;
}

void SETTINGS_FILE::insert_line(size_t at, const SETTINGS_LINE& line) {
    // A last line without its ending gets one before another follows it.
    if (at > 0 && lines[at - 1].ending().empty()) lines[at - 1].set_ending(line.ending());
    lines.insert(lines.begin() + at, line);
}

// In a file of mixed endings the first one found decides.
std::string SETTINGS_FILE::line_ending() const {
    for (const SETTINGS_LINE& line : lines)
        if (!line.ending().empty()) return line.ending();
    return "\n";
}
