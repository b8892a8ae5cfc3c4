// SPDX-License-Identifier: GPL-3.0-or-later
// How the play loop and the main menu are paced on a real display, in each
// buffer mode at 1x in both resolutions and at the larger window scales.
// Reports frames shown and ticks run per second, the largest gap between
// two frames, the CPU time of the whole program as a percent of one core
// and as a ratio to the first row of its kind (Memory Blit at 1x through an
// 8-bit screen that the library converts, as the frames were shown before
// they could be scaled), the peak memory, and in the menu how long key
// presses sent to the window take to reach it. The rows are buffer mode /
// scale / true colour (1) or 8-bit screen (0) / low resolution (1). Needs an
// X server with room for the 3x window; without one it is skipped (`make
// bench` starts one).
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>
#include <allegro.h>
#include <benchmark/benchmark.h>
#include <dirent.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

#include "app/app.h"
#include "app/counter.h"
#include "app/frame_loop.h"
#include "app/globals.h"
#include "display/scrsys.h"
#include "frontend/menus.h"
#include "game/game.h"
#include "game_window.h"

namespace {

using CLOCK = std::chrono::steady_clock;

const double PLAY_SECONDS = 10;
const double MENU_SECONDS = 6;

double seconds_since(CLOCK::time_point t) { return std::chrono::duration<double>(CLOCK::now() - t).count(); }

double cpu_seconds(const rusage& u) {
    return u.ru_utime.tv_sec + u.ru_stime.tv_sec + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

double cpu_seconds() {
    rusage u;
    getrusage(RUSAGE_SELF, &u);
    return cpu_seconds(u);
}

// The peak of the resident memory since the last reset_peak(), from the
// kernel's account of the process, so that each row has its own.
void reset_peak() {
    if (FILE* f = fopen("/proc/self/clear_refs", "w")) {
        fputs("5", f);
        fclose(f);
    }
}

double peak_mib() {
    double kib = 0;
    if (FILE* f = fopen("/proc/self/status", "r")) {
        char line[256];
        while (fgets(line, sizeof line, f))
            if (sscanf(line, "VmHWM: %lf kB", &kib) == 1) break;
        fclose(f);
    }
    return kib / 1024;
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

// Key presses sent to the game's window through a connection of its own,
// as the X server delivers a player's.
class WINDOW_KEYS {
public:
    WINDOW_KEYS() : display(XOpenDisplay(nullptr)), window(0) {
        if (display) window = find_game_window(display, DefaultRootWindow(display));
    }
    ~WINDOW_KEYS() {
        if (display) XCloseDisplay(display);
    }
    bool found() const { return window != 0; }

    void press(KeySym sym) { send_key(display, window, sym); }

private:
    Display* display;
    Window window;
};

// The application started windowed, as the program starts it, in the
// row's buffer mode, scale, screen depth and resolution.
bool start(APP& app, benchmark::State& state) {
    if (!getenv("DISPLAY")) {
        state.SkipWithError("needs an X display");
        return false;
    }
    reset_peak();
    globals = GLOBALS();
    if (state.range(3)) globals.go_lores();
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
    state.counters["largest_gap_ms"] = gap * 1000;
    const double share = 100 * cpu / seconds;
    state.counters["cpu_pct"] = share;
    if (reference_cpu <= 0) reference_cpu = share;
    state.counters["cpu_vs_8bit_1x"] = share / reference_cpu;
    state.counters["peak_mib"] = peak_mib();
}

// The reference first; every buffer mode at 1x in both resolutions (the
// page-flipping ones fall back where they cannot get their pages); Memory
// Blit and the stretched picture at 2x and 3x.
void rows(benchmark::internal::Benchmark* b) {
    b->ArgNames({"mode", "scale", "true_colour", "lores"});
    b->Args({BUFFER_MEMORY_BLIT, 1, 0, 0});
    for (int lores : {0, 1})
        for (int mode : {BUFFER_MEMORY_BLIT, BUFFER_STRETCH, BUFFER_PAGE_FLIP, BUFFER_TRIPLE})
            b->Args({mode, 1, 1, lores});
    for (int mode : {BUFFER_MEMORY_BLIT, BUFFER_STRETCH})
        for (int scale : {2, 3}) b->Args({mode, scale, 1, 0});
}

double play_reference = 0, menu_reference = 0;

void BM_PlayLevel00(benchmark::State& state) {
    SCRATCH_DIR scratch;
    APP app;
    if (!start(app, state)) return;
    for (auto _ : state) {
        GAME game;
        set_palette(black_palette);
        start_counting(40);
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
            return seconds_since(begin) < PLAY_SECONDS;
        });
        double seconds = seconds_since(begin), cpu = cpu_seconds() - cpu_begin;
        stop_counting();
        report(state, play_reference, frames, ticks, gap, seconds, cpu);
    }
    app.shutdown();
}
BENCHMARK(BM_PlayLevel00)->Apply(rows)->Iterations(1)->Unit(benchmark::kSecond);

// The main menu left to pulse, with Down and Up pressed in turn four times a
// second: a press has reached the menu when its selection has moved.
void BM_MainMenu(benchmark::State& state) {
    SCRATCH_DIR scratch;
    APP app;
    if (!start(app, state)) return;
    WINDOW_KEYS keys;
    if (!keys.found()) {
        app.shutdown();
        return state.SkipWithError("the game's window was not found");
    }
    for (auto _ : state) {
        const CLOCK::time_point begin = CLOCK::now();
        std::atomic<double> sent_at{-1};  // when the press not yet seen was sent
        std::atomic<bool> over{false};
        int presses = 0;
        std::thread presser([&] {
            for (bool down = true; !over; down = !down) {
                std::this_thread::sleep_for(std::chrono::milliseconds(250));
                if (over) break;
                sent_at = seconds_since(begin);
                presses++;
                keys.press(down ? XK_Down : XK_Up);
            }
        });
        int frames = 0, seen = app.menu->selected;
        double gap = 0, last = 0, latency = 0, latency_sum = 0;
        int reached = 0;
        const double cpu_begin = cpu_seconds();
        app.menu->watch = [&](const MENUSCREEN& m) {
            const double now = seconds_since(begin);
            if (frames > 0) gap = std::max(gap, now - last);
            last = now;
            frames++;
            const double sent = sent_at;
            if (m.selected != seen && sent >= 0) {
                latency = std::max(latency, now - sent);
                latency_sum += now - sent;
                reached++;
                sent_at = -1;
            }
            seen = m.selected;
            return now < MENU_SECONDS;
        };
        app.menu->execute();
        double seconds = seconds_since(begin), cpu = cpu_seconds() - cpu_begin;
        over = true;
        presser.join();
        app.menu->watch = nullptr;
        report(state, menu_reference, frames, -1, gap, seconds, cpu);
        const double frame_s = seconds / std::max(frames, 1);
        state.counters["key_max_ms"] = latency * 1000;
        state.counters["key_mean_ms"] = reached ? latency_sum / reached * 1000 : 0;
        state.counters["key_max_frames"] = latency / frame_s;
        // A press still on its way at the end is not counted as missed.
        state.counters["keys_missed"] = presses - reached - (sent_at >= 0 ? 1 : 0);
    }
    app.shutdown();
}
BENCHMARK(BM_MainMenu)->Apply(rows)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
