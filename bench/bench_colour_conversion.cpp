// SPDX-License-Identifier: GPL-3.0-or-later
// Converting a 640x480 8-bit frame into a 32-bit screen's rectangle at 1x,
// 2x and 3x, as the presenter does it, against the plain conversion of one
// table look-up per pixel (each row widened, then repeated by copying)
// measured in the same run: with a palette that holds still, and with one
// that changes every frame as a fade does.
#include <allegro.h>
#include <benchmark/benchmark.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "display/frame_presenter.h"

namespace {

const int W = 640, H = 480;

// A frame of blocks and dark rows, as the game's pictures hold runs of
// the same colours.
BITMAP* game_like_frame() {
    install_allegro(SYSTEM_NONE, &errno, atexit);
    BITMAP* frame = create_bitmap_ex(8, W, H);
    for (int y = 0; y < H; y++)
        for (int x = 0; x < W; x++) frame->line[y][x] = (y % 32 < 20) ? 0 : (unsigned char)(x / 16 * 7 + y);
    return frame;
}

template <int SCALE>
void plain_rows(BITMAP* frame, const uint32_t* colours, BITMAP* dest) {
    for (int y = 0; y < H; y++) {
        uint32_t* out = (uint32_t*)dest->line[y * SCALE];
        const unsigned char* in = frame->line[y];
        for (int x = 0; x < W; x++)
            for (int k = 0; k < SCALE; k++) *out++ = colours[in[x]];
        for (int r = 1; r < SCALE; r++) memcpy(dest->line[y * SCALE + r], dest->line[y * SCALE], W * SCALE * 4);
    }
}

void plain_conversion(BITMAP* frame, const uint32_t* colours, BITMAP* dest, int scale) {
    if (scale == 1) plain_rows<1>(frame, colours, dest);
    if (scale == 2) plain_rows<2>(frame, colours, dest);
    if (scale == 3) plain_rows<3>(frame, colours, dest);
}

template <class F>
double seconds(F f) {
    const auto start = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_Conversion(benchmark::State& state) {
    const int scale = (int)state.range(0);
    const bool fading = state.range(1) != 0;
    static BITMAP* frame = game_like_frame();
    BITMAP* dest = create_bitmap_ex(32, W * scale, H * scale);
    PALETTE pal;
    for (int i = 0; i < 256; i++) pal[i] = RGB{(unsigned char)(i & 63), (unsigned char)(i >> 2), 20, 0};
    uint32_t colours[256];
    for (int i = 0; i < 256; i++) colours[i] = makecol32(i, 255 - i, 80);
    FRAME_PRESENTER presenter;
    presenter.place(0, 0, W * scale, H * scale);
    double presenter_s = 0, plain_s = 0;
    int n = 0;
    for (auto _ : state) {
        if (fading) pal[0].b = (unsigned char)(n % 2);
        presenter_s += seconds([&] { presenter.draw(dest, frame, pal); });
        plain_s += seconds([&] { plain_conversion(frame, colours, dest, scale); });
        benchmark::ClobberMemory();
        n++;
    }
    state.counters["presenter_us"] = 1e6 * presenter_s / n;
    state.counters["plain_us"] = 1e6 * plain_s / n;
    state.counters["vs_plain"] = presenter_s / plain_s;
    destroy_bitmap(dest);
}
BENCHMARK(BM_Conversion)->ArgNames({"scale", "fading"})->ArgsProduct({{1, 2, 3}, {0, 1}});

}  // namespace
