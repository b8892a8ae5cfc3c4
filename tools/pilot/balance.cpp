// SPDX-License-Identifier: GPL-3.0-or-later
// The balance figures: every level and difficulty played apart, and whole games, by the pilot without cheats.
#include "balance.h"

#include <cstdio>
#include <sstream>
#include <vector>

#include "autopilot/pilot.h"
#include "game/difficulty.h"
#include "game/game.h"
#include "loss_strip.h"
#include "parallel_runs.h"
#include "share.h"

namespace {

// The runs of one level on one difficulty.
struct CELL {
    int finished = 0;
    int lost = 0;
    std::vector<int> columns;  // ships lost per level column
};

// The vector grows only as far as the furthest loss: a first loss at column 7 makes it 8 long,
// seven of them zero. A negative column is left out here although the caller has already counted
// the ship, so the columns may add up to less than `lost`.
void count_loss(CELL& cell, int column) {
    if (column < 0) return;
    if (column >= (int)cell.columns.size()) cell.columns.resize(column + 1);
    cell.columns[column]++;
}

// A picture that can't be written is reported and the others still follow; only a text file that
// won't open ends the job at once, before any picture.
bool write_losses(const std::string& folder, const std::vector<std::vector<CELL>>& cells, int runs) {
    bool all = true;
    FILE* text = fopen((folder + "/losses.txt").c_str(), "w");
    if (!text) return false;
    fprintf(text, "# ships lost by level column in %d runs: level difficulty column:ships ...\n", runs);
    for (int level = 0; level < NR_LEVELS; level++) {
        // One row per difficulty, in the order of `difficulty_names`. The rows differ in length,
        // and write_loss_strip takes columns past a row's end as zero.
        std::vector<std::vector<int>> bands;
        for (int d = 0; d < NR_DIFFICULTIES; d++) {
            const CELL& cell = cells[d][level];
            fprintf(text, "%d %s", level + 1, difficulty_names[d]);
            for (int c = 0; c < (int)cell.columns.size(); c++)
                if (cell.columns[c]) fprintf(text, " %d:%d", c, cell.columns[c]);
            fprintf(text, "\n");
            bands.push_back(cell.columns);
        }
        const std::string png = folder + "/losses-level" + std::to_string(level + 1) + ".png";
        if (!write_loss_strip(png, level + 1, bands, runs)) {
            fprintf(stderr, "quax-pilot: cannot write %s\n", png.c_str());
            all = false;
        }
    }
    // The file is closed first, so that happens even after a failed picture, and fclose also
    // reports text that could not be flushed.
    return fclose(text) == 0 && all;
}

}  // namespace

// A run's line: finished, ships lost, ticks, and the loss columns.
bool balance(const BALANCE_RUNS& how, const std::string& strip_folder) {
    const int levels = NR_LEVELS, runs = how.runs, total = NR_DIFFICULTIES * levels * runs;
    std::vector<std::vector<CELL>> cells(NR_DIFFICULTIES, std::vector<CELL>(levels));
    // Runs in a child process, where changes to `cells` would be lost to the parent; the returned
    // line is the only way back.
    auto work = [&](int i) {
        // The seed changes fastest, then the level, then the difficulty. With 10 levels and 100
        // runs, piece 1234 is difficulty 1, level 2 (both from 0) and seed 35.
        const int difficulty = i / (levels * runs), level = i / runs % levels, seed = i % runs + 1;
        const LEVEL_RUN r = play_level(level, difficulty, (unsigned)seed, how.spare);
        std::string line = std::to_string(r.finished) + " " + std::to_string(r.ticks);
        for (const LEVEL_RESULT::LOSS& l : r.losses) line += " " + std::to_string(l.column);
        return line;
    };
    // Runs in the parent and must split `i` exactly as `work` does, or results land in the wrong
    // cell.
    auto take = [&](int i, const std::string& line) {
        CELL& cell = cells[i / (levels * runs)][i / runs % levels];
        std::istringstream in(line);
        int finished = 0, ticks = 0, column;
        in >> finished >> ticks;
        cell.finished += finished;
        // The line carries no count of losses, so the rest of it is read to the end: "1 5321 40
        // 112" is a finished run of 5321 ticks with ships lost at columns 40 and 112.
        while (in >> column) {
            cell.lost++;
            count_loss(cell, column);
        }
    };
    // Lines of different children arrive in no fixed order; `take` only adds up, so the table
    // doesn't depend on it.
    const int got = run_in_parallel(total, how.jobs, work, take);
    printf("%d runs per level and difficulty, without cheats: levels finished [95 %% interval], ships lost per run\n",
           runs);
    printf("%-5s", "level");
    for (int d = 0; d < NR_DIFFICULTIES; d++) printf(" | %-25s", difficulty_names[d]);
    printf("\n");
    for (int level = 0; level < levels; level++) {
        printf("%-5d", level + 1);
        for (int d = 0; d < NR_DIFFICULTIES; d++) {
            const CELL& cell = cells[d][level];
            // Both figures divide by the runs asked for, not by the lines received. The cast keeps
            // the fraction: 37 ships in 100 runs print as 0.37.
            printf(" | %-15s %4.2f lost", SHARE{cell.finished, runs}.text().c_str(), (double)cell.lost / runs);
        }
        printf("\n");
    }
    const bool written = strip_folder.empty() || write_losses(strip_folder, cells, runs);
    return got == total && written;
}

// A game's line: won, level reached, score.
bool campaign(const BALANCE_RUNS& how) {
    const int levels = NR_LEVELS, runs = how.runs, total = NR_DIFFICULTIES * runs;
    struct RESULTS {
        int won = 0;
        long levels_reached = 0, score = 0;
        std::vector<int> lost_at;  // games lost by level
    };
    std::vector<RESULTS> results(NR_DIFFICULTIES);
    // One slot more than there are levels, because `level_reached` counts from 1; slot 0 stays
    // zero and isn't printed.
    for (RESULTS& r : results) r.lost_at.assign(levels + 1, 0);
    auto work = [&](int i) {
        const GAME_RUN g = play_game(i / runs, (unsigned)(i % runs + 1), how.spare);
        return std::to_string(g.won) + " " + std::to_string(g.level_reached) + " " + std::to_string(g.score);
    };
    auto take = [&](int i, const std::string& line) {
        RESULTS& r = results[i / runs];
        int won = 0, level = 0, score = 0;
        std::istringstream(line) >> won >> level >> score;
        r.won += won;
        r.levels_reached += level;
        r.score += score;
        // The range check keeps the index inside `lost_at`; a lost game with another level still
        // counts in the mean level reached.
        if (!won && level >= 1 && level <= levels) r.lost_at[level]++;
    };
    const int got = run_in_parallel(total, how.jobs, work, take);
    printf("%d whole games per difficulty from level 1, without cheats\n", runs);
    printf("%-10s | %-15s | %-13s | %-11s | games lost at level 1 to %d\n", "difficulty", "won [95 %]", "level reached",
           "final score", levels);
    for (int d = 0; d < NR_DIFFICULTIES; d++) {
        const RESULTS& r = results[d];
        printf("%-10s | %-15s | %13.2f | %11.0f |", difficulty_names[d], SHARE{r.won, runs}.text().c_str(),
               (double)r.levels_reached / runs, (double)r.score / runs);
        for (int level = 1; level <= levels; level++) printf(" %3d", r.lost_at[level]);
        printf("\n");
    }
    return got == total;
}
