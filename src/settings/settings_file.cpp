// The settings file: parsed by Allegro's configuration reader (so the format
// is exactly the library's), held as plain maps, written atomically.
#include "settings/settings_file.h"

#include <allegro.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <vector>

#include "system/file_io.h"

const char* const settings_filename = "quax.cfg";

namespace {

// Allegro lists sections with their brackets.
std::string bare_section(const char* listed) {
    std::string s = listed;
    if (s.size() >= 2 && s.front() == '[' && s.back() == ']') s = s.substr(1, s.size() - 2);
    return s;
}

// Copies the entries of one section of the current configuration.
void copy_section(const char* section, std::map<std::string, std::string>& into) {
    const char** keys = nullptr;
    int n = list_config_entries(section, &keys);
    for (int i = 0; i < n; i++) {
        const char* value = get_config_string(section, keys[i], nullptr);
        if (value && *keys[i]) into[keys[i]] = value;
    }
    free_config_entries(&keys);
}

}  // namespace

void SETTINGS_FILE::load(const char* filename) {
    entries.clear();
    std::vector<unsigned char> bytes;
    if (!read_whole_file(filename, bytes, MAX_SETTINGS_FILE_BYTES) || bytes.empty()) return;
    // The library's own configuration (drivers and the like) is left as it was.
    push_config_state();
    set_config_data((const char*)bytes.data(), (int)bytes.size());
    copy_section(nullptr, entries[""]);
    const char** sections = nullptr;
    int n = list_config_sections(&sections);
    for (int i = 0; i < n; i++) copy_section(sections[i], entries[bare_section(sections[i])]);
    free_config_entries(&sections);
    pop_config_state();
    for (auto it = entries.begin(); it != entries.end();) it = it->second.empty() ? entries.erase(it) : ++it;
}

std::string SETTINGS_FILE::text() const {
    std::string out;
    for (const auto& section : entries) {
        if (!section.first.empty()) out += (out.empty() ? "[" : "\n[") + section.first + "]\n";
        for (const auto& entry : section.second) out += entry.first + " = " + entry.second + "\n";
    }
    return out;
}

bool SETTINGS_FILE::save(const char* filename) const {
    const std::string bytes = text();
    return save_replacing(
        filename, [&](PACKFILE* f) { return pack_fwrite(bytes.data(), (long)bytes.size(), f) == (long)bytes.size(); });
}

int SETTINGS_FILE::get_int(const char* section, const char* key, int def, int min, int max) const {
    const std::string value = get_string(section, key, "");
    if (value.empty()) return def;
    char* end;
    errno = 0;
    long n = strtol(value.c_str(), &end, 10);
    if (*end || errno || n < min || n > max) return def;
    return (int)n;
}

std::string SETTINGS_FILE::get_string(const char* section, const char* key, const std::string& def) const {
    auto s = entries.find(section);
    if (s == entries.end()) return def;
    auto e = s->second.find(key);
    return e == s->second.end() ? def : e->second;
}

void SETTINGS_FILE::set_int(const char* section, const char* key, int value) {
    set_string(section, key, std::to_string(value));
}

void SETTINGS_FILE::set_string(const char* section, const char* key, const std::string& value) {
    entries[section][key] = value;
}
