// SPDX-License-Identifier: GPL-3.0-or-later
// The art's random source and its smooth, repeating value noise.
#include "art/noise.h"

#include <cmath>

// A xorshift step. A state of 0 would stay 0, so the seed must not be 0.
uint32_t DICE::next() {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return state;
}

// The top 24 bits fit a float exactly, so the result reaches 0 but never 1.
float DICE::unit() { return (next() >> 8) / 16777216.0f; }

float DICE::range(float lo, float hi) { return lo + (hi - lo) * unit(); }

namespace {

float lattice(int x, int y, uint32_t seed) {
    uint32_t h = (uint32_t)x * 374761393u + (uint32_t)y * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return (h & 0xFFFF) / 32767.5f - 1.0f;
}

// The slope is 0 at both ends, so neighbouring cells join without a crease.
float smooth(float t) { return t * t * (3 - 2 * t); }

}  // namespace

float value_noise(float x, float y, int period, uint32_t seed) {
    float fx = std::floor(x), fy = std::floor(y);
    int x0 = (int)fx, y0 = (int)fy;
    float tx = smooth(x - fx), ty = smooth(y - fy);
    int x1 = x0 + 1;
    if (period > 0) {
        // Wraps x only; y never repeats. The second modulo handles negatives: with period 8, x0 =
        // -1 becomes 7 and its neighbour is 0.
        x0 = ((x0 % period) + period) % period;
        x1 = ((x1 % period) + period) % period;
    }
    float a = lattice(x0, y0, seed), b = lattice(x1, y0, seed);
    float c = lattice(x0, y0 + 1, seed), d = lattice(x1, y0 + 1, seed);
    return (a + (b - a) * tx) * (1 - ty) + (c + (d - c) * tx) * ty;
}

float fractal_noise(float x, float y, int period, int octaves, uint32_t seed) {
    float sum = 0, amp = 1, total = 0;
    for (int o = 0; o < octaves; o++) {
        sum += amp * value_noise(x, y, period, seed + (uint32_t)o * 101u);
        total += amp;
        x *= 2;
        y *= 2;
        // Doubles along with x, so every octave repeats over the same width. Dividing by total
        // keeps the sum within -1..1, and needs at least one octave.
        period *= 2;
        amp *= 0.5f;
    }
    return sum / total;
}
