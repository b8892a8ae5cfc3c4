// SPDX-License-Identifier: GPL-3.0-or-later
// The whole of the game's sound as its driver makes it, without a sound
// card: the music rendered, streamed and mixed by the library's mixer with
// a shot fired every quarter of a second, then brought up and held under
// the limiter by the master mix. The time it takes as a share of the sound
// it makes is the share of a core the sound costs while the game plays
// (percent_of_core). Needs an X server, as the library's start does, and
// runs from the data directory.
#include <benchmark/benchmark.h>

#include <chrono>

#include "actors/actor.h"
#include "display/sample_index.h"
#include "offline_mixer.h"

namespace {

const double SECONDS = 10;
const double SHOT_EVERY = 0.25;

void BM_SoundOfPlay(benchmark::State& state) {
    static OFFLINE_MIXER mixer;
    mixer.play_music("drift", true);
    double seconds = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        for (double t = 0; t < SECONDS; t += SHOT_EVERY) {
            play_game_sample(SND_GUN, 127, 1000);
            benchmark::DoNotOptimize(mixer.render(SHOT_EVERY));
        }
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    state.counters["percent_of_core"] = 100.0 * seconds / (SECONDS * (double)state.iterations());
}
BENCHMARK(BM_SoundOfPlay)->Unit(benchmark::kMillisecond);

}  // namespace
