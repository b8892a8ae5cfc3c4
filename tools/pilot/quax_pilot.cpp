// quax-pilot: plays the game headless at full speed with the automatic
// pilot, to check that every level can be finished, or records the keys of
// a game for a replay. Runs in the data directory.
#include <allegro.h>

#include <sys/wait.h>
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
        "       quax-pilot [--lores] [--spare TICKS] --balance [RUNS [JOBS]]\n"
        "Run in the game's data directory.\n"
        "  Without --record: plays every level from a new game and prints the ticks\n"
        "  each boss took; fails when a level is not finished in the ticks its columns\n"
        "  take to scroll past plus TICKS more (default 2400).\n"
        "  --record FILE TICKS: plays TICKS ticks and writes their keys and the summary\n"
        "  of the game to FILE, a replay for the tests; --plain plays without cheats.\n"
        "  --balance: plays every level on every difficulty without cheats, RUNS times\n"
        "  each (default 20) with the seeds 1 to RUNS, in JOBS processes (default: one\n"
        "  per processor), and prints the share finished and the ships lost.\n"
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

struct BALANCE_CELL {
    int finished = 0;
    int lost = 0;
};

// The runs are dealt out to `jobs` child processes, which send one line per
// run back through a pipe.
int balance(int spare, int runs, int jobs) {
    const int total = NR_DIFFICULTIES * NR_LEVELS * runs;
    int fds[2];
    if (pipe(fds) != 0) return 1;
    for (int j = 0; j < jobs; j++) {
        if (fork() != 0) continue;
        close(fds[0]);
        FILE* out = fdopen(fds[1], "w");
        for (int i = j; i < total; i += jobs) {
            const int difficulty = i / (NR_LEVELS * runs), level = i / runs % NR_LEVELS, seed = i % runs + 1;
            const LEVEL_RUN r = play_level(level, difficulty, (unsigned)seed, spare);
            fprintf(out, "%d %d %d %d %d %d\n", difficulty, level, seed, r.finished, r.ships_lost, r.ticks);
            fflush(out);
        }
        _exit(0);
    }
    close(fds[1]);
    // One cell per difficulty and level.
    std::vector<BALANCE_CELL> cells(NR_DIFFICULTIES * NR_LEVELS);
    auto cell = [&cells](int difficulty, int level) -> BALANCE_CELL& { return cells[difficulty * NR_LEVELS + level]; };
    FILE* in = fdopen(fds[0], "r");
    int d, l, seed, finished, lost, ticks, got = 0;
    while (fscanf(in, "%d %d %d %d %d %d", &d, &l, &seed, &finished, &lost, &ticks) == 6) {
        cell(d, l).finished += finished;
        cell(d, l).lost += lost;
        got++;
    }
    fclose(in);
    while (wait(nullptr) > 0) {}
    printf("%d runs per level and difficulty, without cheats: finished / ships lost (mean per run)\n", runs);
    printf("%-6s", "level");
    for (int k = 0; k < NR_DIFFICULTIES; k++) printf(" | %-16s", difficulty_names[k]);
    printf("\n");
    for (int level = 0; level < NR_LEVELS; level++) {
        printf("%-6d", level + 1);
        for (int k = 0; k < NR_DIFFICULTIES; k++)
            printf(" | %3d%% %5.2f lost ", 100 * cell(k, level).finished / runs, (double)cell(k, level).lost / runs);
        printf("\n");
    }
    return got == total ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    bool lores = false, cheats = true;
    int spare = 2400;
    const char* record_file = nullptr;
    int record_ticks = 0;
    int balance_runs = 0, balance_jobs = (int)sysconf(_SC_NPROCESSORS_ONLN);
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
        } else if (!strcmp(argv[i], "--balance")) {
            balance_runs = 20;
            if (i + 1 < argc && atoi(argv[i + 1]) > 0) balance_runs = atoi(argv[++i]);
            if (i + 1 < argc && atoi(argv[i + 1]) > 0) balance_jobs = atoi(argv[++i]);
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
    const int status = record_file    ? record(record_file, record_ticks, cheats)
                       : balance_runs ? balance(spare, balance_runs, std::max(1, balance_jobs))
                                      : play_all(spare);
    delete fonts;
    fonts = nullptr;
    soundsys.unload();
    spritesys.unload();
    return status;
}
