// SPDX-License-Identifier: GPL-3.0-or-later
// The hall of fame: its ranked rows, the made-up names of a fresh table, and "quax.hof" read and saved.
#include "frontend/hof.h"

#include <allegro.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "app/player.h"
#include "system/file_io.h"

const char* const hof_filename = "quax.hof";

const char* std_hof_name[NR_STD_NAMES + 1] = {
    "Orbert Quindlemax", "Tamsin Vole",    "Grand Abacus", "Elmer Wiggs", "Posy Hartwhistle", "Bodkin",
    "R.K. Mawle",        "Fennimore Cobb", "Quorrindale",  "Tobrunkle",   "Welkinhop",        "Drumbellow",
    "Ashby Marrowfen",   "Pelloran",       nullptr,
};

// The top is the mean final score of a whole game on Normal as the
// automatic pilot plays it (quax-pilot --campaign: about 23,000).
const std::vector<int> made_up_scores = {23000, 17000, 12500, 9000, 6500, 4600, 3300, 2300, 1600, 1000};

HOFENTRY::HOFENTRY(const char* name, int score) : name(ustrdup(name)), score(score) {}

HOFENTRY::~HOFENTRY() { free(name); }

HOF::HOF(int capacity) : capacity(capacity) {}

HOF::~HOF() { clear(); }

void HOF::clear() {
    for (HOFENTRY* e : entries) delete e;
    entries.clear();
}

int HOF::add_entry(const char* name, int score) {
    size_t p = 0;
    while (p < entries.size() && entries[p]->score >= score) p++;
    entries.insert(entries.begin() + p, new HOFENTRY(name, score));
    while ((int)entries.size() > capacity) {
        delete entries.back();
        entries.pop_back();
    }
    return (int)p < capacity ? (int)p : -1;
}

char* HOF::get_entry_name(int index) {
    if (index < 0 || index >= (int)entries.size()) return nullptr;
    return entries[index]->name;
}

void HOF::set_entry_name(int index, const char* name) {
    if (index < 0 || index >= (int)entries.size() || !name) return;
    char* copy = ustrdup(name);
    free(entries[index]->name);
    entries[index]->name = copy;
}

int HOF::get_entry_score(int index) {
    if (index < 0 || index >= (int)entries.size()) return 0;
    return entries[index]->score;
}

void HOF::reset(const char** names, const std::vector<int>& scores) {
    clear();
    int j = 0;
    for (int i = 0; i < capacity && i < (int)scores.size(); i++) {
        if (!names[j]) j = 0;
        add_entry(names[j], scores[i]);
        j++;
    }
}

// One record: false at the first damage (the file ends inside it, its length
// is not a positive size that fits, its name lacks the zero byte or is not
// text).
static bool read_record(BYTE_READER& in, const char*& name, int32_t& score) {
    int32_t size;
    const unsigned char* text;
    if (!in.get_long(size) || size <= 0 || !in.get_bytes((size_t)size, text)) return false;
    if (text[size - 1] != 0 || !is_utf8_text(text, strlen((const char*)text))) return false;
    name = (const char*)text;
    return in.get_long(score);
}

// The most characters of a name read from the file that a row keeps: as
// many as the name entry takes, or as the longest made-up name has, so that
// every row the game itself makes reads back unchanged.
static int row_name_chars() {
    int n = NAME_CHARS;
    for (int i = 0; std_hof_name[i]; i++) n = std::max(n, ustrlen(std_hof_name[i]));
    return n;
}

bool HOF::load(const char* filename) {
    std::vector<unsigned char> bytes;
    if (!read_whole_file(filename, bytes, MAX_SETTINGS_FILE_BYTES)) return false;
    BYTE_READER in(bytes);
    HOF rows(capacity);
    const int keep = row_name_chars();
    std::vector<char> kept(4 * keep + 1);  // UTF-8 takes up to 4 bytes a character
    const char* name;
    int32_t score;
    while (in.left() > 0 && read_record(in, name, score)) {
        ustrzncpy(kept.data(), (int)kept.size(), name, keep);
        rows.add_entry(kept.data(), score);
    }
    if (rows.entries.empty()) return false;
    clear();
    entries.swap(rows.entries);
    return true;
}

bool HOF::save(const char* filename) {
    return save_replacing(filename, [this](PACKFILE* f) {
        for (HOFENTRY* e : entries) {
            int size = ustrsizez(e->name);
            pack_mputl(size, f);
            pack_fwrite(e->name, size, f);
            pack_mputl(e->score, f);
        }
        return true;
    });
}
