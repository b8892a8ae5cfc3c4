// SPDX-License-Identifier: GPL-3.0-or-later
// Replays: the keys of every tick saved and loaded as text, and the run's summary they are checked by.
#include "autopilot/replay.h"

#include "actors/actor.h"
#include "game/game.h"
#include "system/file_io.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>

namespace {

// Turns a recorded game's keys into text and back, and logs what a running game shows.
// REPLAY::save() folds equal ticks into counted runs and load() unfolds them again, with
// held_text() and parse_held() as a matching pair over this one string, where a letter's index is
// its bit number. RUN_LOG builds its text separately: after_tick() gathers lines as the game goes
// on, and summary() adds the closing one.
const char held_letters[] = "LRUDF";  // in the order of the TICK_KEYS bits

// Bits 0 and 4 make 17, which gives "LF"; no bits give "-", so that the field is never blank and
// the reader's split at spaces holds.
std::string held_text(int held) {
    std::string s;
    for (int i = 0; held_letters[i]; i++)
        if (held & (1 << i)) s += held_letters[i];
    return s.empty() ? "-" : s;
}

// Order and repeats do not matter, as the bits are or-ed: "FL" and "LF" both give 17.
bool parse_held(const std::string& s, int& held) {
    held = 0;
    if (s == "-") return true;
    for (char c : s) {
        const char* p = strchr(held_letters, c);
        // strchr also finds the string's closing zero, so a zero character needs its own test or
        // it would set bit 5.
        if (!p || !c) return false;
        held |= 1 << (p - held_letters);
    }
    return true;
}

}  // namespace

bool REPLAY::save(const char* filename) const {
    std::ostringstream out;
    out << "# Keys of a recorded game for each tick from a new game, and what it showed.\n"
           "# Runs of equal ticks: count, held keys (L R U D F, - for none), typed keys.\n"
           "keys\n";
    // A run may begin with a tick that has typed keys but never takes in a later one that has,
    // since typed keys are written once and belong to the run's first tick.
    for (size_t i = 0; i < ticks.size();) {
        size_t n = 1;
        while (i + n < ticks.size() && ticks[i + n].held == ticks[i].held && ticks[i + n].typed.empty()) n++;
        out << n << ' ' << held_text(ticks[i].held);
        for (int k : ticks[i].typed) {
            char hex[16];
            snprintf(hex, sizeof hex, " %x", k);
            out << hex;
        }
        out << '\n';
        i += n;
    }
    out << "summary\n" << summary;
    const std::string text = out.str();
    return save_replacing(
        filename, [&text](PACKFILE* f) { return pack_fwrite(text.data(), (long)text.size(), f) == (long)text.size(); });
}

bool REPLAY::load(const char* filename) {
    ticks.clear();
    summary.clear();
    std::vector<unsigned char> bytes;
    if (!read_whole_file(filename, bytes)) return false;
    std::istringstream in(std::string(bytes.begin(), bytes.end()));
    std::string line;
    bool in_keys = false, in_summary = false, good = true;
    while (good && std::getline(in, line)) {
        // Tested before the blank and '#' checks, so the summary keeps such lines as they are.
        if (in_summary) {
            summary += line + "\n";
            continue;
        }
        if (line.empty() || line[0] == '#') continue;
        if (line == "keys") {
            in_keys = true;
            continue;
        }
        if (line == "summary") {
            // A "summary" line before any "keys" line makes the file no replay.
            in_summary = in_keys;
            good = in_keys;
            continue;
        }
        std::istringstream fields(line);
        long count = 0;
        std::string held_s;
        TICK_KEYS t;
        // The count must be 1 to 1000000, which bounds what a single line can add to the ticks.
        good = in_keys && (fields >> count >> held_s) && count > 0 && count <= 1000000 && parse_held(held_s, t.held);
        std::string k;
        while (good && fields >> k) {
            char* end = nullptr;
            long v = strtol(k.c_str(), &end, 16);
            // The whole word must be hexadecimal: "1g" stops at the g and fails.
            good = *end == 0 && v >= 0 && v <= 0xFFFF;
            t.typed.push_back((int)v);
        }
        if (!good) break;
        // The first tick goes in with its typed keys, the rest without: "3 LF 41" becomes three
        // ticks holding 17, with 0x41 typed in the first alone. A count of 1 inserts nothing more.
        ticks.push_back(t);
        t.typed.clear();
        ticks.insert(ticks.end(), count - 1, t);
    }
    if (!good || !in_summary) {
        ticks.clear();
        summary.clear();
        return false;
    }
    return true;
}

// Starting from the game's present level means that only later changes are logged. The game is
// held by reference and must outlive the log.
RUN_LOG::RUN_LOG(GAME const& g) : game(g), level_nr(g.level_nr) {}

void RUN_LOG::after_tick() {
    ticks += 1;
    char line[96];
    if (game.level_nr != level_nr) {
        level_nr = game.level_nr;
        snprintf(line, sizeof line, "tick %d: level %d\n", ticks, level_nr);
        lines += line;
    }
    if (ticks % 100 == 0) {
        if (game.ship)
            snprintf(line, sizeof line, "tick %d: ship at %d, %d\n", ticks, game.ship->get_cx(), game.ship->get_cy());
        else
            snprintf(line, sizeof line, "tick %d: no ship\n", ticks);
        lines += line;
    }
}

// The gathered lines are left unchanged, so this can be asked for at any tick.
std::string RUN_LOG::summary() const {
    char line[96];
    snprintf(line, sizeof line, "after %d ticks: score %d, lives %d, level %d%s\n", ticks, game.player.score,
             game.player.lives, game.level_nr, game.done ? ", done" : "");
    return lines + line;
}
