// SPDX-License-Identifier: GPL-3.0-or-later
// How much faster than the game's own pace `quax --verify` replays a game:
// a whole game is recorded once (the automatic pilot with its cheats flies
// all six levels) and then replayed headless; `x_real_time` is the game's
// time (40 ticks a second) over the time the replay took (target: at least
// 50).
#include <allegro.h>
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <cerrno>
#include <chrono>
#include <cstdlib>

#include "autopilot/game_record.h"
#include "autopilot/pilot.h"
#include "autopilot/record_check.h"
#include "game/difficulty.h"
#include "game/game.h"
#include "game_data.h"

namespace {

const int TICKS_PER_SECOND = 40;

const GAME_RECORD& whole_game() {
    static GAME_RECORD record = [] {
        use_game_data();
        GAME_RECORD r = GAME_RECORD::starting(DIFFICULTY_NORMAL, CONTROL_ARROWS, "Bench");
        GAME* game = r.new_game();
        PILOT pilot(*game, true);
        while (!game->done && r.ticks < 100000) {
            TICK_KEYS keys = pilot.steer();
            for (int k : keys.typed) {
                apply_play_event(*game, {PLAY_EVENT::KEY, k});
                r.event({PLAY_EVENT::KEY, k});
            }
            keys.typed.clear();
            keys.apply(*game);
            game->tick();
            r.tick(tick_input);
        }
        r.finish(*game);
        delete game;
        return r;
    }();
    return record;
}

void BM_VerifyWholeGame(benchmark::State& state) {
    const GAME_RECORD& record = whole_game();
    double seconds = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const REPLAYED replayed = replay_record(record);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (!replayed.matches(record)) state.SkipWithError("the replay did not match");
    }
    state.counters["ticks"] = record.ticks;
    state.counters["x_real_time"] = (double)record.ticks / TICKS_PER_SECOND * state.iterations() / seconds;
}
BENCHMARK(BM_VerifyWholeGame)->Unit(benchmark::kMillisecond)->MinTime(2);

}  // namespace
