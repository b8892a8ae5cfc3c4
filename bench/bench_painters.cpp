// SPDX-License-Identifier: GPL-3.0-or-later
// One frame of level background and tiles, with either background painter,
// against four full-screen blits of a 640x480 memory bitmap.
#include <allegro.h>
#include <benchmark/benchmark.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <vector>

#include "app/globals.h"
#include "display/spritesys.h"
#include "level/bgpainter.h"
#include "level/tile_painter.h"

namespace {

const int COLS = 21, ROWS = 15;  // the cells of one scrolling screen
const int LEVEL_BACKGROUND_SPRITE = 0;

struct SCREEN_BITMAPS {
    BITMAP* frame;
    BITMAP* source;
};

SCREEN_BITMAPS& screen_bitmaps() {
    static SCREEN_BITMAPS b = [] {
        install_allegro(SYSTEM_NONE, &errno, atexit);
        set_color_depth(8);
        globals.go_hires();
        SCREEN_BITMAPS s{create_bitmap(640, 480), create_bitmap(640, 480)};
        clear_to_color(s.source, 17);
        return s;
    }();
    return b;
}

void four_blits() {
    SCREEN_BITMAPS& b = screen_bitmaps();
    for (int i = 0; i < 4; i++) blit(b.source, b.frame, 0, 0, 0, 0, 640, 480);
}

// Nanoseconds taken by f().
template <class F>
double nanoseconds(F f) {
    const auto start = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count();
}

// A busy screen: walls above and below, a pillar of shootable walls, a
// marker, every power-up and some enemy markers in between.
std::vector<TILE> screen_tiles() {
    std::vector<TILE> tiles(COLS * ROWS);
    const unsigned char powerups[] = {17, 18, 19, 20, 21, 22, 23, 24, 25};
    for (int c = 0; c < COLS; c++)
        for (int r = 0; r < ROWS; r++) {
            unsigned char type = 0;
            if (r < 2 || r > 12 || (c == 6 && r > 8))
                type = 1 + (c + r) % 14;
            else if (c == 12 && r > 3 && r < 10)
                type = 15;
            else if (r == 7 && c % 2 == 0 && c / 2 < 9)
                type = powerups[c / 2];
            else if (r == 4 && c == 3)
                type = 16;
            else if (r == 10 && c % 4 == 1)
                type = 32 + c % 16;
            tiles[c * ROWS + r] = TILE(type);
        }
    return tiles;
}

void BM_FourFullScreenBlits(benchmark::State& state) {
    screen_bitmaps();
    for (auto _ : state) four_blits();
}
BENCHMARK(BM_FourFullScreenBlits)->Unit(benchmark::kMicrosecond);

void BM_Frame(benchmark::State& state, bool picture_background) {
    SCREEN_BITMAPS& b = screen_bitmaps();
    spritesys.load("sprites.dat");
    BITMAP* picture = spritesys.get_sprite(LEVEL_BACKGROUND_SPRITE);
    if (!spritesys.count || !picture) {
        state.SkipWithError(
            "no sprites.dat here; run from the data directory once the game data is built (make bench)");
        spritesys.unload();
        return;
    }
    std::unique_ptr<BGPAINTER> own(picture_background ? new BITMAP_BGPAINTER(picture) : nullptr);
    BGPAINTER* bg = picture_background ? own.get() : get_std_bgpainter();
    const TILE_PAINTER walls(11);
    const std::vector<TILE> tiles = screen_tiles();
    const int ts = globals.tile_size;

    // The machine is shared: blocks of frames alternate with blocks of
    // blits, so that both see the same load, and the ratio compares them.
    const int block = 32;
    double frames_ns = 0, blits_ns = 0;
    long frames = 0, blits = 0;
    int pos = 0;
    auto paint_frame = [&] {
        pos++;  // the level scrolls every frame
        for (int c = 0; c < COLS; c++) {
            const int x = c * ts - pos % ts;
            for (int r = 0; r < ROWS; r++) {
                bg->paint_tile(b.frame, pos, x, r * ts);
                walls.paint_tile(b.frame, x, r * ts, tiles[c * ROWS + r]);
            }
        }
    };
    for (auto _ : state) {
        frames_ns += nanoseconds(paint_frame);
        if (++frames % block) continue;
        state.PauseTiming();
        blits_ns += nanoseconds([] {
            for (int i = 0; i < block; i++) four_blits();
        });
        blits += block;
        state.ResumeTiming();
    }
    if (blits) state.counters["x_four_blits"] = (frames_ns / frames) / (blits_ns / blits);
    own.reset();
    destroy_std_bgpainter();
    spritesys.unload();
}
BENCHMARK_CAPTURE(BM_Frame, star_field, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Frame, picture_over_stars, true)->Unit(benchmark::kMicrosecond);

}  // namespace
