// SPDX-License-Identifier: GPL-3.0-or-later
// Ticks of the enemy machine at the game's full budget: a program that loops
// without yielding spends every one of its 166 instructions each tick.
#include <benchmark/benchmark.h>

#include <string>

#include "actors/enemyvm.h"
#include "app/globals.h"

static void BM_BusyLoopTick(benchmark::State& state) {
    ENEMYVM vm(nullptr);
    // R[0] += 1; R[1] += R[0]; flag = R[1] > 1000; if not, jump to 0; else R[1] = 0 and jump to 0.
    vm.load_program(
        std::vector<unsigned long>{0x11000001ul, 0x10010000ul, 0x430103e8ul, 0x49000000ul, 0x15010000ul, 0x4a000000ul});
    const int budget = globals.vm_speed / 60;
    for (auto _ : state) {
        vm.tick(nullptr, budget);
        benchmark::DoNotOptimize(vm.regs[0]);
    }
    // Items are ticks: items_per_second in millions is ticks per microsecond.
    state.SetItemsProcessed(state.iterations());
    state.SetLabel(std::to_string(budget) + " instructions per tick");
}
BENCHMARK(BM_BusyLoopTick);
