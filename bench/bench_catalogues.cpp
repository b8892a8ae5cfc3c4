// SPDX-License-Identifier: GPL-3.0-or-later
// Loading every datafile of the game with its collision masks, and one
// contact test between the ship and the second boss.
#include <allegro.h>
#include <benchmark/benchmark.h>

#include <cerrno>
#include <cstdlib>
#include <string>

#include "actors/ppcd_mask.h"
#include "display/fonts.h"
#include "display/soundsys.h"
#include "display/spritesys.h"

namespace {

// Read from the working directory: the data directory under `make bench`.
const char* const DATAFILES[] = {"sprites.dat", "sprites05.dat", "fonts.dat", "fonts05.dat", "sounds.dat"};
const int SHIP_SPRITE = 47, BOSS_SPRITE = 44;

void use_allegro() {
    static bool installed = false;
    if (installed) return;
    install_allegro(SYSTEM_NONE, &errno, atexit);
    set_color_depth(8);
    installed = true;
}

// Skips the benchmark, saying why, when one of the datafiles is missing.
template <typename NAMES>
bool skip_without(benchmark::State& state, const NAMES& names) {
    use_allegro();
    std::string missing;
    for (const char* name : names)
        if (missing.empty() && !exists(name)) missing = name;
    if (missing.empty()) return false;
    state.SkipWithError(
        (missing + " is not here; run from the data directory once the game data is built (make bench)").c_str());
    return true;
}

void BM_LoadAllDatafiles(benchmark::State& state) {
    if (skip_without(state, DATAFILES)) return;
    SPRITESYS hires, lores;
    SOUNDSYS sounds;
    for (auto _ : state) {
        hires.load("sprites.dat");
        lores.load("sprites05.dat");
        sounds.load("sounds.dat");
        FONTS big("fonts.dat");
        FONTS small("fonts05.dat");
        benchmark::DoNotOptimize(big.count + small.count + hires.count);
        state.PauseTiming();
        hires.unload();
        lores.unload();
        sounds.unload();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LoadAllDatafiles)->Unit(benchmark::kMillisecond);

// The ship centred on the boss (they touch), or level with it and coming in
// from the left as far as it can without touching: the boxes overlap, so
// the outlines decide.
void BM_ShipAgainstBoss(benchmark::State& state, bool overlapping) {
    const char* const needed[] = {"sprites.dat"};
    if (skip_without(state, needed)) return;
    spritesys.load("sprites.dat");
    PPCD_MASK* ship = spritesys.get_ppcd_mask(SHIP_SPRITE);
    PPCD_MASK* boss = spritesys.get_ppcd_mask(BOSS_SPRITE);
    if (!ship || !boss) {
        state.SkipWithError("sprites.dat has no bitmaps at the ship's and the boss's indices");
        spritesys.unload();
        return;
    }
    int dx = (boss->w - ship->w) / 2;
    const int dy = (boss->h - ship->h) / 2;
    if (!overlapping) {
        dx = -ship->w + 1;
        while (dx < boss->w && !boss->intersects(*ship, dx + 1, dy)) dx++;
    }
    const bool expected = boss->intersects(*ship, dx, dy);
    if (expected != overlapping) state.SkipWithError("no offset of the wanted kind found for these sprites");
    for (auto _ : state) benchmark::DoNotOptimize(boss->intersects(*ship, dx, dy));
    state.SetLabel("offset " + std::to_string(dx) + "," + std::to_string(dy) + (expected ? " touching" : " apart"));
    spritesys.unload();
}
BENCHMARK_CAPTURE(BM_ShipAgainstBoss, overlapping, true);
BENCHMARK_CAPTURE(BM_ShipAgainstBoss, rejected, false);

}  // namespace
