// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef QUAX_PILOT_BALANCE_H
#define QUAX_PILOT_BALANCE_H

#include <string>

// How the pilot's measuring runs are made: the spare ticks a level has for
// its boss, the seeded runs per figure (seeds 1 to runs) and the processes.
struct BALANCE_RUNS {
    int spare;
    int runs;
    int jobs;
};

// Every level on every difficulty without cheats: the share finished with
// its interval and the ships lost, printed as a table. With a folder, also
// the columns where ships were lost (losses.txt) and a loss strip per level
// (losses-level<N>.png). False when a run or a file went missing.
bool balance(const BALANCE_RUNS& how, const std::string& strip_folder);

// Whole games from the first level on every difficulty without cheats: the
// share won with its interval, the mean level reached, the mean final score
// and where the games were lost, printed per difficulty.
bool campaign(const BALANCE_RUNS& how);

#endif
