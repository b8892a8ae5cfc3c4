// SPDX-License-Identifier: GPL-3.0-or-later
// quax-pilot: plays the game headless at full speed with the automatic
// pilot, to check that every level can be finished, measures the levels and
// whole games without cheats, or records the keys of a game for a replay.
// Runs in the data directory.
#include <allegro.h>

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "app/globals.h"
#include "autopilot/pilot.h"
#include "autopilot/replay.h"
#include "balance.h"
#include "display/fonts.h"
#include "display/soundsys.h"
#include "display/spritesys.h"
#include "game/difficulty.h"
#include "game/game.h"
#include "game/game_random.h"

namespace {

void usage() {
    puts(
        "Usage: quax-pilot [--lores] [--spare TICKS] [--record FILE TICKS [--plain]]\n"
        "       quax-pilot [--lores] [--spare TICKS] --balance [RUNS [JOBS]] [--strips FOLDER]\n"
        "       quax-pilot [--lores] [--spare TICKS] --campaign [RUNS [JOBS]]\n"
        "Run in the game's data directory.\n"
        "  Without --record: plays every level from a new game and prints the ticks\n"
        "  each boss took; fails when a level is not finished in the ticks its columns\n"
        "  take to scroll past plus TICKS more (default 2400).\n"
        "  --record FILE TICKS: plays TICKS ticks and writes their keys and the summary\n"
        "  of the game to FILE, a replay for the tests; --plain plays without cheats.\n"
        "  --balance: plays every level on every difficulty without cheats, RUNS times\n"
        "  each (default 100) with the seeds 1 to RUNS, in JOBS processes (default: one\n"
        "  per processor), and prints the share finished with its 95 % interval and\n"
        "  the ships lost; --strips writes where ships were lost to FOLDER/losses.txt\n"
        "  and a picture per level, FOLDER/losses-level<N>.png.\n"
        "  --campaign: plays RUNS whole games (default 100) per difficulty from the\n"
        "  first level without cheats and prints the share won, the mean level\n"
        "  reached and the mean final score.\n"
        "  --lores: plays in 320x240.");
}

int record(const char* filename, int ticks, bool cheats) {
    // Replaced before GAME is constructed, so whatever the game draws from its start on comes from
    // a fresh generator.
    game_random = GAME_RANDOM();
    REPLAY replay;
    GAME game;
    PILOT pilot(game, cheats);
    RUN_LOG log(game);
    // A game that ends early ends the recording too, so the replay may hold fewer ticks than asked
    // for.
    for (int i = 0; i < ticks && !game.done; i++) {
        // The keys are stored first and the game is then run from the stored copy, so the replay
        // holds exactly what was played.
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

// An unfinished level doesn't cut the report short: each result is printed, and the exit status is
// 0 only if all were finished.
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

// A count after an option, if the next argument is one.
int count_after(int& i, int argc, char** argv, int otherwise) {
    // `i` moves on only when a positive number follows. atoi gives 0 for a word, so in "--balance
    // 50 --strips out" the first call takes 50, and the second leaves "--strips" to the loop in
    // main and returns the default.
    if (i + 1 < argc && atoi(argv[i + 1]) > 0) return atoi(argv[++i]);
    return otherwise;
}

}  // namespace

int main(int argc, char** argv) {
    bool lores = false, cheats = true, measuring_games = false;
    int spare = 2400;
    const char* record_file = nullptr;
    int record_ticks = 0;
    // Zero runs means that no measuring was asked for; the choice of mode below relies on it.
    BALANCE_RUNS how{0, 0, (int)sysconf(_SC_NPROCESSORS_ONLN)};
    std::string strip_folder;
    for (int i = 1; i < argc; i++) {
        // An option that lacks its arguments fails its `argc` test, falls through to the last
        // branch and gets the usage text.
        if (!strcmp(argv[i], "--lores"))
            lores = true;
        else if (!strcmp(argv[i], "--plain"))
            cheats = false;
        else if (!strcmp(argv[i], "--spare") && i + 1 < argc)
            spare = atoi(argv[++i]);
        else if (!strcmp(argv[i], "--record") && i + 2 < argc) {
            record_file = argv[++i];
            record_ticks = atoi(argv[++i]);
        } else if (!strcmp(argv[i], "--balance") || !strcmp(argv[i], "--campaign")) {
            measuring_games = !strcmp(argv[i], "--campaign");
            // Runs before jobs, since each call may use up an argument.
            how.runs = count_after(i, argc, argv, 100);
            how.jobs = count_after(i, argc, argv, how.jobs);
        } else if (!strcmp(argv[i], "--strips") && i + 1 < argc)
            strip_folder = argv[++i];
        else {
            usage();
            // Status 0 when help was asked for, 2 for an argument not understood.
            return strcmp(argv[i], "--help") && strcmp(argv[i], "-?") ? 2 : 0;
        }
    }
    // Copied after the loop, so --spare also works when it stands behind --balance or --campaign.
    how.spare = spare;
    // At least one process, also when sysconf could not tell the number of processors and gave -1.
    how.jobs = std::max(1, how.jobs);
    // SYSTEM_NONE starts Allegro without a display, keyboard or sound driver, which is all a
    // headless run needs.
    if (install_allegro(SYSTEM_NONE, &errno, atexit) != 0) return 1;
    // create_bitmap uses the current depth, so this also makes the loss strips 8-bit pictures, as
    // write_png8 gets them.
    set_color_depth(8);
    // Chosen before loading, because the sprite and font file names are read from `globals`.
    lores ? globals.go_lores() : globals.go_hires();
    spritesys.load(globals.sprite_file);
    if (!spritesys.count) {
        fprintf(stderr, "quax-pilot: no %s here; run me in the data directory\n", globals.sprite_file);
        return 1;
    }
    fonts = new FONTS(globals.font_file);
    // As in the game: a sample that plays draws its random pitch.
    soundsys.load("sounds.dat");
    int status = 0;
    // A recording takes precedence over measuring, and playing every level is what remains when
    // neither was asked for.
    if (record_file)
        status = record(record_file, record_ticks, cheats);
    else if (how.runs)
        status = (measuring_games ? campaign(how) : balance(how, strip_folder)) ? 0 : 1;
    else
        status = play_all(spare);
    // Only the parent gets here after a measurement; the children leave through _exit in
    // run_in_parallel.
    delete fonts;
    fonts = nullptr;
    soundsys.unload();
    spritesys.unload();
    return status;
}
