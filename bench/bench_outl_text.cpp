// SPDX-License-Identifier: GPL-3.0-or-later
// The outlined text of the status line, drawn every frame.
#include <allegro.h>
#include <benchmark/benchmark.h>

#include <cerrno>
#include <cstdlib>
#include <string>

#include "app/globals.h"
#include "display/fonts.h"
#include "display/outl_text.h"

namespace {

void BM_OutlinedStatusValue(benchmark::State& state, bool lores) {
    // A static initialiser runs once, so the second capture does not install Allegro again;
    // SYSTEM_NONE needs no display.
    static bool installed = install_allegro(SYSTEM_NONE, &errno, atexit) == 0;
    benchmark::DoNotOptimize(installed);
    set_color_depth(8);
    // Must come before the font and the frame, which take their file name and size from globals.
    lores ? globals.go_lores() : globals.go_hires();
    FONTS small(globals.font_file);
    if (!small.count) state.SetLabel(std::string(globals.font_file) + " missing: Allegro's own font");
    BITMAP* frame = create_bitmap(globals.scr_w, globals.scr_h);
    clear_to_color(frame, 0);
    for (auto _ : state) outl_textout(frame, small.get_font(0), "0001234500", globals.scr_w / 2, 4, 0, 15, 1);
    destroy_bitmap(frame);
    // Back to the defaults, so that the resolution chosen here does not carry over into the next
    // benchmark of the process.
    globals = GLOBALS();
}
BENCHMARK_CAPTURE(BM_OutlinedStatusValue, hires, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_OutlinedStatusValue, lores, true)->Unit(benchmark::kMicrosecond);

}  // namespace
