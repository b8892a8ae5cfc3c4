// How the play loop and the main menu are paced on a real display, in each
// buffer mode and at each window scale: a 20-second stretch of the first
// level from a fresh game, and 10 seconds of the main menu. Reports frames
// shown and ticks run per second, the largest gap between two frames, and
// the CPU time of the whole program as a percent of one core, also as a
// ratio to the first row of its kind in the same run: Memory Blit at 1x
// through an 8-bit screen that the library converts, as the frames were
// shown before they could be scaled. The rows are buffer mode / scale /
// true colour (1) or 8-bit screen (0). Needs an X server with room for the
// 3x window; without one it is skipped:
//   XVFB_SCREEN=3000x2000x24 scripts/with-xvfb make bench
#include <allegro.h>
#include <benchmark/benchmark.h>
#include <dirent.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include "app/app.h"
#include "app/counter.h"
#include "app/frame_loop.h"
#include "app/globals.h"
#include "display/scrsys.h"
#include "frontend/menus.h"
#include "game/game.h"

namespace {

using CLOCK = std::chrono::steady_clock;

double seconds_since(CLOCK::time_point t) { return std::chrono::duration<double>(CLOCK::now() - t).count(); }

double cpu_seconds() {
    rusage u;
    getrusage(RUSAGE_SELF, &u);
    return u.ru_utime.tv_sec + u.ru_stime.tv_sec + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

// A folder of links to the data files as the working directory, so that the
// files the application writes stay out of the data folder.
class SCRATCH_DIR {
public:
    SCRATCH_DIR() {
        char tmpl[] = "/tmp/quax-bench-XXXXXX";
        dir = mkdtemp(tmpl);
        if (DIR* d = opendir(QUAX_DATA_DIR)) {
            while (dirent* e = readdir(d)) {
                std::string name = e->d_name;
                if (name == "." || name == "..") continue;
                if (symlink((std::string(QUAX_DATA_DIR) + "/" + name).c_str(), (dir + "/" + name).c_str()) != 0)
                    continue;
            }
            closedir(d);
        }
        old_cwd = getcwd(nullptr, 0);
        if (chdir(dir.c_str()) != 0) dir.clear();
    }
    ~SCRATCH_DIR() {
        if (chdir(old_cwd) != 0) return;
        free(old_cwd);
        std::string rm = "rm -rf '" + dir + "'";
        if (system(rm.c_str()) != 0) return;
    }

private:
    std::string dir;
    char* old_cwd;
};

// The application started windowed, as the program starts it, in the
// row's buffer mode, scale and screen depth.
bool start(APP& app, benchmark::State& state) {
    if (!getenv("DISPLAY")) {
        state.SkipWithError("needs an X display");
        return false;
    }
    globals = GLOBALS();
    globals.gfx_card = GFX_AUTODETECT_WINDOWED;
    globals.buffer_mode = (int)state.range(0);
    globals.scale = (int)state.range(1);
    SCRSYS::true_colour = state.range(2) != 0;
    if (!app.init()) {
        state.SkipWithError("the application did not start");
        return false;
    }
    return true;
}

// The reference row's CPU share comes first; every row's is also given as
// a ratio to it.
void report(benchmark::State& state, double& reference_cpu, int frames, int ticks, double gap, double seconds,
            double cpu) {
    state.counters["frames_per_s"] = frames / seconds;
    if (ticks >= 0) state.counters["ticks_per_s"] = ticks / seconds;
    if (gap >= 0) state.counters["largest_gap_ms"] = gap * 1000;
    const double share = 100 * cpu / seconds;
    state.counters["cpu_pct"] = share;
    if (reference_cpu <= 0) reference_cpu = share;
    state.counters["cpu_vs_8bit_1x"] = share / reference_cpu;
}

// Reference first, then Memory Blit at 1x to 3x, the stretched picture at
// 1x to 3x, and the page-flipping modes (which fall back where they cannot
// get their pages).
void rows(benchmark::internal::Benchmark* b) {
    b->Args({2, 1, 0});
    for (int mode : {2, 3})
        for (int scale : {1, 2, 3}) b->Args({mode, scale, 1});
    b->Args({4, 1, 1});
    b->Args({5, 1, 1});
}

double play_reference = 0, menu_reference = 0;

void BM_PlayLevel00(benchmark::State& state) {
    const double stretch = 20;
    SCRATCH_DIR scratch;
    APP app;
    if (!start(app, state)) return;
    for (auto _ : state) {
        GAME game;
        set_palette(black_palette);
        install_int_ex(counter_proc, BPS_TO_TIMER(40));
        counter = 0;
        int frames = 0, ticks = 0;
        double gap = 0;
        const CLOCK::time_point begin = CLOCK::now();
        CLOCK::time_point last = begin;
        const double cpu_begin = cpu_seconds();
        run_frames(game, [&](int ticks_run) {
            CLOCK::time_point now = CLOCK::now();
            gap = std::max(gap, std::chrono::duration<double>(now - last).count());
            last = now;
            frames++;
            ticks += ticks_run;
            return seconds_since(begin) < stretch;
        });
        double seconds = seconds_since(begin), cpu = cpu_seconds() - cpu_begin;
        remove_int(counter_proc);
        report(state, play_reference, frames, ticks, gap, seconds, cpu);
    }
    app.shutdown();
}
BENCHMARK(BM_PlayLevel00)->Apply(rows)->Iterations(1)->Unit(benchmark::kSecond);

void BM_MainMenu(benchmark::State& state) {
    constexpr double stretch = 10;
    SCRATCH_DIR scratch;
    APP app;
    if (!start(app, state)) return;
    for (auto _ : state) {
        const CLOCK::time_point begin = CLOCK::now();
        const double cpu_begin = cpu_seconds();
        // Enter on "Play" ends the menu's loop after the stretch.
        std::thread chooser([stretch] {
            std::this_thread::sleep_for(std::chrono::duration<double>(stretch));
            simulate_keypress((KEY_ENTER << 8) | 13);
        });
        app.menu->execute();
        chooser.join();
        double seconds = seconds_since(begin), cpu = cpu_seconds() - cpu_begin;
        report(state, menu_reference, app.menu->frame_count + 1, -1, -1, seconds, cpu);
    }
    app.shutdown();
}
BENCHMARK(BM_MainMenu)->Apply(rows)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
