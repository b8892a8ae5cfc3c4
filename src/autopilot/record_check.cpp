// SPDX-License-Identifier: GPL-3.0-or-later
// A recorded game played again headless, and the command line's check of a replay file against its claims.
#include "autopilot/record_check.h"

#include <allegro.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "app/globals.h"
#include "autopilot/game_record.h"
#include "display/fonts.h"
#include "display/soundsys.h"
#include "display/spritesys.h"
#include "game/game.h"

// Plays a recorded game again without painting and compares where it ends with what the record
// claims. verify_replay_file() goes the whole way: it loads the record, then the game data for the
// record's resolution, has replay_record() run the ticks, and turns matches() into an exit code.
// check_replay_file() stops before playing and leaves the loaded record with its caller. Both work
// on the shared globals, so the resolution is set before the record is asked for a mismatch.
bool REPLAYED::matches(const GAME_RECORD& record) const {
    return problem.empty() && score == record.score && level == record.level && ticks == record.ticks &&
           end_state == record.end_state;
}

REPLAYED replay_record(const GAME_RECORD& record) {
    REPLAYED result;
    const KEY_BINDINGS keys_before = custom_keys;
    if (!record.restore_start()) {
        result.problem = "the replay is damaged";
        return result;
    }
    GAME* game = record.new_game();
    GAME_RECORD::CURSOR cursor(record);
    // More ticks than claimed cannot match: no need to play on.
    while (result.ticks <= record.ticks) {
        const GAME_RECORD::STEP::KIND played = cursor.play_tick(*game);
        if (played == GAME_RECORD::STEP::DAMAGED) result.problem = "the replay is damaged";
        // Anything but a played tick ends the loop; unless it was DAMAGED, problem stays empty and
        // the result counts as played.
        if (played != GAME_RECORD::STEP::TICK) break;
        result.ticks++;
    }
    // The results are read from the live game, so this must come before the delete.
    result.score = game->player.score;
    result.level = game->level_nr;
    result.end_state = end_state_of(*game);
    delete game;
    custom_keys = keys_before;
    return result;
}

namespace {

// The data of the record's resolution, loaded as the game loads it.
bool load_play_data(bool lores) {
    // SYSTEM_NONE sets Allegro up without a system driver, so no window or display is needed.
    if (install_allegro(SYSTEM_NONE, &errno, atexit) != 0) return false;
    set_color_depth(8);
    lores ? globals.go_lores() : globals.go_hires();
    spritesys.load(globals.sprite_file);
    fonts = new FONTS(globals.font_file);
    soundsys.load("sounds.dat");
    return spritesys.count > 0;
}

void unload_play_data() {
    delete fonts;
    fonts = nullptr;
    soundsys.unload();
    spritesys.unload();
}

}  // namespace

int verify_replay_file(const char* filename) {
    GAME_RECORD record;
    const std::string problem = record.load(filename);
    if (!problem.empty()) {
        fprintf(stderr, "quax: %s: %s\n", filename, problem.c_str());
        return 2;
    }
    // The record has to be loaded first, as its lores flag picks the data.
    if (!load_play_data(record.lores)) {
        fprintf(stderr, "quax: %s: the game's data could not be loaded\n", filename);
        return 2;
    }
    const std::string other = record.mismatch();
    if (!other.empty()) {
        fprintf(stderr, "quax: %s cannot be replayed here: %s\n", filename, other.c_str());
        unload_play_data();
        return 2;
    }
    const REPLAYED replayed = replay_record(record);
    // The result holds plain values and a string of its own, so the data can go before it is
    // reported.
    unload_play_data();
    if (!replayed.problem.empty()) {
        fprintf(stderr, "quax: %s: %s\n", filename, replayed.problem.c_str());
        return 2;
    }
    printf("replayed: score %d, level %d, %d ticks\n", replayed.score, replayed.level, replayed.ticks);
    printf("claimed:  score %d, level %d, %d ticks\n", record.score, record.level, record.ticks);
    const bool same = replayed.matches(record);
    printf("%s\n", same ? "verified: the replay reaches what it claims"
                        : "NOT verified: the replay does not reach what it claims");
    return same ? 0 : 1;
}

bool check_replay_file(const char* filename, GAME_RECORD& record) {
    std::string problem = record.load(filename);
    if (problem.empty()) {
        record.lores ? globals.go_lores() : globals.go_hires();
        problem = record.mismatch();
    }
    if (!problem.empty()) fprintf(stderr, "quax: %s cannot be replayed: %s\n", filename, problem.c_str());
    return problem.empty();
}
