// SPDX-License-Identifier: GPL-3.0-or-later
// One minute of each piece of music rendered as the game renders it, in
// the audio stream's chunks with the player's fades: the time it takes as a
// share of the minute is the share of a core the music costs while it
// plays (percent_of_core; the budget is 1). Jingles are looped here so
// that the minute is all music. Run from the data directory.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "audio/music_player.h"

namespace {

const int CHUNK = 1024;
const int SECONDS = 60;

void BM_RenderOneMinute(benchmark::State& state, const std::string& name) {
    std::ifstream in("music/" + name + ".xm", std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (bytes.empty()) {
        state.SkipWithError(("no music/" + name + ".xm here: run from the data directory").c_str());
        return;
    }
    std::vector<int16_t> out(CHUNK * 2);
    double seconds = 0;
    for (auto _ : state) {
        MUSIC_PLAYER player;
        player.play(bytes, true);
        auto start = std::chrono::steady_clock::now();
        for (long frames = 0; frames < (long)SECONDS * MUSIC_PLAYER::RATE; frames += CHUNK) {
            player.render(out.data(), CHUNK);
            benchmark::DoNotOptimize(out.data());
        }
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    state.counters["percent_of_core"] = 100.0 * seconds / ((double)SECONDS * (double)state.iterations());
}

}  // namespace

BENCHMARK_CAPTURE(BM_RenderOneMinute, title, std::string("title"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RenderOneMinute, drift, std::string("drift"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RenderOneMinute, bulkhead, std::string("bulkhead"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RenderOneMinute, squadron, std::string("squadron"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RenderOneMinute, boss, std::string("boss"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RenderOneMinute, level_clear, std::string("level_clear"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RenderOneMinute, game_over, std::string("game_over"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RenderOneMinute, mission_complete, std::string("mission_complete"))->Unit(benchmark::kMillisecond);
