// SPDX-License-Identifier: GPL-3.0-or-later
// The game palette built from the key colours of its sixteen ramps.
#include "art/palette.h"

#include <cmath>

namespace {

// A ramp is given by a few key colours (8-bit components) at brightness
// positions; the entries between them are interpolated.
struct KEY {
    int at, r, g, b;
};

// Positions must rise strictly from 0 in the first key to 15 in the last. A gap at either end
// would leave palette entries unwritten, and two keys at one position would make the span zero in
// lerp. Only the first count keys are read.
struct RAMP_KEYS {
    KEY keys[6];
    int count;
};

// Rows are in the order of the RAMP enum, which is used directly as the row number, so the two
// must be changed together.
const RAMP_KEYS ramps[16] = {
    {{{0, 0, 0, 0}, {15, 255, 255, 255}}, 2},  // grey
    {{{0, 18, 0, 0}, {4, 130, 12, 0}, {8, 235, 90, 0}, {11, 255, 175, 25}, {13, 255, 232, 100}, {15, 255, 255, 235}},
     6},                                                                                                // fire
    {{{0, 3, 3, 12}, {3, 12, 18, 58}, {8, 40, 72, 172}, {12, 105, 155, 240}, {15, 215, 238, 255}}, 5},  // deep blue
    {{{0, 4, 10, 20}, {6, 50, 108, 168}, {10, 140, 190, 230}, {15, 255, 255, 255}}, 4},                 // ice
    {{{0, 2, 12, 14}, {7, 18, 112, 112}, {12, 90, 222, 200}, {15, 225, 255, 245}}, 4},                  // teal
    {{{0, 56, 4, 8}, {8, 196, 32, 30}, {12, 255, 105, 80}, {15, 255, 225, 205}}, 4},                    // red
    {{{0, 26, 8, 0}, {8, 225, 112, 18}, {15, 255, 238, 185}}, 3},                                       // orange
    {{{0, 16, 10, 6}, {8, 142, 102, 62}, {15, 252, 232, 192}}, 3},                                      // tan
    {{{0, 0, 14, 2}, {8, 42, 162, 40}, {15, 222, 255, 182}}, 3},                                        // green
    {{{0, 64, 24, 0}, {2, 134, 56, 0}, {4, 225, 128, 12}, {10, 250, 188, 48}, {13, 255, 214, 90}, {15, 255, 250, 215}},
     6},                                                                              // amber
    {{{0, 22, 0, 18}, {8, 202, 42, 162}, {15, 255, 212, 246}}, 3},                    // magenta
    {{{0, 22, 16, 0}, {8, 206, 174, 0}, {15, 255, 255, 202}}, 3},                     // yellow
    {{{0, 8, 10, 18}, {8, 92, 112, 142}, {15, 232, 242, 255}}, 3},                    // steel
    {{{0, 10, 0, 22}, {5, 98, 42, 148}, {8, 152, 84, 212}, {15, 242, 222, 255}}, 4},  // violet
    {{{0, 18, 6, 2}, {6, 152, 72, 32}, {15, 255, 222, 172}}, 3},                      // rust
    {{{0, 0, 10, 22}, {8, 0, 172, 222}, {15, 232, 255, 255}}, 3},                     // cyan
};

// Multiplies before dividing to keep the integer precision. From 18 to 130 over a span of 4, step
// 1 gives 18 + 112 / 4 = 46.
int lerp(int a, int b, int t, int span) { return a + (b - a) * t / span; }

}  // namespace

// Only b is clamped, so ramp must be 0..15 to stay inside the palette. shade(FIRE, 20) gives 16 +
// 15 = 31. In GREY, brightness 0 gives the transparent index 0; dithered steps round that.
int shade(int ramp, int b) {
    if (b < 0) b = 0;
    if (b > 15) b = 15;
    return ramp * 16 + b;
}

void build_palette(RGB pal[256]) {
    for (int row = 0; row < 16; row++) {
        const RAMP_KEYS& r = ramps[row];
        for (int k = 0; k + 1 < r.count; k++) {
            const KEY& a = r.keys[k];
            const KEY& b = r.keys[k + 1];
            // Both ends are included, so an inner key is written by the segments on either side of
            // it, with the same colour each time.
            for (int i = a.at; i <= b.at; i++) {
                int span = b.at - a.at;
                RGB& c = pal[row * 16 + i];
                // Allegro's RGB holds 6 bits per component, so 255 becomes 63.
                c.r = (unsigned char)(lerp(a.r, b.r, i - a.at, span) >> 2);
                c.g = (unsigned char)(lerp(a.g, b.g, i - a.at, span) >> 2);
                c.b = (unsigned char)(lerp(a.b, b.b, i - a.at, span) >> 2);
                c.filler = 0;
            }
        }
    }
    // Index 0 stays black whatever the first grey key says.
    pal[0].r = pal[0].g = pal[0].b = 0;
}
