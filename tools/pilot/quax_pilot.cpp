// quax-pilot: plays the game headless at full speed with the automatic
// pilot, to check that every level can be finished, or records the keys of
// a game for a replay. Runs in the data directory.
#include <allegro.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "app/globals.h"
#include "display/fonts.h"
#include "display/soundsys.h"
#include "display/spritesys.h"
#include "game/game.h"
#include "game/game_random.h"
#include "game/pilot.h"
#include "game/replay.h"

namespace {

void usage() {
    puts("Usage: quax-pilot [--lores] [--spare TICKS] [--record FILE TICKS [--plain]]\n"
         "Run in the game's data directory.\n"
         "  Without --record: plays every level from a new game and prints the ticks\n"
         "  each boss took; fails when a level is not finished in the ticks its columns\n"
         "  take to scroll past plus TICKS more (default 2400).\n"
         "  --record FILE TICKS: plays TICKS ticks and writes their keys and the summary\n"
         "  of the game to FILE, a replay for the tests; --plain plays without cheats.\n"
         "  --lores: plays in 320x240.");
}

int record(const char* filename, int ticks, bool cheats) {
    game_random = GAME_RANDOM();
    REPLAY replay;
    GAME game;
    PILOT pilot(game, cheats);
    RUN_LOG log(game);
    for (int i = 0; i < ticks && !game.done; i++) {
        replay.ticks.push_back(pilot.steer());
        run_tick(game, replay.ticks.back());
        log.after_tick();
    }
    replay.summary = log.summary();
    if (!replay.save(filename)) {
        fprintf(stderr, "quax-pilot: cannot write %s\n", filename);
        return 1;
    }
    fputs(replay.summary.c_str(), stdout);
    return 0;
}

int play_all(int spare) {
    game_random = GAME_RANDOM();
    bool all = true;
    for (const LEVEL_RESULT& r : play_through(spare)) {
        const int lost = (int)r.losses.size();
        printf("%s: %s after %d ticks, %d ship%s lost\n", leveldef[r.level_nr].file,
               r.finished ? "boss killed" : "NOT FINISHED", r.ticks, lost, lost == 1 ? "" : "s");
        for (const LEVEL_RESULT::LOSS& l : r.losses)
            printf("  a ship lost at column %d, row %d%s\n", l.column, l.row, l.invulnerable ? ", invulnerable" : "");
        all = all && r.finished;
    }
    return all ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    bool lores = false, cheats = true;
    int spare = 2400;
    const char* record_file = nullptr;
    int record_ticks = 0;
    for (int i = 1; i < argc; i++) {
        if (!strcmp(argv[i], "--lores"))
            lores = true;
        else if (!strcmp(argv[i], "--plain"))
            cheats = false;
        else if (!strcmp(argv[i], "--spare") && i + 1 < argc)
            spare = atoi(argv[++i]);
        else if (!strcmp(argv[i], "--record") && i + 2 < argc) {
            record_file = argv[++i];
            record_ticks = atoi(argv[++i]);
        } else {
            usage();
            return strcmp(argv[i], "--help") && strcmp(argv[i], "-?") ? 2 : 0;
        }
    }
    if (install_allegro(SYSTEM_NONE, &errno, atexit) != 0) return 1;
    set_color_depth(8);
    lores ? globals.go_lores() : globals.go_hires();
    spritesys.load(globals.sprite_file);
    if (!spritesys.count) {
        fprintf(stderr, "quax-pilot: no %s here; run me in the data directory\n", globals.sprite_file);
        return 1;
    }
    fonts = new FONTS(globals.font_file);
    // As in the game: a sample that plays draws its random pitch.
    soundsys.load("sounds.dat");
    const int status = record_file ? record(record_file, record_ticks, cheats) : play_all(spare);
    delete fonts;
    fonts = nullptr;
    soundsys.unload();
    spritesys.unload();
    return status;
}
